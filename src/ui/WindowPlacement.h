#pragma once
// Showing a top-level window in its placement, the one step every window of the program is
// shown with: a window whose design opens it maximised sets Qt::WindowMaximized before it is
// shown; every other one opens at its design size.
#include <QWidget>

namespace tavimere::ui {

// Shows `window` in the placement its window state asks for (maximised or at its size). A
// window already shown is only brought forward (showWindowForward).
//
// A window manager reads a new window's state from its X window when the window is mapped;
// a state that Qt held while the widget had no native window yet (a browser view made inside
// it before the state was set, say) may never reach that X window. So the native window is
// made first and the state handed to it again just before it is shown.
void showWindowInPlacement(QWidget* window);

// Brings a shown window to the front and gives it the focus; a minimised one comes back in
// its placement (maximised again when it was).
void showWindowForward(QWidget* window);

}  // namespace tavimere::ui
