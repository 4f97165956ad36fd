#pragma once
// "历史上的今天": one page of the site in a browser, maximised, with a toolbar to go back and
// forth, print, return to the first page and close. The opener hands over the caption and
// the page's address in the globals browserPageTitle and browserHomeUrl.
#include <QMainWindow>

class QProgressBar;
class QToolBar;

namespace tavimere::ui {
class BrowserView;
}

namespace tavimere::frame {

class PageViewerWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 636;
    static constexpr int kDesignHeight = 558;

    // Creates the controls and runs the created handler: caption, anchoring, first page,
    // maximised. The caller shows the window.
    explicit PageViewerWindow(QWidget* owner = nullptr);

    ui::BrowserView* browser() const { return browser_; }  // "超文本浏览框1"
    QToolBar* toolbar() const { return toolbar_; }         // "工具条1"

    // A toolbar button was clicked: the command of the caption of the button at `index`
    // ("返回首页", "后退", "前进", "打印本页", "关闭"; any other caption does nothing).
    void handlePageViewerToolbar(int index);

private:
    void handlePageViewerWindowCreated();

    QWidget* client_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    ui::BrowserView* browser_ = nullptr;
};

// Opens the viewer (not modal, owned by `owner`); an open one is only brought forward and keeps
// its page and caption.
PageViewerWindow* openPageViewerWindow(QWidget* owner);
// The open viewer, or nullptr.
PageViewerWindow* openedPageViewerWindow();

}  // namespace tavimere::frame
