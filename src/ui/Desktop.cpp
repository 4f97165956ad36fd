#include "ui/Desktop.h"

#include <QDesktopServices>
#include <QFile>
#include <mutex>

#include "platform/Programs.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"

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

QString noBrowserText(const QString& address) {
    return qs("没有找到可以打开网页的程序（浏览器）。请在浏览器中打开这个地址：\r\n") + address;
}
QString noTextEditorForFileText(const QString& path) {
    return qs("文件已经保存，但没有找到可以打开它的程序（文本编辑器）。文件的位置：\r\n") + path;
}
QString noTextEditorText() { return qs("没有找到可以使用的文本编辑器。"); }

bool openUrlInBrowserOrTell(QWidget* owner, const QUrl& url) {
    if (openUrlInBrowser(url)) return true;
    showNotice(owner, fromQString(noBrowserText(url.toDisplayString())), platform::gbk("提示"));
    return false;
}

bool openFileInTextEditorOrTell(QWidget* owner, const QString& path) {
    if (openFileInTextEditor(path)) return true;
    showNotice(owner, fromQString(noTextEditorForFileText(path)), platform::gbk("提示"));
    return false;
}

bool startTextEditorOrTell(QWidget* owner) {
    const std::string editor = platform::findProgramOnPath(knownTextEditors());
    if (!editor.empty() && platform::startDetached(editor, {})) return true;
    showNotice(owner, fromQString(noTextEditorText()), platform::gbk("提示"));
    return false;
}

void setDesktopHook(DesktopHook hook) {
    std::lock_guard lock(hookMutex);
    desktopHook = std::move(hook);
}

}  // namespace tavimere::ui
