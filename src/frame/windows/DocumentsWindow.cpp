#include "frame/windows/DocumentsWindow.h"

#include <QLabel>
#include <QPointer>

#include "frame/SiteAddress.h"
#include "frame/windows/PageWindowParts.h"
#include "ui/Anchoring.h"
#include "ui/BrowserView.h"
#include "ui/Gbk.h"

namespace tavimere::frame {

namespace {
QPointer<DocumentsWindow>& openDocuments() {
    static QPointer<DocumentsWindow> window;
    return window;
}
}  // namespace

DocumentsWindow::DocumentsWindow(QWidget* owner) : QMainWindow(owner, Qt::Window) {
    setObjectName(QStringLiteral("DocumentsWindow"));
    setWindowTitle(ui::qs("公司常用文档下载"));
    QWidget* client = buildPageWindowClient(*this, QSize(kDesignWidth, kDesignHeight));
    // The header banner: the window's subject on a band of colour, 700 x 45 as designed.
    header_ = new QLabel(ui::qs("  公司常用文档下载"), client);
    header_->setObjectName(ui::qs("图片框1"));
    header_->setGeometry(-8, 0, 648, 45);
    header_->setStyleSheet(QStringLiteral(
        "QLabel { color: white; font-size: 16px; font-weight: bold; padding-left: 12px;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1d5fa8, stop:1 #8fb8e6); }"));
    browser_ = buildPageBrowser(client, 1, 49, 637, 343);
    handleDocumentsWindowCreated();
}

void DocumentsWindow::handleDocumentsWindowCreated() {
    ui::anchorControlSides(header_, 1, 1, 0, 0);
    ui::anchorControl(browser_, 1);
    setWindowState(Qt::WindowMaximized);
    browser_->load(ui::addressUrl(siteAddress("/doc/list.asp")));
}

DocumentsWindow* openDocumentsWindow(QWidget* owner) {
    return openSingleWindow(openDocuments(), [owner] { return new DocumentsWindow(owner); });
}

DocumentsWindow* openedDocumentsWindow() { return openDocuments().data(); }

}  // namespace tavimere::frame
