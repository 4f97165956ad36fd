#include "frame/windows/MainWindow.h"

#include "ui/Gbk.h"

namespace tavimere::frame {

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle(ui::qs("Tavimere v22.7"));
    resize(754, 553);
}

}  // namespace tavimere::frame
