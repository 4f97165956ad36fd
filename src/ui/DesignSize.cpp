#include "ui/DesignSize.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

namespace tavimere::ui {

QSize designWindowSize(const QWidget* window, QSize outer, DesignFrame frame) {
    const auto* main = qobject_cast<const QMainWindow*>(window);
    const QWidget* menu = main ? main->menuWidget() : nullptr;
    // statusBar() would create one; only a bar the window already has counts.
    const QStatusBar* status = main ? main->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    const QSize client = designClientSize(outer, frame, menu != nullptr, status != nullptr);
    int height = client.height();
    if (menu) height += menu->sizeHint().height();
    if (status) height += status->sizeHint().height();
    return QSize(client.width(), height);
}

}  // namespace tavimere::ui
