#pragma once
// Design sizes. Every window of the program was designed at the outer size of a Windows
// window: a frame around it (4 pixels on the left, right and bottom of a sizable window, 3 of
// a fixed-size one, and as much again above, under the 26-pixel caption), inside the frame a
// menu bar of 20 pixels and a status bar of 22 when the window has them, and the client area
// that holds the controls, on whose edges every design position is measured.
//
// Here the desktop draws the frame and Qt the menu and status bars at heights of its own, so
// one rule holds for every window: the client area is the designed one, and the window's
// size (Qt's, the frame not counted) is that client area plus the bars Qt really draws.
#include <QSize>

class QWidget;

namespace tavimere::ui {

enum class DesignFrame { Sizable, Fixed };

inline constexpr int kDesignCaptionHeight = 26;
inline constexpr int kDesignMenuBarHeight = 20;
inline constexpr int kDesignStatusBarHeight = 22;
constexpr int designBorder(DesignFrame frame) { return frame == DesignFrame::Sizable ? 4 : 3; }

// The client area of a window designed at `outer`.
constexpr QSize designClientSize(QSize outer, DesignFrame frame, bool menuBar = false,
                                 bool statusBar = false) {
    const int b = designBorder(frame);
    return QSize(outer.width() - 2 * b,
                 outer.height() - kDesignCaptionHeight - 2 * b - (menuBar ? kDesignMenuBarHeight : 0) -
                     (statusBar ? kDesignStatusBarHeight : 0));
}

// The size to give `window` so that its client area is that of the design at `outer`: the
// client area plus the heights of the menu bar and the status bar the window has (a
// QMainWindow's; other widgets have none).
QSize designWindowSize(const QWidget* window, QSize outer, DesignFrame frame);

}  // namespace tavimere::ui
