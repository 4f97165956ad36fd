#pragma once
#include <QWidget>

namespace tavimere::frame {

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace tavimere::frame
