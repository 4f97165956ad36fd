#pragma once
// The region picker "外形框dq" of the main window: the provincial divisions and, for the
// chosen one, its cities; choosing one copies its name, less every "省" and "市", into the
// region prefix box "编辑框1". A click into "编辑框1" shows or hides it. The last rows chosen
// are kept under the settings keys "地区1" (province row) and "地区2" (city row).
//
// Only the user's own changes of a list's current row (mouse, keyboard) count as choosing:
// the rows the picker sets itself while it opens or refills do not, so opening the picker
// never overwrites the typed prefix nor the stored city row. A click on the city row that is
// already current chooses it as well (after a province is selected its first city is current
// and could not be chosen otherwise).
#include <QFrame>

#include "platform/text/Text.h"

class QLineEdit;
class QTreeWidget;

namespace tavimere::ui {
class ClickLabel;
class PictureButton;
}  // namespace tavimere::ui

namespace tavimere::frame {

class MainWindow;

class RegionPicker : public QFrame {
    Q_OBJECT
public:
    // Designed at 330,87 (319 x 270) on the client area; moved to left 203 when toggled.
    static constexpr int kDesignLeft = 330;
    static constexpr int kDesignTop = 87;
    static constexpr int kShownLeft = 203;

    // Creates the hidden panel with its six controls on `client` and watches the controls of
    // `window` whose clicks toggle or hide it.
    RegionPicker(MainWindow& window, QWidget* client);

    QTreeWidget* provinceList() const { return provinces_; }  // "超级列表框sj"
    QTreeWidget* cityList() const { return cities_; }         // "超级列表框cj"
    ui::ClickLabel* titleLabel() const { return title_; }     // "透明标签sj"
    ui::ClickLabel* closeLabel() const { return cross_; }     // "透明标签xp1"
    ui::PictureButton* closeButton() const { return closeButton_; }  // "图形按钮姓氏选择框"

    // Current row of a list, -1 for none.
    static int currentRow(const QTreeWidget* list);

    // The operations of the picker.
    void fillProvinceList();
    void fillCityList();
    void refillCityList();
    void toggleRegionPicker();
    void chooseCity();
    void chooseProvince();
    void hideRegionPicker();

    // Watches the window's controls (installed by the constructor).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sets a list's current row as the picker does (no choosing): beyond the last row
    // nothing changes, below 0 no row stays current.
    void setCurrentRowQuietly(QTreeWidget* list, int row);
    void appendRow(QTreeWidget* list, const platform::Text& name);
    void copyIntoPrefix(const QString& name);
    QString rowText(const QTreeWidget* list) const;

    QWidget* client_;
    QLineEdit* prefixBox_ = nullptr;
    QTreeWidget* provinces_ = nullptr;
    QTreeWidget* cities_ = nullptr;
    ui::ClickLabel* title_ = nullptr;
    ui::ClickLabel* cross_ = nullptr;
    ui::PictureButton* closeButton_ = nullptr;
    bool settingRows_ = false;  // the picker itself changes a current row
    // The city row the last user row change chose (a click on it then chooses it once only).
    const void* chosenByChange_ = nullptr;
};

}  // namespace tavimere::frame
