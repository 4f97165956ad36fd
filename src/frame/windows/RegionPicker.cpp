/*
 * Fills a region name into the main window's prefix box from two lists, where the current province
 * row decides which cities are listed. List signals report row changes and city clicks, while an
 * event filter on the window's controls turns presses into toggling, hiding or taking a province.
 * settingRows_ is set around the row changes the picker makes itself, so that the signal handlers
 * ignore them. The settings carry the rows from one opening to the next: toggleRegionPicker
 * restores the province, refills the cities and then restores the city, and that order matters.
 */
#include "frame/windows/RegionPicker.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>
#include <QTreeWidget>

#include "frame/RegionLists.h"
#include "frame/Settings.h"
#include "frame/windows/MainWindow.h"
#include "frame/windows/MainWindowControls.h"
#include "ui/FormControls.h"
#include "ui/Gbk.h"

namespace tavimere::frame {

using platform::Text;
using ui::qs;

namespace {

// The selector names the panel's object name, so the border does not spread to child frames such
// as the lists; both names must stay equal.
constexpr const char* kPanelStyle =
    "QFrame#外形框dq { border: 1px solid #7f9db9; border-radius: 3px; background: #f6f9fd; }";

QTreeWidget* newList(const char* name, const char* column, QRect geometry, QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(qs(name));
    list->setGeometry(geometry);
    list->setColumnCount(1);
    list->setHeaderLabels({qs(column)});
    list->setColumnWidth(0, 120);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsClickable(false);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setAllColumnsShowFocus(true);
    return list;
}

// Qt reports the second press of a double click as MouseButtonDblClick, not as a press, so a
// double click into the prefix box toggles the panel once.
bool isLeftPress(const QEvent* event) {
    return event->type() == QEvent::MouseButtonPress &&
           static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}
bool isLeftDoubleClick(const QEvent* event) {
    return event->type() == QEvent::MouseButtonDblClick &&
           static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

}  // namespace

RegionPicker::RegionPicker(MainWindow& window, QWidget* client)
    : QFrame(client), client_(client) {
    setObjectName(qs("外形框dq"));
    setStyleSheet(qs(kPanelStyle));
    setGeometry(kDesignLeft, kDesignTop, 319, 270);

    auto* pin = new ui::PictureBox(this);
    pin->setObjectName(qs("图片框2"));
    pin->setGeometry(15, 12, 10, 11);
    pin->setPicture(embeddedPicture("pictures/region-pin.png"));

    title_ = new ui::ClickLabel(this);
    title_->setObjectName(qs("透明标签sj"));
    title_->setGeometry(33, 10, 250, 16);
    title_->setText(qs("您可以自行输入地区名称,或在以下列表中选择"));

    cross_ = new ui::ClickLabel(this);
    cross_->setObjectName(qs("透明标签xp1"));
    cross_->setGeometry(295, 7, 13, 18);
    cross_->setText(QStringLiteral("x"));
    cross_->setAlignment(Qt::AlignCenter);
    cross_->setCursor(Qt::PointingHandCursor);

    provinces_ = newList("超级列表框sj", "省份▽", QRect(14, 29, 144, 198), this);
    cities_ = newList("超级列表框cj", "选择城市▽", QRect(163, 29, 142, 198), this);

    closeButton_ = new ui::PictureButton(this);
    closeButton_->setObjectName(qs("图形按钮姓氏选择框"));
    closeButton_->setGeometry(234, 237, 71, 22);
    closeButton_->setPicture(embeddedPicture("pictures/region-close.png"));
    closeButton_->setCursor(Qt::PointingHandCursor);
    closeButton_->setToolTip(qs("关闭"));

    // An explicit hide keeps the panel from appearing together with its parent.
    hide();

    // The user's own row changes choose; the picker's own (settingRows_) do not.
    connect(provinces_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        // Clearing a list reports a null current row, which must not trigger a refill.
        if (!settingRows_ && current) refillCityList();
    });
    connect(cities_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (settingRows_ || !current) return;
        // A mouse press on another row arrives here first and as itemClicked on release;
        // remembering the row lets that handler skip the second choice.
        chosenByChange_ = current;
        chooseCity();
    });
    // A click on the city row that is current already chooses it too.
    connect(cities_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (settingRows_ || item != cities_->currentItem()) return;
        if (item != chosenByChange_) chooseCity();
        // Forgotten after one click, so a further click on the same row chooses it again.
        chosenByChange_ = nullptr;
    });
    connect(closeButton_, &QAbstractButton::clicked, this, [this] { hideRegionPicker(); });

    // Clicks elsewhere in the window that show or hide the panel. The filter compares with
    // pointers kept here: it also sees events while the window is being destroyed.
    prefixBox_ = window.prefixBox();
    const QList<QObject*> watched = {prefixBox_,   window.suffixBox(),          window.limitBox(1),
                                     window.limitBox(2),   window.limitBox(3),          window.limitBox(4),
                                     window.limitBox(5),   window.resultList()->viewport(), client_,
                                     title_,                cross_,                       provinces_->viewport(),
                                     cities_->viewport()};
    // The window's own boxes and result list must exist before the picker is constructed. For the
    // lists the viewport is watched, since that is the widget which receives the mouse events.
    for (QObject* o : watched) o->installEventFilter(this);
}

// Acts on the event but passes it on, so a press still places the caret or selects the row in the
// control it hit.
bool RegionPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == prefixBox_) {
        if (isLeftPress(event)) toggleRegionPicker();
    } else if (watched == cities_->viewport()) {
        // The filter runs before the list handles the press, so this drops a row remembered from a
        // keyboard change, and a click on that row then counts as a new choice.
        if (event->type() == QEvent::MouseButtonPress) chosenByChange_ = nullptr;
        if (isLeftDoubleClick(event)) hideRegionPicker();
    } else if (watched == provinces_->viewport()) {
        // The double click's first press has made its row current already.
        if (isLeftDoubleClick(event)) chooseProvince();
    } else if (watched == client_) {
        // The free area of the window: a press on no control.
        if (isLeftPress(event)) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            // A press that a child ignored is passed up to the client area as well. On the panel's
            // bare background childAt finds the panel, so it stays open.
            if (!client_->childAt(at)) hideRegionPicker();
        }
    } else if (isLeftPress(event)) {
        // The other input boxes, the result list, the panel's title and its cross.
        hideRegionPicker();
    }
    return QFrame::eventFilter(watched, event);
}

int RegionPicker::currentRow(const QTreeWidget* list) {
    QTreeWidgetItem* item = list->currentItem();
    return item ? list->indexOfTopLevelItem(item) : -1;
}

// The list signals arrive during setCurrentItem, so the flag is needed just for that call. It is
// off on return, so a caller that still needs it must set it again.
void RegionPicker::setCurrentRowQuietly(QTreeWidget* list, int row) {
    if (row >= list->topLevelItemCount()) return;
    settingRows_ = true;
    if (row < 0) {
        list->setCurrentItem(nullptr);
        list->clearSelection();
    } else {
        list->setCurrentItem(list->topLevelItem(row));
    }
    settingRows_ = false;
}

void RegionPicker::appendRow(QTreeWidget* list, const Text& name) {
    auto* item = new QTreeWidgetItem(list);
    item->setText(0, ui::toQString(name));
}

QString RegionPicker::rowText(const QTreeWidget* list) const {
    QTreeWidgetItem* item = list->currentItem();
    return item ? item->text(0) : QString();
}

void RegionPicker::fillProvinceList() {
    settingRows_ = true;
    provinces_->clear();
    for (const Text& name : insertedNames(provinceListText())) appendRow(provinces_, name);
    appendRow(cities_, platform::gbk("北京市"));
    // No row is current until the user or the toggle sets one.
    provinces_->setCurrentItem(nullptr);
    cities_->setCurrentItem(nullptr);
    settingRows_ = false;
}

// Lists the cities of the current province, makes the first one current and stores the province
// row. The stored city row is left alone, because toggleRegionPicker reads it after this call.
void RegionPicker::fillCityList() {
    settingRows_ = true;
    cities_->clear();
    const Text province = ui::fromQString(rowText(provinces_));
    for (const Text& name : cityRowsFor(cityListText(), province)) appendRow(cities_, name);
    settingRows_ = false;
    setCurrentRowQuietly(cities_, 0);
    writeSetting("地区1", platform::decimalText(currentRow(provinces_)));
}

void RegionPicker::refillCityList() { fillCityList(); }

void RegionPicker::toggleRegionPicker() {
    move(kShownLeft, y());
    setVisible(!isVisible());
    if (isVisible()) raise();
    // This quiet change does not refill the cities through the signal, so fillCityList is called
    // explicitly. With 3 stored for the province and 5 for the city, province row 3 becomes
    // current, its cities are listed with row 0 current, then row 5 is set; if there are fewer
    // than six cities, row 0 stays.
    setCurrentRowQuietly(provinces_,
                         readSettingNumber("地区1", platform::decimalText(currentRow(provinces_))));
    fillCityList();
    setCurrentRowQuietly(cities_, readSettingNumber("地区2", platform::decimalText(currentRow(cities_))));
}

// The prefix is derived from what the box holds after the first setText, so any length limit of
// the box applies before regionPrefixOf. Listeners to the box can see both texts.
void RegionPicker::copyIntoPrefix(const QString& name) {
    QLineEdit* box = prefixBox_;
    box->setText(name);
    box->setText(ui::toQString(regionPrefixOf(ui::fromQString(box->text()))));
}

// Stores both rows together, so the city row is kept with the province it belongs to. The panel
// stays open; a double click on the city list hides it.
void RegionPicker::chooseCity() {
    copyIntoPrefix(rowText(cities_));
    writeSetting("地区1", platform::decimalText(currentRow(provinces_)));
    writeSetting("地区2", platform::decimalText(currentRow(cities_)));
}

// Writes no setting: fillCityList stored the province row when the row became current, and the
// stored city row remains as it was.
void RegionPicker::chooseProvince() {
    hide();
    // A double click beside the rows, with no province current, keeps the typed prefix.
    if (currentRow(provinces_) >= 0) copyIntoPrefix(rowText(provinces_));
}

void RegionPicker::hideRegionPicker() { hide(); }

}  // namespace tavimere::frame
