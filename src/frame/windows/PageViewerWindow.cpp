/*
 * Shows a web page in a window of its own, kept to one open instance. Opening goes through
 * openSingleWindow, which either raises the live window or runs the constructor; that builds the
 * controls and then calls the created handler, which reads the caption and address from the
 * globals. An opener therefore has to fill those globals before it asks for the window. Toolbar
 * clicks come back as a button index, which is turned into a caption and matched against the
 * commands.
 */
#include "frame/windows/PageViewerWindow.h"

#include <QPointer>
#include <QToolBar>

#include "frame/Globals.h"
#include "frame/windows/PageWindowParts.h"
#include "ui/Anchoring.h"
#include "ui/BrowserView.h"
#include "ui/Gbk.h"

namespace tavimere::frame {

using platform::gbk;

namespace {
// The QPointer turns null by itself when the closed window is deleted, so the next opening makes a
// new one.
QPointer<PageViewerWindow>& openViewer() {
    static QPointer<PageViewerWindow> window;
    return window;
}
}  // namespace

PageViewerWindow::PageViewerWindow(QWidget* owner) : QMainWindow(owner, Qt::Window) {
    setObjectName(QStringLiteral("PageViewerWindow"));
    setWindowTitle(ui::qs("历史上的今天"));
    client_ = buildPageWindowClient(*this, QSize(kDesignWidth, kDesignHeight));
    const BrowserPageFrame frame = buildBrowserPageFrame(
        client_, {"返回首页", "后退", "前进", "打印本页", "关闭"},
        [this](int index) { handlePageViewerToolbar(index); });
    toolbar_ = frame.toolbar;
    browser_ = frame.browser;
    // Runs last because it uses browser_ and the design positions set above.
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
    // False leaves only the first-page command to test; an index without a button gives an empty
    // caption, which matches nothing.
    if (runBrowserPageCommand(this, browser_, caption, "打印本页")) return;
    if (caption == gbk("返回首页")) {
        // The address as it stands now: an opener may have replaced it since the window opened.
        browser_->load(ui::addressUrl(globals().browserHomeUrl));
    }
}

PageViewerWindow* openPageViewerWindow(QWidget* owner) {
    return openSingleWindow(openViewer(), [owner] { return new PageViewerWindow(owner); });
}

PageViewerWindow* openedPageViewerWindow() { return openViewer().data(); }

}  // namespace tavimere::frame
