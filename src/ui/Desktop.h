#pragma once
// The desktop's own programs for an address or a file: the default web browser and a text
// editor. Every call goes through one hook that tests set, so no test opens a real browser or
// editor; without a hook the call reaches the desktop.
#include <QString>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace tavimere::ui {

// Opens the address in the user's default web browser (QDesktopServices). True when the
// desktop took it.
bool openUrlInBrowser(const QUrl& url);

// Opens the file in a plain-text editor: the first well-known editor found on PATH, started
// detached with the path as its one argument; without one, the desktop's application for the
// file (QDesktopServices, the path handed over as one file address). True when started.
bool openFileInTextEditor(const QString& path);

// The same, and when no program took the request, a notice over the owner says so with the
// address or the file's full path, so that the user can open it by hand (the file has been
// written; only no program was found to show it).
bool openUrlInBrowserOrTell(QWidget* owner, const QUrl& url);
bool openFileInTextEditorOrTell(QWidget* owner, const QString& path);
// A plain-text editor without a file (the first well-known one found on PATH); without one
// a notice over the owner says that none was found.
bool startTextEditorOrTell(QWidget* owner);

// Texts of those notices.
QString noBrowserText(const QString& address);
QString noTextEditorForFileText(const QString& path);
QString noTextEditorText();

// The well-known programs, in the order they are tried.
const std::vector<std::string>& knownTextEditors();
const std::vector<std::string>& knownCalculators();

struct DesktopCall {
    enum class Kind { Url, TextFile };
    Kind kind = Kind::Url;
    QUrl url;      // Kind::Url
    QString path;  // Kind::TextFile
};
// While a hook is set, the two calls above do nothing but hand their request to it and
// answer what it answers. An empty hook restores the desktop.
using DesktopHook = std::function<bool(const DesktopCall&)>;
void setDesktopHook(DesktopHook hook);

}  // namespace tavimere::ui
