#include "engine/windows/FilterWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QPointer>
#include <QTabWidget>

#include "frame/Globals.h"
#include "ui/DesignSize.h"
#include "ui/FormControls.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"
#include "ui/WindowPlacement.h"

namespace tavimere::engine {

using ui::fromQString;
using ui::qs;

namespace {

enum class Kind { Check, Radio, Range30, Range60, Edit, Label, Progress, Button };
enum Flags : unsigned { kNone = 0, kDisabled = 1, kHidden = 2, kChecked = 4 };

// One control of the window: page -1 lies on the window itself, 0..3 on that page of
// "选择夹1" (its place counted from the tab control's corner, as designed).
struct ControlSpec {
    Kind kind;
    const char* name;
    int page;
    const char* text;
    int x, y, w, h;
    unsigned flags;
};

constexpr const char* kHint = "提示:筛选针对的是公司主体,比如『苏州岚禾软件有限公司』的『岚禾』";
constexpr const char* kElementCaptions[5] = {"金", "木", "水", "火", "土"};
constexpr int kElementLefts[5] = {202, 244, 286, 328, 371};

// The rows of the element page: row box, its caption, the number of its first element box,
// the top of the row, and whether the row box is enabled as designed.
struct ElementRow {
    const char* box;
    const char* caption;
    int firstElement;
    int top;
    int width;
    bool enabled;
    int narrowElement;  // the one element box 35 wide (-1: none)
};
constexpr ElementRow kElementRows[6] = {
    {"选择框33", "第一个字五行限定", 34, 60, 166, true, -1},
    {"选择框4", "第二个字五行限定", 8, 81, 166, false, -1},
    {"选择框5", "第三个字五行限定", 13, 102, 166, false, -1},
    {"选择框39", "第四个字五行限定", 40, 123, 166, false, -1},
    {"选择框19", "所有的字必须带五行", 20, 143, 167, true, 1},
    {"选择框25", "所有的字不能带五行", 26, 164, 166, true, 1},
};

// Stroke range rows: box, low list, high list (positions 1 to 4, then the whole body).
struct RangeRow {
    const char* box;
    const char* low;
    const char* high;
};
constexpr RangeRow kRangeRows[5] = {
    {"选择框51", "组合框7", "组合框8"}, {"选择框2", "组合框4", "组合框3"},  {"选择框3", "组合框6", "组合框5"},
    {"选择框52", "组合框9", "组合框10"}, {"选择框1", "组合框2", "组合框1"},
};

// Reading rows: box, edit box, hint label (positions 1 to 4, then the whole body).
struct ReadingRow {
    const char* box;
    const char* edit;
    const char* label;
};
constexpr ReadingRow kReadingRows[5] = {
    {"选择框54", "编辑框7", "透明标签19"}, {"选择框6", "编辑框2", "透明标签1"}, {"选择框7", "编辑框3", "透明标签2"},
    {"选择框55", "编辑框8", "透明标签20"}, {"选择框18", "编辑框4", "透明标签21"},
};

constexpr ControlSpec kControls[] = {
    {Kind::Progress, "进度条1", -1, "", 34, 249, 206, 19, kHidden},
    {Kind::Button, "按钮1", -1, "确定", 264, 246, 88, 24, kNone},
    {Kind::Button, "按钮2", -1, "取消", 355, 246, 88, 24, kNone},
    {Kind::Label, "透明标签9", 0, kHint, 31, 202, 395, 16, kNone},

    {Kind::Radio, "单选框1", 1, "简体笔画", 29, 48, 72, 16, kChecked},
    {Kind::Radio, "单选框2", 1, "康熙笔画", 118, 48, 72, 16, kNone},
    {Kind::Check, "选择框51", 1, "第一个字笔画数范围", 29, 82, 176, 18, kNone},
    {Kind::Check, "选择框2", 1, "第二个字笔画数范围", 29, 104, 176, 18, kDisabled},
    {Kind::Check, "选择框3", 1, "第三个字笔画数范围", 29, 126, 176, 18, kDisabled},
    {Kind::Check, "选择框52", 1, "第四个字笔画数范围", 29, 148, 176, 18, kDisabled},
    {Kind::Check, "选择框1", 1, "名称总笔画数范围", 29, 170, 176, 18, kNone},
    {Kind::Range30, "组合框7", 1, "", 213, 81, 64, 20, kDisabled},
    {Kind::Range30, "组合框4", 1, "", 213, 103, 64, 20, kDisabled},
    {Kind::Range30, "组合框6", 1, "", 213, 125, 64, 20, kDisabled},
    {Kind::Range30, "组合框9", 1, "", 213, 147, 64, 20, kDisabled},
    {Kind::Range30, "组合框8", 1, "", 307, 81, 64, 20, kDisabled},
    {Kind::Range30, "组合框3", 1, "", 307, 103, 64, 20, kDisabled},
    {Kind::Range30, "组合框5", 1, "", 307, 125, 64, 20, kDisabled},
    {Kind::Range30, "组合框10", 1, "", 307, 147, 64, 20, kDisabled},
    {Kind::Range60, "组合框2", 1, "", 213, 169, 64, 20, kDisabled},
    {Kind::Range60, "组合框1", 1, "", 307, 169, 64, 20, kDisabled},
    {Kind::Label, "透明标签13", 1, "到", 286, 83, 16, 16, kNone},
    {Kind::Label, "透明标签4", 1, "到", 286, 105, 16, 16, kNone},
    {Kind::Label, "透明标签5", 1, "到", 286, 127, 16, 16, kNone},
    {Kind::Label, "透明标签15", 1, "到", 286, 149, 16, 16, kNone},
    {Kind::Label, "透明标签3", 1, "到", 286, 170, 16, 16, kNone},
    {Kind::Label, "透明标签14", 1, "之间", 383, 84, 38, 16, kNone},
    {Kind::Label, "透明标签7", 1, "之间", 383, 106, 38, 16, kNone},
    {Kind::Label, "透明标签8", 1, "之间", 383, 127, 38, 16, kNone},
    {Kind::Label, "透明标签16", 1, "之间", 383, 150, 38, 16, kNone},
    {Kind::Label, "透明标签6", 1, "之间", 383, 171, 38, 16, kNone},
    {Kind::Label, "透明标签12", 1, kHint, 31, 204, 395, 16, kNone},

    {Kind::Check, "选择框54", 2, "第一个字拼音限定", 41, 57, 164, 18, kNone},
    {Kind::Check, "选择框6", 2, "第二个字拼音限定", 41, 81, 164, 18, kDisabled},
    {Kind::Check, "选择框7", 2, "第三个字拼音限定", 41, 104, 164, 18, kDisabled},
    {Kind::Check, "选择框55", 2, "第四个字拼音限定", 41, 129, 164, 18, kDisabled},
    {Kind::Check, "选择框18", 2, "所有的字含拼音", 41, 153, 165, 18, kNone},
    {Kind::Edit, "编辑框7", 2, "", 210, 56, 73, 22, kHidden},
    {Kind::Edit, "编辑框2", 2, "", 210, 80, 73, 22, kHidden},
    {Kind::Edit, "编辑框3", 2, "", 210, 104, 73, 22, kHidden},
    {Kind::Edit, "编辑框8", 2, "", 210, 128, 73, 22, kHidden},
    {Kind::Edit, "编辑框4", 2, "", 210, 152, 73, 22, kHidden},
    {Kind::Label, "透明标签19", 2, "请输入拼音", 302, 54, 96, 24, kHidden},
    {Kind::Label, "透明标签1", 2, "请输入拼音", 302, 78, 96, 24, kHidden},
    {Kind::Label, "透明标签2", 2, "请输入拼音", 302, 101, 96, 24, kHidden},
    {Kind::Label, "透明标签20", 2, "请输入拼音", 302, 126, 96, 24, kHidden},
    {Kind::Label, "透明标签21", 2, "请输入拼音", 302, 151, 96, 24, kHidden},
    {Kind::Label, "透明标签17", 2, kHint, 41, 195, 395, 16, kNone},

    {Kind::Label, "透明标签11", 3, "名称里必须含某个字", 42, 85, 120, 32, kNone},
    {Kind::Edit, "编辑框1", 3, "", 170, 90, 88, 22, kNone},
    {Kind::Label, "透明标签10", 3, "请输入指定的字", 292, 90, 96, 24, kNone},
    {Kind::Label, "透明标签18", 3, kHint, 42, 140, 395, 16, kNone},
};

constexpr const char* kPageTitles[4] = {"根据五行筛选", "根据笔画数筛选", "根据拼音筛选", "根据文字筛选"};

QString elementBoxName(int number) { return qs("选择框") + QString::number(number); }

QWidget* makeControl(const ControlSpec& s, QWidget* parent) {
    QWidget* w = nullptr;
    switch (s.kind) {
    case Kind::Check: {
        auto* c = new QCheckBox(qs(s.text), parent);
        c->setChecked(s.flags & kChecked);
        w = c;
        break;
    }
    case Kind::Radio: {
        auto* r = new QRadioButton(qs(s.text), parent);
        r->setChecked(s.flags & kChecked);
        w = r;
        break;
    }
    case Kind::Range30:
    case Kind::Range60: {
        auto* c = new QComboBox(parent);
        c->setEditable(true);
        const int last = s.kind == Kind::Range30 ? 30 : 60;
        for (int v = 1; v <= last; ++v) c->addItem(QString::number(v));
        w = c;
        break;
    }
    case Kind::Edit: w = new QLineEdit(parent); break;
    case Kind::Label: w = ui::newTransparentLabel(qs(s.text), parent); break;
    case Kind::Progress: w = ui::newProgressBar(parent); break;
    case Kind::Button: w = new QPushButton(qs(s.text), parent); break;
    }
    w->setObjectName(qs(s.name));
    ui::placeOnTabPage(w, QRect(s.x, s.y, s.w, s.h));
    w->setEnabled(!(s.flags & kDisabled));
    if (s.flags & kHidden) w->setVisible(false);
    return w;
}

}  // namespace

template <typename T>
T* FilterWindow::control(const char* name) const {
    return findChild<T*>(qs(name));
}

platform::Text filterDuringRunNotice() {
    return platform::gbk("正在生成名称,请等生成结束后再筛选。");
}

FilterWindow::FilterWindow(QWidget* owner, const FilterWindowRequest& request, FilterWindowHooks hooks)
    : QWidget(owner, Qt::Window), hooks_(std::move(hooks)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qs("设置筛选条件"));
    // The window frame of the desktop takes its borders and title bar from the designed size.
    setFixedSize(ui::designWindowSize(this, QSize(kDesignWidth, kDesignHeight), ui::DesignFrame::Fixed));
    buildControls();
    prepareFilterWindow(request);
}

void FilterWindow::buildControls() {
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(qs("选择夹1"));
    tabs_->setGeometry(3, 3, 442, 240);
    QWidget* pages[4];
    for (int p = 0; p < 4; ++p) {
        pages[p] = new QWidget;
        tabs_->addTab(pages[p], qs(kPageTitles[p]));
    }
    for (const auto& row : kElementRows) {
        makeControl({Kind::Check, row.box, 0, row.caption, 30, row.top, row.width, 18, row.enabled ? kNone : kDisabled},
                    pages[0]);
        for (int e = 0; e < 5; ++e) {
            const QByteArray name = elementBoxName(row.firstElement + e).toUtf8();
            makeControl({Kind::Check, name.constData(), 0, kElementCaptions[e], kElementLefts[e], row.top,
                         e == row.narrowElement ? 35 : 36, 18, kDisabled},
                        pages[0]);
        }
    }
    for (const auto& spec : kControls) makeControl(spec, spec.page < 0 ? this : pages[spec.page]);

    progress_ = control<QProgressBar>("进度条1");
    confirm_ = control<QPushButton>("按钮1");
    connect(confirm_, &QPushButton::clicked, this, [this] { applyNameFilter(); });
    connect(control<QPushButton>("按钮2"), &QPushButton::clicked, this, [this] { closeFilterWindow(); });
    for (const auto& row : kElementRows) {
        auto* box = control<QCheckBox>(row.box);
        connect(box, &QCheckBox::clicked, this, [this, box] { enableElementChoices(box); });
    }
    for (const auto& row : kRangeRows) {
        auto* box = control<QCheckBox>(row.box);
        connect(box, &QCheckBox::clicked, this, [this, box] { enableStrokeRange(box); });
    }
    for (const auto& row : kReadingRows) {
        auto* box = control<QCheckBox>(row.box);
        connect(box, &QCheckBox::clicked, this, [this, box] { showPinyinInput(box); });
    }
}

void FilterWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placePageControls();
}

// The page controls move up by the tab bar once the tab control is laid out.
void FilterWindow::placePageControls() {
    if (placed_) return;
    placed_ = true;
    ui::placeTabPageControls(tabs_);
}

void FilterWindow::prepareFilterWindow(const FilterWindowRequest& request) {
    static const char* const kByLength[3][9] = {
        {"选择框4", "选择框2", "选择框6"},
        {"选择框4", "选择框5", "选择框2", "选择框3", "选择框6", "选择框7"},
        {"选择框4", "选择框5", "选择框39", "选择框2", "选择框3", "选择框52", "选择框6", "选择框7", "选择框55"},
    };
    if (request.nameLengthIndex >= 0 && request.nameLengthIndex < 3)
        for (const char* name : kByLength[request.nameLengthIndex])
            if (name) control<QWidget>(name)->setEnabled(true);
    for (int n = 0; n < 4; ++n) {
        if (request.limits[n].empty()) continue;
        control<QWidget>(kElementRows[n].box)->setEnabled(false);
        control<QWidget>(kRangeRows[n].box)->setEnabled(false);
        control<QWidget>(kReadingRows[n].box)->setEnabled(false);
    }
    for (const auto& row : kRangeRows) {
        control<QComboBox>(row.low)->setCurrentIndex(0);
        auto* high = control<QComboBox>(row.high);
        high->setCurrentIndex(high->count() - 1);
    }
    control<QWidget>("选择框33")->setFocus();
}

void FilterWindow::enableElementChoices(QObject* box) {
    for (const auto& row : kElementRows) {
        if (box->objectName() != qs(row.box)) continue;
        const bool checked = static_cast<QCheckBox*>(box)->isChecked();
        for (int e = 0; e < 5; ++e)
            findChild<QWidget*>(elementBoxName(row.firstElement + e))->setEnabled(checked);
    }
}

void FilterWindow::enableStrokeRange(QObject* box) {
    for (const auto& row : kRangeRows) {
        if (box->objectName() != qs(row.box)) continue;
        const bool checked = static_cast<QCheckBox*>(box)->isChecked();
        control<QWidget>(row.low)->setEnabled(checked);
        control<QWidget>(row.high)->setEnabled(checked);
    }
}

void FilterWindow::showPinyinInput(QObject* box) {
    for (const auto& row : kReadingRows) {
        if (box->objectName() != qs(row.box)) continue;
        const bool checked = static_cast<QCheckBox*>(box)->isChecked();
        control<QWidget>(row.edit)->setVisible(checked);
        control<QWidget>(row.label)->setVisible(checked);
    }
}

FilterWindowState FilterWindow::readState() const {
    auto checked = [this](const char* name) { return control<QAbstractButton>(name)->isChecked(); };
    auto checkedNumber = [this](int number) { return findChild<QAbstractButton*>(elementBoxName(number))->isChecked(); };
    auto comboText = [this](const char* name) { return fromQString(control<QComboBox>(name)->currentText()); };
    auto editText = [this](const char* name) { return fromQString(control<QLineEdit>(name)->text()); };

    FilterWindowState s;
    s.page = tabs_->currentIndex();
    for (int n = 0; n < 4; ++n) {
        s.elementRowChecked[n] = checked(kElementRows[n].box);
        for (int e = 0; e < 5; ++e) s.elementChecked[n][e] = checkedNumber(kElementRows[n].firstElement + e);
        s.rangeChecked[n] = checked(kRangeRows[n].box);
        s.lowText[n] = comboText(kRangeRows[n].low);
        s.highText[n] = comboText(kRangeRows[n].high);
        s.readingChecked[n] = checked(kReadingRows[n].box);
        s.readingText[n] = editText(kReadingRows[n].edit);
    }
    s.mustHaveChecked = checked(kElementRows[4].box);
    s.mustNotChecked = checked(kElementRows[5].box);
    for (int e = 0; e < 5; ++e) {
        s.mustHaveElements[e] = checkedNumber(kElementRows[4].firstElement + e);
        s.mustNotElements[e] = checkedNumber(kElementRows[5].firstElement + e);
    }
    s.simplifiedStrokes = checked("单选框1");
    s.totalRangeChecked = checked(kRangeRows[4].box);
    s.totalLowText = comboText(kRangeRows[4].low);
    s.totalHighText = comboText(kRangeRows[4].high);
    s.wholeReadingChecked = checked(kReadingRows[4].box);
    s.wholeReadingText = editText(kReadingRows[4].edit);
    s.containedText = editText("编辑框1");
    return s;
}

void FilterWindow::applyNameFilter() {
    // From here until the window closes the window thread takes no user input: the pass
    // holds it, and the pauses only let the window repaint.
    constexpr auto kRepaintOnly = QEventLoop::ExcludeUserInputEvents;
    if (hooks_.runUnderWay && hooks_.runUnderWay()) {
        ui::showNotice(this, filterDuringRunNotice(), platform::gbk("提示"));
        return;
    }
    confirm_->setEnabled(false);
    QCoreApplication::processEvents(kRepaintOnly);

    const NameFilterConditions conditions = deriveFilterConditions(readState());
    const auto bodies = frame::globals().generatedNameBodies.snapshot();
    progress_->setValue(0);
    progress_->show();
    int shown = 0;
    Text kept = filterNameBodies(conditions, *bodies, [&](int position) {
        if (position == shown) return;
        shown = position;
        progress_->setValue(position);
        progress_->repaint();
    });
    progress_->hide();
    QCoreApplication::processEvents(kRepaintOnly);

    frame::globals().filteredNameBodies = std::move(kept);
    if (hooks_.startRebuild) hooks_.startRebuild();
    QCoreApplication::processEvents(kRepaintOnly);
    close();
}

void FilterWindow::closeFilterWindow() { close(); }

FilterWindow* openFilterWindow(QWidget* owner, const FilterWindowRequest& request, FilterWindowHooks hooks) {
    static QPointer<FilterWindow> open;
    if (!open) open = new FilterWindow(owner, request, std::move(hooks));
    ui::showWindowInPlacement(open);
    return open;
}

}  // namespace tavimere::engine
