#pragma once
// What the page windows (page viewer, dictionary, knowledge list, documents) share: the form
// of their client area and status bar, their toolbar of captioned buttons, and how an open
// window is brought forward instead of being opened again.
#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <functional>
#include <initializer_list>

#include "platform/text/Text.h"
#include "ui/WindowPlacement.h"

class QToolBar;

namespace tavimere::ui {
class BrowserView;
}

namespace tavimere::frame {

// Gives a page window its client area (the central widget, on which every design position is
// measured) and its status bar "状态条1", and sizes the window to the design size `outer`.
// The client area is put at its design size, so anchoring records design distances.
QWidget* buildPageWindowClient(QMainWindow& window, QSize outer);

// The toolbar "工具条1" at 0,1 1500 x 30 of `client`: one button per caption, a separator
// between two buttons, each with a picture. A click calls `clicked` with the button's index
// (0 the first button, separators not counted).
QToolBar* buildPageToolbar(QWidget* client, std::initializer_list<const char*> captions,
                           std::function<void(int index)> clicked);
// The caption (GBK) of the button at `index`, empty when there is none.
platform::Text pageToolbarCaption(QToolBar* toolbar, int index);

// The browser "超文本浏览框1" at its design place on `client`.
ui::BrowserView* buildPageBrowser(QWidget* client, int x, int y, int w, int h);

// The page viewer's and the dictionary's client area: the thin line "进度条1" (-3,34,
// 1500 x 2), the toolbar of `captions` and the browser (2,35, 624 x 464).
struct BrowserPageFrame {
    QToolBar* toolbar = nullptr;
    ui::BrowserView* browser = nullptr;
};
BrowserPageFrame buildBrowserPageFrame(QWidget* client, std::initializer_list<const char*> captions,
                                       std::function<void(int index)> clicked);

// The commands both toolbars have: "关闭" closes `window`, "后退" and "前进" move the browser,
// `printCaption` prints its page through the print dialog. False for any other caption.
bool runBrowserPageCommand(QWidget* window, ui::BrowserView* browser, const platform::Text& caption,
                           const char* printCaption);

// The one open window of a kind: `open` when there is one (brought forward), else a new one
// made by `make`, deleted on close, shown in its placement (ui::showWindowInPlacement).
template <typename W, typename Make>
W* openSingleWindow(QPointer<W>& open, Make make) {
    if (open) {
        ui::showWindowForward(open);
        return open;
    }
    W* window = make();
    window->setAttribute(Qt::WA_DeleteOnClose);
    open = window;
    ui::showWindowInPlacement(window);
    return window;
}

}  // namespace tavimere::frame
