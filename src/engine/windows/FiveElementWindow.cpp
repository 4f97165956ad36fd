#include "engine/windows/FiveElementWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include "engine/fiveelement/FiveElementBalance.h"
#include "frame/Clock.h"
#include "frame/Globals.h"
#include "frame/Settings.h"
#include "platform/Profile.h"
#include "ui/DesignSize.h"
#include "ui/FormControls.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"
#include "ui/WindowPlacement.h"

namespace tavimere::engine {

using platform::gbk;
using platform::Text;

namespace {

// Each kind needs a case in the constructor's switch, since the widget pointer there starts null
// and is used right after it.
enum class Kind { Label, Edit, List, Button, Progress, Report };

// One row becomes one child widget. The name becomes its object name, by which the constructor
// finds it again; x, y, w and h are relative to the window. The text is used for labels and
// buttons only.
struct ControlRow {
    const char* name;
    Kind kind;
    int x, y, w, h;
    const char* text;
};

// The form of the window: form name, kind, geometry and design text.
constexpr ControlRow kControls[] = {
    {"透明标签1", Kind::Label, 20, 18, 84, 20, "公司老板姓名"},
    {"透明标签3", Kind::Label, 114, 18, 16, 20, "姓"},
    {"编辑框1", Kind::Edit, 132, 16, 72, 22, ""},
    {"透明标签4", Kind::Label, 216, 18, 16, 20, "名"},
    {"编辑框2", Kind::Edit, 234, 16, 100, 22, ""},
    {"透明标签2", Kind::Label, 20, 52, 84, 20, "公司老板生日"},
    {"组合框18", Kind::List, 114, 50, 66, 22, ""},
    {"透明标签49", Kind::Label, 184, 52, 16, 20, "年"},
    {"组合框21", Kind::List, 202, 50, 50, 22, ""},
    {"透明标签50", Kind::Label, 256, 52, 16, 20, "月"},
    {"组合框22", Kind::List, 274, 50, 50, 22, ""},
    {"透明标签51", Kind::Label, 328, 52, 16, 20, "日"},
    {"组合框23", Kind::List, 346, 50, 50, 22, ""},
    {"透明标签52", Kind::Label, 400, 52, 16, 20, "时"},
    {"按钮1", Kind::Button, 440, 26, 100, 40, "测算"},
    {"进度条1", Kind::Progress, 0, 86, 624, 2, ""},
    {"八字编辑框", Kind::Report, 21, 100, 526, 230, ""},
};

// The pointer turns null by itself when the window is destroyed, so it does not dangle after a
// close.
QPointer<FiveElementWindow>& openWindow() {
    static QPointer<FiveElementWindow> window;
    return window;
}

// The report holds CR LF line ends; the text box keeps LF.
QString toDisplay(const Text& report) {
    return ui::toQString(platform::replaceAll(report, "\r\n", "\n"));
}
// Undoes toDisplay: "a\r\nb" is shown as "a\nb" and comes back as "a\r\nb".
Text fromDisplay(const QString& shown) {
    return platform::replaceAll(ui::fromQString(shown), "\n", "\r\n");
}

using frame::readSetting;
using frame::writeSetting;

// Both ends are included, and an item's index is its number minus first: 1949 to 2030 gives 82
// items with indexes 0 to 81.
void fillList(QComboBox* list, int first, int last) {
    list->clear();
    for (int n = first; n <= last; ++n) list->addItem(QString::number(n));
}

// Selects the item whose index the setting holds; an index without an item selects nothing.
void restoreSelection(QComboBox* list, const char* key, long long defaultIndex) {
    int index = platform::readCount(readSetting(key, platform::decimalText(defaultIndex)));
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

template <typename T>
T* child(QWidget* parent, const char* name) {
    return parent->findChild<T*>(ui::qs(name), Qt::FindDirectChildrenOnly);
}

Text shownText(const QComboBox* list) {
    return list->currentIndex() < 0 ? Text() : ui::fromQString(list->currentText());
}

}  // namespace

FiveElementWindow::FiveElementWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(ui::qs("FiveElementWindow"));
    setWindowTitle(ui::qs("公司五行平衡取名法"));
    setFixedSize(ui::designWindowSize(this, QSize(kDesignWidth, kDesignHeight), ui::DesignFrame::Fixed));
    for (const ControlRow& c : kControls) {
        QWidget* w = nullptr;
        switch (c.kind) {
            case Kind::Label:
                w = ui::newTransparentLabel(ui::qs(c.text), this);
                break;
            case Kind::Edit:
                w = new QLineEdit(this);
                break;
            case Kind::List:
                w = new QComboBox(this);
                break;
            case Kind::Button: {
                auto* button = new QPushButton(ui::qs(c.text), this);
                connect(button, &QPushButton::clicked, this,
                        &FiveElementWindow::handleCalculateClicked);
                w = button;
                break;
            }
            case Kind::Progress:
                // A thin rule under the input rows.
                w = ui::newProgressBar(this);
                break;
            case Kind::Report: {
                auto* box = new QPlainTextEdit(this);
                box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
                w = box;
                break;
            }
        }
        w->setObjectName(ui::qs(c.name));
        w->setGeometry(c.x, c.y, c.w, c.h);
    }
    // These lookups rely on the object names set in the loop above. A name changed in the table
    // must change here too, or the member becomes null.
    surname_ = child<QLineEdit>(this, "编辑框1");
    givenName_ = child<QLineEdit>(this, "编辑框2");
    year_ = child<QComboBox>(this, "组合框18");
    month_ = child<QComboBox>(this, "组合框21");
    day_ = child<QComboBox>(this, "组合框22");
    hour_ = child<QComboBox>(this, "组合框23");
    report_ = child<QPlainTextEdit>(this, "八字编辑框");
}

// The child controls are still alive here, because QWidget deletes them only after this body has
// run.
FiveElementWindow::~FiveElementWindow() { saveFiveElementWindowSettings(*this); }

void FiveElementWindow::handleCalculateClicked() {
    FiveElementInput input;
    input.surname = ui::fromQString(surname_->text());
    input.givenName = ui::fromQString(givenName_->text());
    input.yearText = shownText(year_);
    input.monthText = shownText(month_);
    input.dayText = shownText(day_);
    input.hourText = shownText(hour_);
    // Copied before the call so that a surname rewritten by the calculation can be noticed; the
    // box is set only then, as setText would move the cursor.
    const Text surnameBefore = input.surname;

    ReportBox box{fromDisplay(report_->toPlainText())};
    calculateFiveElementBalance(input, box, [this](const Text& question) {
        return ui::askYesNo(this, question, gbk("询问"), ui::MessageIcon::Question);
    });
    if (input.surname != surnameBefore) surname_->setText(ui::toQString(input.surname));
    report_->setPlainText(toDisplay(box.text));
}

FiveElementWindow* openFiveElementWindow(QWidget* owner) {
    QPointer<FiveElementWindow>& open = openWindow();
    if (open) {
        ui::showWindowForward(open);
        return open;
    }
    auto* window = new FiveElementWindow(owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    open = window;
    prepareFiveElementWindow(*window);
    ui::showWindowInPlacement(window);
    return window;
}

FiveElementWindow* openedFiveElementWindow() { return openWindow().data(); }

void prepareFiveElementWindow(FiveElementWindow& window) {
    const frame::LocalDateTime today = frame::currentLocalTime();
    fillList(window.yearList(), 1949, 2030);
    fillList(window.monthList(), 1, 12);
    fillList(window.dayList(), 1, 31);
    fillList(window.hourList(), 0, 23);

    const int year = today.year;
    // The setting holds a list index, not a year: 2024 gives the default 75, while a year outside
    // the list gives -1949, which restoreSelection turns into no selection. Changing the first
    // year of the list would shift the meaning of saved choices.
    restoreSelection(window.yearList(), "选项18",
                     (year >= 1949 && year <= 2030) ? year - 1949 : -1949);
    restoreSelection(window.monthList(), "选项21", today.month - 1);
    restoreSelection(window.dayList(), "选项22", today.day - 1);
    restoreSelection(window.hourList(), "选项23", 0);

    // The text already in the box serves as the default for both names.
    window.surnameBox()->setText(
        ui::toQString(readSetting("老板姓名1", ui::fromQString(window.surnameBox()->text()))));
    window.givenNameBox()->setText(
        ui::toQString(readSetting("老板姓名2", ui::fromQString(window.givenNameBox()->text()))));
    QCoreApplication::processEvents();
}

void saveFiveElementWindowSettings(FiveElementWindow& window) {
    // Must be a named object declared before the writes, so that it lives until the last of them.
    platform::ProfileBatch save;  // the boss data land in one replacement of the file
    // A list without a selection is stored as -1, which restoreSelection brings back as no
    // selection.
    writeSetting("选项18", platform::decimalText(window.yearList()->currentIndex()));
    writeSetting("选项21", platform::decimalText(window.monthList()->currentIndex()));
    writeSetting("选项22", platform::decimalText(window.dayList()->currentIndex()));
    writeSetting("选项23", platform::decimalText(window.hourList()->currentIndex()));
    writeSetting("老板姓名1", ui::fromQString(window.surnameBox()->text()));
    writeSetting("老板姓名2", ui::fromQString(window.givenNameBox()->text()));
}

}  // namespace tavimere::engine
