#pragma once
// The desktop's own programs for an address or a file: the default web browser and a text
// editor. Every call goes through one hook that tests set, so no test opens a real browser or
// editor; without a hook the call reaches the desktop.
#include <QString>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

namespace tavimere::ui {

// Opens the address in the user's default web browser (QDesktopServices). True when the
// desktop took it.
bool openUrlInBrowser(const QUrl& url);

// Opens the file in a plain-text editor: the first well-known editor found on PATH, started
// detached with the path as its one argument; without one, the desktop's application for the
// file (QDesktopServices, the path handed over as one file address). True when started.
bool openFileInTextEditor(const QString& path);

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
