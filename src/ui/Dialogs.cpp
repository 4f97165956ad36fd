#include "ui/Dialogs.h"

#include <QInputDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

#include "ui/BrowserView.h"
#include "ui/Gbk.h"

namespace tavimere::ui {

namespace {
InputBoxHook inputBoxHook;
PrintDialogHook printDialogHook;
}  // namespace

Text askForText(QWidget* owner, const Text& title) {
    if (inputBoxHook) return inputBoxHook(title);
    bool ok = false;
    const QString answer =
        QInputDialog::getText(owner, toQString(title), QString(), QLineEdit::Normal, QString(), &ok);
    return ok ? fromQString(answer) : Text();
}

void setInputBoxHook(InputBoxHook hook) { inputBoxHook = std::move(hook); }

bool choosePrinter(QWidget* owner, QPrinter& printer) {
    if (printDialogHook) return printDialogHook(printer);
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

void setPrintDialogHook(PrintDialogHook hook) { printDialogHook = std::move(hook); }

void printBrowserPage(QWidget* owner, BrowserView* view, std::function<void(bool)> done) {
    if (!view) return;
    QPointer<BrowserView> guard(view);
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    // The dialog runs its own event loop: the window (and the view) may close meanwhile.
    if (!choosePrinter(owner, *printer) || !guard) return;
    // `done` is the caller's and may touch its window: it runs only while the view lives.
    view->print(printer.get(), [printer, guard, done = std::move(done)](bool ok) {
        if (done && guard) done(ok);
    });
}

}  // namespace tavimere::ui
