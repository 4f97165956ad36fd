#include "ui/WindowPlacement.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace tavimere::ui {

namespace {

// Qt makes a window's native window anew when the first browser view inside it starts to
// draw (the window then needs an OpenGL surface); the new X window is mapped without the
// state the old one had. The keeper gives the window the state it had at that first
// re-creation again, then goes away.
class PlacementKeeper : public QObject {
public:
    explicit PlacementKeeper(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WinIdChange && watched == parent()) {
            auto* widget = static_cast<QWidget*>(watched);
            // The first native window, made while the window is being shown, is no re-creation.
            if (!widget->isVisible()) return false;
            const Qt::WindowStates placement = widget->windowState() & ~Qt::WindowMinimized;
            if (placement != Qt::WindowNoState) {
                QPointer<QWidget> window = widget;
                QTimer::singleShot(0, widget, [window, placement] {
                    if (!window || !window->isVisible()) return;
                    window->setWindowState(Qt::WindowNoState);
                    window->setWindowState(placement);
                });
            }
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void showWindowInPlacement(QWidget* window) {
    if (!window) return;
    if (window->isVisible()) {
        showWindowForward(window);
        return;
    }
    const Qt::WindowStates placement = window->windowState() & ~Qt::WindowMinimized;
    if (placement != Qt::WindowNoState) {
        (void)window->winId();
        // Setting the same state again is no change to Qt: go through the normal state.
        window->setWindowState(Qt::WindowNoState);
        window->setWindowState(placement);
    }
    new PlacementKeeper(window);
    // A new window comes up in front with the focus by itself.
    window->show();
}

void showWindowForward(QWidget* window) {
    if (!window) return;
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace tavimere::ui
