// The yardstick of the start benchmark: a bare Qt window with as many controls of the same
// kinds as the main window (menus, toolbar, edits, lists, labels, buttons, tables, bars), and
// nothing else: no data, no settings, no start-up thread.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    for (int m = 0; m < 7; ++m) {
        QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Menu %1").arg(m));
        for (int i = 0; i < 8; ++i) menu->addAction(QStringLiteral("Item %1").arg(i));
    }
    QToolBar* toolbar = window.addToolBar(QStringLiteral("tools"));
    for (int i = 0; i < 6; ++i) toolbar->addAction(QStringLiteral("Tool %1").arg(i));
    auto* client = new QWidget;
    int y = 0;
    auto place = [&](QWidget* w) {
        w->setParent(client);
        w->setGeometry(4 + (y % 5) * 140, 4 + (y / 5) * 24, 130, 22);
        ++y;
    };
    for (int i = 0; i < 10; ++i) place(new QLineEdit);
    for (int i = 0; i < 7; ++i) place(new QComboBox);
    for (int i = 0; i < 10; ++i) place(new QPushButton(QStringLiteral("Button")));
    for (int i = 0; i < 25; ++i) place(new QLabel(QStringLiteral("Label")));
    for (int i = 0; i < 4; ++i) place(new QRadioButton(QStringLiteral("Radio")));
    for (int i = 0; i < 2; ++i) place(new QProgressBar);
    for (int i = 0; i < 10; ++i) place(new QFrame);
    for (int i = 0; i < 2; ++i) {
        auto* table = new QTableView;
        place(table);
        table->resize(300, 120);
    }
    window.setCentralWidget(client);
    window.statusBar()->showMessage(QStringLiteral("ready"));
    window.resize(754, 553);
    window.show();
    return app.exec();
}
