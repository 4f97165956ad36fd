#include "ui/Desktop.h"

#include <QDesktopServices>
#include <QFile>
#include <mutex>

#include "platform/Programs.h"

namespace tavimere::ui {

namespace {
std::mutex hookMutex;
DesktopHook desktopHook;

DesktopHook currentHook() {
    std::lock_guard lock(hookMutex);
    return desktopHook;
}
}  // namespace

const std::vector<std::string>& knownTextEditors() {
    static const std::vector<std::string> names = {
        "gnome-text-editor", "gedit", "kwrite", "kate", "mousepad", "pluma",
        "xed", "featherpad", "leafpad", "xedit"};
    return names;
}

const std::vector<std::string>& knownCalculators() {
    static const std::vector<std::string> names = {
        "gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"};
    return names;
}

bool openUrlInBrowser(const QUrl& url) {
    if (DesktopHook hook = currentHook()) return hook({DesktopCall::Kind::Url, url, {}});
    return QDesktopServices::openUrl(url);
}

bool openFileInTextEditor(const QString& path) {
    if (DesktopHook hook = currentHook()) return hook({DesktopCall::Kind::TextFile, {}, path});
    if (path.isEmpty()) return false;
    const std::string editor = platform::findProgramOnPath(knownTextEditors());
    if (!editor.empty()) return platform::startDetached(editor, {QFile::encodeName(path).toStdString()});
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setDesktopHook(DesktopHook hook) {
    std::lock_guard lock(hookMutex);
    desktopHook = std::move(hook);
}

}  // namespace tavimere::ui
