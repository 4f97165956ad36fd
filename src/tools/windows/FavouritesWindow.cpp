#include "tools/windows/FavouritesWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "frame/Globals.h"
#include "frame/windows/MainWindow.h"
#include "tools/favourites/Favourites.h"
#include "tools/namepages/NamePages.h"
#include "tools/windows/FavouritesPanel.h"
#include "ui/Anchoring.h"
#include "ui/BrowserView.h"
#include "ui/DesignSize.h"
#include "ui/FormControls.h"
#include "ui/Gbk.h"
#include "ui/WindowPlacement.h"

namespace tavimere::tools {

using ui::qs;

namespace {

QPointer<FavouritesWindow>& openWindow() {
    static QPointer<FavouritesWindow> window;
    return window;
}

}  // namespace

FavouritesWindow::FavouritesWindow(frame::MainWindow& owner) : QWidget(&owner, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FavouritesWindow"));
    setWindowTitle(qs("自选列表"));
    resize(ui::designWindowSize(this, QSize(kDesignWidth, kDesignHeight), ui::DesignFrame::Sizable));
    move(50, 50);

    view_ = ui::createBrowserView(this);
    view_->setObjectName(qs("超文本浏览框2"));
    view_->setGeometry(13, 15, 556, 301);
    QLabel* hint = ui::newTransparentLabel(qs("建议使用横向打印方式"), this);
    hint->setObjectName(qs("透明标签1"));
    hint->setGeometry(161, 328, 128, 24);
    const struct {
        const char* name;
        const char* text;
        int x;
    } buttons[] = {{"按钮1", "打印(&P)", 295}, {"按钮5", "清空", 384}, {"按钮2", "导出", 472}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(qs(b.text), this);
        button->setObjectName(qs(b.name));
        button->setGeometry(b.x, 327, 80, 26);
    }
    // "按钮1" has no command in this window: only the favourites tab of the name-list window
    // previews the print.
    panel_ = new FavouritesPanel(this, view_, &favouritesWindowCaption);
    connect(button("按钮5"), &QPushButton::clicked, this, [this] { panel_->clear(); });
    connect(button("按钮2"), &QPushButton::clicked, this, [this] { panel_->exportList(); });
    handleFavouritesWindowCreated(owner);
}

QPushButton* FavouritesWindow::button(const char* name) const { return findChild<QPushButton*>(qs(name)); }

void FavouritesWindow::handleFavouritesWindowCreated(frame::MainWindow& owner) {
    auto& g = frame::globals();
    const Text workDirectory = useWorkDirectory(g.productDataDirectory);
    g.favouritesWindowFilePath = favouritesFilePath(workDirectory, ui::fromQString(owner.suffixBox()->text()),
                                                    ui::fromQString(owner.prefixBox()->text()));
    writeLinkSupportFiles(workDirectory);
    panel_->setFiles(workDirectory, g.favouritesWindowFilePath);
    panel_->build();
}

void FavouritesWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (anchored_) return;
    anchored_ = true;
    ui::anchorControl(view_, 1);
    for (const char* name : {"按钮1", "按钮2", "透明标签1", "按钮5"}) ui::anchorControl(findChild<QWidget*>(qs(name)), 3);
    setWindowState(windowState() | Qt::WindowMaximized);
}

FavouritesWindow* openFavouritesWindow(frame::MainWindow& owner) {
    QPointer<FavouritesWindow>& open = openWindow();
    if (open) {
        ui::showWindowForward(open);
        return open;
    }
    auto* window = new FavouritesWindow(owner);
    open = window;
    ui::showWindowInPlacement(window);
    return window;
}

FavouritesWindow* openedFavouritesWindow() { return openWindow().data(); }

}  // namespace tavimere::tools
