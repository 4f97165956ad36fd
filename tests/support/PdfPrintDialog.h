#pragma once
// A print dialog answered by a test: the printer writes a PDF file, and each dialog is counted.
#include <QFile>
#include <QPrinter>
#include <QString>

#include "ui/Dialogs.h"

namespace tavimere::test {

// Removes `pdf` and sets the hook: every dialog counts in `dialogs` and prints to `pdf`.
inline void printDialogsToPdf(const QString& pdf, int& dialogs) {
    QFile::remove(pdf);
    ui::setPrintDialogHook([pdf, &dialogs](QPrinter& printer) {
        ++dialogs;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
}

}  // namespace tavimere::test
