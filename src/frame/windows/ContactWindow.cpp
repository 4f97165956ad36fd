#include "frame/windows/ContactWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

#include "frame/Globals.h"
#include "frame/SiteAddress.h"
#include "frame/windows/PageWindowParts.h"
#include "ui/BrowserView.h"
#include "ui/DesignSize.h"
#include "ui/Desktop.h"
#include "ui/FormControls.h"
#include "ui/Gbk.h"

namespace tavimere::frame {

namespace {
QPointer<ContactWindow>& openContact() {
    static QPointer<ContactWindow> window;
    return window;
}
}  // namespace

ContactWindow::ContactWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("ContactWindow"));
    setWindowTitle(ui::qs("联系我们"));
    setFixedSize(ui::designClientSize(QSize(kDesignWidth, kDesignHeight), ui::DesignFrame::Fixed));

    auto* icon = new QLabel(this);
    icon->setObjectName(ui::qs("图形按钮1"));
    icon->setGeometry(24, 5, 48, 48);
    icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));

    const GlobalState& g = globals();
    const platform::Text product = g.productName.empty() ? platform::Text("Tavimere") : g.productName;
    const platform::Text version = g.programVersion.empty() ? platform::Text() : " v" + g.programVersion;
    QLabel* name = ui::newTransparentLabel(ui::toQString(product + version), this);
    name->setObjectName(ui::qs("透明标签1"));
    name->setGeometry(90, 14, 500, 30);
    name->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold;"));

    QLabel* note = ui::newTransparentLabel(ui::qs("公司取名软件。软件主页即本软件所用的网站服务，点击下面的地址可在默认浏览器中打开。"), this);
    note->setObjectName(ui::qs("透明标签2"));
    note->setGeometry(24, 58, 590, 22);

    QLabel* caption = ui::newTransparentLabel(ui::qs("软件主页 "), this);
    caption->setObjectName(ui::qs("透明标签3"));
    caption->setGeometry(24, 86, 80, 40);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    address_ = new ui::ClickLabel(this);
    address_->setObjectName(ui::qs("透明标签4"));
    address_->setGeometry(104, 86, 224, 40);
    address_->setText(ui::toQString(getSiteBaseAddress()));
    address_->setStyleSheet(QStringLiteral("color: #0645ad; text-decoration: underline;"));
    address_->setCursor(Qt::PointingHandCursor);
    connect(address_, &ui::ClickLabel::clicked, this, &ContactWindow::openHomePageFromContact);

    QProgressBar* line = ui::newProgressBar(this);
    line->setObjectName(ui::qs("进度条1"));
    line->setGeometry(0, 259, 700, 2);

    close_ = new QPushButton(ui::qs("关闭"), this);
    close_->setObjectName(ui::qs("按钮1"));
    close_->setGeometry(481, 277, 128, 36);
    connect(close_, &QPushButton::clicked, this, &ContactWindow::closeContactWindow);

    hyperlink_ = new QLabel(this);
    hyperlink_->setObjectName(ui::qs("超级链接框1"));
    hyperlink_->hide();
}

void ContactWindow::openHomePageFromContact() {
    const platform::Text address = getSiteBaseAddress();
    hyperlink_->setText(ui::toQString(address));
    ui::openUrlInBrowserOrTell(this, ui::addressUrl(address));
}

void ContactWindow::closeContactWindow() { close(); }

ContactWindow* openContactWindow() {
    return openSingleWindow(openContact(), [] { return new ContactWindow(nullptr); });
}

ContactWindow* openedContactWindow() { return openContact().data(); }

}  // namespace tavimere::frame
