#include "frame/windows/PageViewerWindow.h"

#include <QPointer>
#include <QProgressBar>
#include <QToolBar>

#include "frame/Globals.h"
#include "frame/windows/PageWindowParts.h"
#include "ui/Anchoring.h"
#include "ui/BrowserView.h"
#include "ui/Dialogs.h"
#include "ui/FormControls.h"
#include "ui/Gbk.h"

namespace tavimere::frame {

using platform::gbk;

namespace {
QPointer<PageViewerWindow>& openViewer() {
    static QPointer<PageViewerWindow> window;
    return window;
}
}  // namespace

PageViewerWindow::PageViewerWindow(QWidget* owner) : QMainWindow(owner, Qt::Window) {
    setObjectName(QStringLiteral("PageViewerWindow"));
    setWindowTitle(ui::qs("历史上的今天"));
    client_ = buildPageWindowClient(*this, QSize(kDesignWidth, kDesignHeight));
    QProgressBar* line = ui::newProgressBar(client_);
    line->setObjectName(ui::qs("进度条1"));
    line->setGeometry(-3, 34, 1500, 2);
    toolbar_ = buildPageToolbar(client_, {"返回首页", "后退", "前进", "打印本页", "关闭"},
                                [this](int index) { handlePageViewerToolbar(index); });
    browser_ = buildPageBrowser(client_, 2, 35, 624, 464);
    handlePageViewerWindowCreated();
}

void PageViewerWindow::handlePageViewerWindowCreated() {
    const GlobalState& g = globals();
    if (!g.browserPageTitle.empty()) setWindowTitle(ui::toQString(g.browserPageTitle));
    ui::anchorControl(browser_, 1);
    browser_->load(ui::addressUrl(g.browserHomeUrl));
    setWindowState(Qt::WindowMaximized);
}

void PageViewerWindow::handlePageViewerToolbar(int index) {
    const platform::Text caption = pageToolbarCaption(toolbar_, index);
    if (caption == gbk("关闭")) {
        close();
    } else if (caption == gbk("后退")) {
        browser_->back();
    } else if (caption == gbk("前进")) {
        browser_->forward();
    } else if (caption == gbk("打印本页")) {
        ui::printBrowserPage(this, browser_);
    } else if (caption == gbk("返回首页")) {
        // The address as it stands now: an opener may have replaced it since the window opened.
        browser_->load(ui::addressUrl(globals().browserHomeUrl));
    }
}

PageViewerWindow* openPageViewerWindow(QWidget* owner) {
    return openSingleWindow(openViewer(), [owner] { return new PageViewerWindow(owner); });
}

PageViewerWindow* openedPageViewerWindow() { return openViewer().data(); }

}  // namespace tavimere::frame
