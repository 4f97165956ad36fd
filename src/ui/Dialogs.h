#pragma once
// The window layer's input box and print dialog. Tests answer both through hooks instead of
// showing them, as they do for message boxes (ui/MessageBox.h). Window thread only.
#include <QWidget>
#include <functional>

#include "platform/text/Text.h"

class QPrinter;

namespace tavimere::ui {

class BrowserView;
using platform::Text;

// An input box with a title, no prompt line and an empty initial text. Answers the typed
// text (GBK); empty when nothing was typed or the box was cancelled.
Text askForText(QWidget* owner, const Text& title);
using InputBoxHook = std::function<Text(const Text& title)>;
void setInputBoxHook(InputBoxHook hook);

// The print dialog for `printer`: true when the user chose to print (the printer then holds
// the choices), false when cancelled.
bool choosePrinter(QWidget* owner, QPrinter& printer);
// A hook gets the printer the dialog would have shown and answers as the dialog would.
using PrintDialogHook = std::function<bool(QPrinter& printer)>;
void setPrintDialogHook(PrintDialogHook hook);

// The print command of the page windows: the print dialog, then the view prints its page on
// the chosen printer. The printer lives until the printing has ended; `done` (optional)
// then gets the result. Nothing happens when the dialog is cancelled.
void printBrowserPage(QWidget* owner, BrowserView* view, std::function<void(bool ok)> done = {});

}  // namespace tavimere::ui
