#include "frame/windows/MainWindow.h"
#include "frame/windows/MainWindowRunView.h"
#include "engine/filter/ResultListRebuild.h"
#include "engine/windows/ResultWindows.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <memory>
#include <vector>

#include "frame/Clock.h"
#include "frame/DataDirectory.h"
#include "frame/Globals.h"
#include "frame/Threads.h"
#include "platform/EmbeddedData.h"
#include "platform/Profile.h"
#include "ui/Anchoring.h"
#include "ui/Bridge.h"
#include "ui/FormControls.h"
#include "ui/Gbk.h"
#include "ui/ProgramFont.h"

namespace tavimere::frame {

using platform::gbk;
using platform::Text;
using ui::qs;

// --- the start-up thread's view ----------------------------------------------------------------

// Handed to the start-up thread instead of the window itself: it lives as long as the
// process, so a thread that finishes after the window has closed never calls into a
// destroyed object; the work is done on the window thread and only while the window exists.
class MainWindowStartupView : public StartupView {
public:
    explicit MainWindowStartupView(MainWindow* window) : window_(window) {}
    void enableGenerateButton() override {
        post([](MainWindow* w) { w->enableGenerateButton(); });
    }
    void hideAndEndSoon() override {
        post([](MainWindow* w) { w->hideAndEndSoon(); });
    }

private:
    void post(void (*work)(MainWindow*)) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return;
        QPointer<MainWindow> window = window_;
        QMetaObject::invokeMethod(
            app, [window, work] { if (window) work(window.data()); }, Qt::QueuedConnection);
    }
    QPointer<MainWindow> window_;
};

namespace {

// Views handed out to start-up threads; never freed, a thread may hold one until the end.
std::vector<std::unique_ptr<MainWindowStartupView>>& startupViews() {
    static auto* views = new std::vector<std::unique_ptr<MainWindowStartupView>>;
    return *views;
}

// --- settings ----------------------------------------------------------------------------------

Text readSetting(const char* key, const Text& defaultValue) {
    const GlobalState& g = globals();
    return platform::readProfileText(g.settingsIniPath, g.productName, gbk(key), defaultValue);
}
int readSettingNumber(const char* key, const Text& defaultValue) {
    return platform::readCount(readSetting(key, defaultValue));
}
void writeSetting(const char* key, const Text& value) {
    const GlobalState& g = globals();
    platform::writeProfileText(g.settingsIniPath, g.productName, gbk(key), value);
}

// A stored index above the last item selects the last item; one below 0 selects none.
void selectItemClamped(QComboBox* list, int index) {
    if (index < 0 || list->count() == 0)
        list->setCurrentIndex(-1);
    else
        list->setCurrentIndex(std::min(index, list->count() - 1));
}

QByteArray embeddedPicture(const char* name) {
    const auto bytes = platform::embeddedFile(name);
    return bytes ? QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())) : QByteArray();
}

// --- the table of controls ---------------------------------------------------------------------

enum class Kind {
    Edit,           // rich edit box (one line)
    List,           // drop-down list, fixed items
    Label,          // caption label
    Hint,           // transparent hint label
    ClickLabel,     // transparent label that takes clicks
    RowCaption,     // framed caption panel left of a form row
    ShapeBox,       // framed container
    Container,      // container without a frame
    Picture,        // picture box
    PictureButton,  // picture button
    Button,
    Radio,
    Progress,
    HLine,          // separator lines
    VLine,
    ResultList,
};

struct ControlSpec {
    Kind kind;
    const char* name;
    const char* container;  // nullptr: the client area
    int x, y, w, h;
    const char* text;
    bool shown;
};

constexpr const char* kHintTwo =
    "如『苏州岚禾软件有限公司』的“岚”或“禾”,如不限制任何字请留空";
constexpr const char* kHintThree = "如『苏州岚禾软件有限公司』的“岚”或“禾”,如不限制请留空";
constexpr const char* kHintFour = "如『苏州岚禾软件有限公司』的“岚”或“禾”";

// Positions relative to the container's client area. The form was designed on a client area
// of 746 x 477 (a 754 x 553 window less its caption, menu bar, frame and status bar); the
// anchoring is recorded on that size, so the controls along the bottom and the right edge
// keep their design distances to the edges of the client area the window really has. The
// top 36 pixels of the client area are the toolbar's row; the separator "进度条5" closes it.
const ControlSpec kControls[] = {
    // Frame lines of the work area.
    {Kind::HLine, "进度条5", nullptr, 0, 36, 746, 2, "", true},
    {Kind::VLine, "进度条2", nullptr, 0, 38, 2, 433, "", true},
    {Kind::VLine, "进度条3", nullptr, 744, 38, 2, 433, "", true},

    // Row captions.
    {Kind::RowCaption, "行标题1", nullptr, 12, 42, 78, 24, "公司老板", true},
    {Kind::RowCaption, "行标题2", nullptr, 12, 86, 78, 24, "地区前缀", true},
    {Kind::RowCaption, "行标题3", nullptr, 12, 117, 78, 24, "字词限定", true},
    {Kind::RowCaption, "行标题4", nullptr, 12, 148, 78, 24, "行业后缀", true},

    // The boss strip.
    {Kind::ShapeBox, "外形框5", nullptr, 96, 40, 744, 28, "", true},
    {Kind::Label, "透明标签6", "外形框5", 7, 5, 24, 24, "姓", true},
    {Kind::Edit, "编辑框N1", "外形框5", 31, 7, 38, 22, "", true},
    {Kind::Label, "透明标签7", "外形框5", 89, 5, 24, 24, "名", true},
    {Kind::Edit, "编辑框N2", "外形框5", 112, 7, 72, 22, "", true},
    {Kind::Label, "透明标签9", "外形框5", 198, 5, 32, 24, "性别", true},
    {Kind::PictureButton, "图形按钮m4", "外形框5", 236, 7, 46, 20, "", true},
    {Kind::List, "组合框SX", "外形框5", 235, 7, 54, 19, "男|女", false},
    {Kind::Label, "透明标签8", "外形框5", 310, 5, 36, 24, "生日", true},
    {Kind::List, "组合框18", "外形框5", 346, 7, 54, 19, "", true},
    {Kind::Label, "透明标签49", "外形框5", 406, 6, 16, 24, "年", true},
    {Kind::List, "组合框21", "外形框5", 427, 7, 43, 20, "", true},
    {Kind::Label, "透明标签50", "外形框5", 474, 6, 16, 24, "月", true},
    {Kind::List, "组合框22", "外形框5", 493, 7, 43, 20, "", true},
    {Kind::Label, "透明标签51", "外形框5", 540, 6, 16, 24, "日", true},
    {Kind::List, "组合框23", "外形框5", 561, 7, 51, 20, "", true},
    {Kind::Label, "透明标签52", "外形框5", 619, 6, 16, 24, "时", true},

    // The form.
    {Kind::Edit, "编辑框1", nullptr, 101, 87, 83, 23, "苏州", true},
    {Kind::Edit, "编辑框2", nullptr, 101, 149, 179, 23, "软件有限公司", true},
    {Kind::Edit, "编辑框A1", nullptr, 101, 118, 38, 22, "", true},
    {Kind::Edit, "编辑框A2", nullptr, 147, 118, 38, 22, "", true},
    {Kind::Edit, "编辑框A3", nullptr, 194, 118, 38, 22, "", false},
    {Kind::Edit, "编辑框A4", nullptr, 242, 118, 38, 22, "", false},
    {Kind::Edit, "编辑框A5", nullptr, 291, 118, 38, 22, "", false},
    {Kind::List, "组合框1", nullptr, 347, 119, 52, 20, "二字|三字|四字", true},
    {Kind::Hint, "透明标签1", nullptr, 206, 86, 386, 24,
     "如『苏州岚禾软件有限公司』的“苏州”,代表的是公司所在地区", true},
    {Kind::Hint, "透明标签2", nullptr, 412, 117, 383, 24, kHintTwo, true},
    {Kind::Hint, "透明标签3", nullptr, 299, 148, 374, 24,
     "如『苏州岚禾软件有限公司』的“软件有限公司”,代表的是公司类别", true},

    // The size toggle: the icon takes no clicks, the label over it does.
    {Kind::Picture, "图形按钮1", nullptr, 656, 91, 80, 79, "pictures/size-toggle.png", true},
    {Kind::ClickLabel, "透明标签4", nullptr, 678, 100, 48, 64, "", true},

    // The result list and the picture over it while it is empty.
    {Kind::ResultList, "超级列表框1", nullptr, 7, 179, 727, 254, "", true},
    {Kind::Picture, "图片框3", nullptr, 7, 179, 727, 254, "pictures/list-placeholder.png", true},

    // Along the bottom edge.
    {Kind::Progress, "进度条4", nullptr, 7, 441, 578, 22, "", false},
    {Kind::Radio, "单选框1", nullptr, 17, 446, 90, 16, "智能模式1", false},
    {Kind::Radio, "单选框3", nullptr, 123, 446, 90, 16, "智能模式2", false},
    {Kind::Radio, "单选框2", nullptr, 228, 446, 90, 16, "组合模式", false},
    {Kind::Container, "图片框模式底", nullptr, 16, 444, 244, 20, "", true},
    {Kind::PictureButton, "图形按钮m1", "图片框模式底", 0, 0, 69, 20, "", true},
    {Kind::PictureButton, "图形按钮m2", "图片框模式底", 88, 0, 69, 20, "", true},
    {Kind::PictureButton, "图形按钮m3", "图片框模式底", 175, 0, 69, 20, "", true},
    {Kind::Button, "按钮2", nullptr, 300, 440, 140, 28, "从结果里筛选", false},
    {Kind::Button, "按钮3", nullptr, 446, 440, 140, 28, "查看各名称属性", false},
    {Kind::Button, "按钮4", nullptr, 446, 440, 140, 28, "使用帮助", false},
    {Kind::Button, "按钮1", nullptr, 592, 440, 142, 28, "立即起名", true},
};

constexpr std::array<const char*, 8> kColumnTitles = {
    "编号", "公司名", "简体笔画", "繁体字", "康熙笔画", "五行属性", "评分", "主体"};
constexpr std::array<int, 8> kColumnWidths = {55, 180, 75, 180, 75, 80, 60, 0};

// Radio button and status text of each mode tab.
struct ModeTab {
    const char* radio;
    const char* statusText;
};
const ModeTab kModeTabs[3] = {
    {"单选框1",
     "智慧模式一：由软件根据您设置每次智能生成2000多个公司名；觉得不满意可重复生成，名称总量达到一百多万个。"},
    {"单选框3",
     "智慧模式二：由软件根据您设置每次智能生成300来个公司名；觉得不满意可重复生成，名称总量达到五十多万个。"},
    {"单选框2",
     "组合模式：将您自行输入的汉字组合生成公司名，比如输入‘美达易’将产生‘美达、美易、易达’等组合。"},
};
constexpr const char* kDesignStatusText =
    "智慧模式一：由软件根据您设置每次自动生成2000多个公司名；觉得不满意可重复生成，名称总量达到一百多万个。";

constexpr const char* kRowCaptionStyle =
    "QLabel { color: #1d3f6e; font-weight: bold; border: 1px solid #a8bcd6; border-radius: 3px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #dde8f5); }";
constexpr const char* kShapeBoxStyle =
    "QFrame#%1 { border: 1px solid #a8bcd6; border-radius: 3px; background: #f6f9fd; }";
constexpr const char* kHintStyle = "QLabel { color: #6a7789; background: transparent; }";

QWidget* createControl(const ControlSpec& spec, QWidget* container) {
    const QString text = qs(spec.text);
    QWidget* w = nullptr;
    switch (spec.kind) {
        case Kind::Edit: {
            auto* e = new QLineEdit(container);
            e->setText(text);
            w = e;
            break;
        }
        case Kind::List: {
            auto* c = new QComboBox(container);
            if (!text.isEmpty()) c->addItems(text.split(QLatin1Char('|')));
            c->setMaxVisibleItems(16);
            w = c;
            break;
        }
        case Kind::Label: {
            auto* l = new QLabel(text, container);
            l->setAlignment(Qt::AlignCenter);
            w = l;
            break;
        }
        case Kind::Hint: {
            auto* l = new QLabel(text, container);
            l->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
            l->setStyleSheet(qs(kHintStyle));
            w = l;
            break;
        }
        case Kind::ClickLabel: {
            auto* l = new ui::ClickLabel(container);
            l->setText(text);
            l->setCursor(Qt::PointingHandCursor);
            w = l;
            break;
        }
        case Kind::RowCaption: {
            auto* l = new QLabel(text, container);
            l->setAlignment(Qt::AlignCenter);
            l->setStyleSheet(qs(kRowCaptionStyle));
            w = l;
            break;
        }
        case Kind::ShapeBox: {
            auto* f = new QFrame(container);
            f->setObjectName(qs(spec.name));
            f->setStyleSheet(qs(kShapeBoxStyle).arg(qs(spec.name)));
            w = f;
            break;
        }
        case Kind::Container:
            w = new QWidget(container);
            break;
        case Kind::Picture: {
            auto* b = new ui::PictureBox(container);
            b->setPicture(embeddedPicture(spec.text));
            b->setAttribute(Qt::WA_TransparentForMouseEvents);
            w = b;
            break;
        }
        case Kind::PictureButton:
            w = new ui::PictureButton(container);
            break;
        case Kind::Button:
            w = new QPushButton(text, container);
            break;
        case Kind::Radio:
            w = new QRadioButton(text, container);
            break;
        case Kind::Progress:
            w = ui::newProgressBar(container);
            break;
        case Kind::HLine:
        case Kind::VLine: {
            auto* f = new QFrame(container);
            f->setFrameShape(spec.kind == Kind::HLine ? QFrame::HLine : QFrame::VLine);
            f->setFrameShadow(QFrame::Sunken);
            w = f;
            break;
        }
        case Kind::ResultList:
            w = new QTableView(container);
            break;
    }
    w->setObjectName(qs(spec.name));
    w->setGeometry(spec.x, spec.y, spec.w, spec.h);
    if (!spec.shown) w->hide();
    return w;
}

}  // namespace

// --- construction ------------------------------------------------------------------------------

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainWindow"));
    setFont(ui::programFont());
    resize(kDesignWidth, kDesignHeight);
    buildControls();
    // The menu bar and the toolbar of the window are added here.
    connectSignals();
    // The generate command and the runs that fill the result list (owns the list's model),
    // with the combination window and the result filter on "按钮2".
    engine::installResultWindows(*this, *new MainWindowRunView(this));
    handleMainWindowCreated();
    // The client area takes its real size; the anchored controls follow.
    if (layout()) layout()->activate();
}

MainWindow::~MainWindow() {
    surnameBox()->removeEventFilter(this);
    givenNameBox()->removeEventFilter(this);
}

void MainWindow::buildControls() {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("客户区"));
    setCentralWidget(client_);
    status_ = new ui::PartStatusBar({10, 1500, 1000}, this);
    status_->setObjectName(qs("状态条1"));
    setStatusBar(status_);
    status_->setPartText(1, qs(kDesignStatusText));

    for (const ControlSpec& spec : kControls) {
        QWidget* container = client_;
        if (spec.container) container = client_->findChild<QWidget*>(qs(spec.container));
        createControl(spec, container);
    }

    // Design state of the controls that the table does not say all about.
    generateButton()->setEnabled(false);
    QFont bold = generateButton()->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 1);
    generateButton()->setFont(bold);
    listPlaceholder()->setEnabled(false);
    listPlaceholder()->setBackground(QColor(0xFF, 0xFF, 0xFF),
                                                                   QColor(0xEA, 0xF2, 0xFB));
    for (QComboBox* list : client_->findChildren<QComboBox*>()) list->setStyle(ui::CompactListStyle::instance());
    sexToggle()->setPicture(malePicture());
    sexToggle()->setCursor(Qt::PointingHandCursor);
    for (int k = 1; k <= 3; ++k) {
        modeRadio(k)->setAutoExclusive(false);
        modeTab(k)->setPicture(tabPicture(k, k == 1));
        modeTab(k)->setCursor(Qt::PointingHandCursor);
    }
    modeRadio(1)->setChecked(true);

    // The result list: a report view with eight columns; the body column is hidden.
    QTableView* list = resultList();
    auto* model = new QStandardItemModel(0, 8, list);
    for (int c = 0; c < 8; ++c)
        model->setHeaderData(c, Qt::Horizontal, qs(kColumnTitles[static_cast<std::size_t>(c)]));
    list->setModel(model);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setShowGrid(false);
    list->setAlternatingRowColors(true);
    list->setWordWrap(false);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(20);
    list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list->horizontalHeader()->setHighlightSections(false);
    list->horizontalHeader()->setStretchLastSection(false);
    applyResultColumnWidths();

    endTimer_ = new QTimer(this);
    endTimer_->setObjectName(qs("结束时钟"));
    endTimer_->setInterval(1000);
}

void MainWindow::connectSignals() {
    connect(generateButton(), &QPushButton::clicked, this, &MainWindow::generateRequested);
    connect(nameLengthList(), &QComboBox::activated, this, [this] { handleNameLengthChange(); });
    for (int p = 1; p <= 4; ++p)
        connect(limitBox(p), &QLineEdit::textChanged, this, [this] { hideResultButtons(); });
    for (QComboBox* list : {birthYearList(), birthMonthList(), birthDayList(), birthHourList()})
        connect(list, &QComboBox::activated, this, [this] { handleBossInputChange(); });
    surnameBox()->installEventFilter(this);
    givenNameBox()->installEventFilter(this);
    connect(sexToggle(), &QAbstractButton::clicked, this, [this] { toggleBossSex(); });
    connect(modeTab(1), &QAbstractButton::clicked, this, [this] { selectSmartModeOneTab(); });
    connect(modeTab(2), &QAbstractButton::clicked, this, [this] { selectSmartModeTwoTab(); });
    connect(modeTab(3), &QAbstractButton::clicked, this, [this] { selectCombinationModeTab(); });
    connect(endTimer_, &QTimer::timeout, this, [this] { exitOnEndTimer(); });
}

// --- created and closing ---------------------------------------------------------------------

void MainWindow::handleMainWindowCreated() {
    GlobalState& g = globals();
    // 1. Identity.
    g.productName = gbk("Tavimere");
    g.programVersion = gbk("22.7");
    setWindowTitle(ui::toQString(g.productName + " v" + g.programVersion));
    g.sitePath = gbk("P20111229");
    // 2.-4. Data directory and settings file.
    g.dataDirectory = prepareDataDirectory();
    g.settingsIniPath = getSettingsIniPath();
    g.productDataDirectory = g.dataDirectory + g.productName + "/";
    // 5. The progress bar's place.
    progressBar()->move(7, 441);
    // 6. The province list of the region picker is filled here (fillProvinceList).
    // 7. Anchoring, recorded on the design client area.
    client_->setGeometry(0, 0, kDesignClientWidth, kDesignClientHeight);
    ui::anchorControl(resultList(), 1);
    for (QWidget* b : {generateButton(), filterButton(), attributesButton(), helpButton()})
        ui::anchorControl(b, 3);
    auto byName = [this](const char* name) { return control<QWidget>(name); };
    ui::anchorControlSides(byName("进度条2"), 1, 1, 0, 1);
    ui::anchorControlSides(byName("进度条3"), 0, 1, 1, 1);
    ui::anchorControlSides(byName("图形按钮1"), 0, 1, 1, 0);
    ui::anchorControlSides(byName("透明标签4"), 0, 1, 1, 0);
    ui::anchorControlSides(progressBar(), 1, 0, 1, 1);
    ui::anchorControlSides(byName("进度条5"), 1, 1, 1, 0);
    for (int k = 1; k <= 3; ++k) ui::anchorControl(modeRadio(k), 2);
    ui::anchorControlSides(byName("图片框模式底"), 1, 0, 0, 1);
    // The picture over the empty list stays where the list is.
    ui::anchorControl(listPlaceholder(), 1);
    // 8. The input boxes' character format.
    g.inputCharFormat.size = 10;
    g.inputCharFormat.colour = 255;
    applyInputCharFormat();
    // 9. The input form.
    restoreInputForm();
    // 10., 11.
    restoreBossSettings();
    layoutLimitBoxes();
    // 12.
    if (prefixBox()->text().isEmpty()) prefixBox()->setFocus();
    // 13. Placement.
    applyPlacement(readSettingNumber("位置A", "3"));
    // 14. The start-up thread runs beside the user (handle not kept).
    startStartupThread(startupView());
}

void MainWindow::applyInputCharFormat() {
    const CharFormatRecord& f = globals().inputCharFormat;
    QFont font = ui::programFont();
    font.setFamilies(ui::fontFamiliesWithFallback(ui::toQString(f.fontName)));
    font.setPointSize(f.size);
    font.setBold(f.effects & 1);
    font.setItalic(f.effects & 2);
    font.setUnderline(f.effects & 4);
    font.setStrikeOut(f.effects & 8);
    const bool automatic = f.colour == CharFormatRecord::kAutomaticColour;
    const QColor colour(f.colour & 0xFF, (f.colour >> 8) & 0xFF, (f.colour >> 16) & 0xFF);
    const std::array<QLineEdit*, 7> boxes = {prefixBox(), suffixBox(), limitBox(1), limitBox(2),
                                            limitBox(3), limitBox(4), limitBox(5)};
    for (QLineEdit* box : boxes) {
        box->setFont(font);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Text, automatic ? this->palette().color(QPalette::Text) : colour);
        box->setPalette(palette);
    }
}

void MainWindow::restoreInputForm() {
    selectItemClamped(nameLengthList(),
                      readSettingNumber("名称字数", platform::decimalText(nameLengthList()->currentIndex())));
    auto restore = [](const char* key, QLineEdit* box) {
        box->setText(ui::toQString(readSetting(key, ui::fromQString(box->text()))));
    };
    restore("地区名", prefixBox());
    restore("类别名", suffixBox());
    static const char* const kLimitKeys[5] = {"A1", "A2", "A3", "A4", "A5"};
    for (int p = 1; p <= 5; ++p) restore(kLimitKeys[p - 1], limitBox(p));
}

void MainWindow::applyPlacement(int value) {
    switch (value) {
        case 2:
            setWindowState(Qt::WindowMinimized);
            break;
        case 3:
            setWindowState(Qt::WindowMaximized);
            break;
        default:
            setWindowState(Qt::WindowNoState);
            break;
    }
}

int MainWindow::placement() const {
    const Qt::WindowStates s = windowState();
    if (s & Qt::WindowMinimized) return 2;
    if (s & Qt::WindowMaximized) return 3;
    return 0;
}

void MainWindow::handleMainWindowClosing() {
    writeSetting("名称字数", platform::decimalText(nameLengthList()->currentIndex()));
    writeSetting("地区名", ui::fromQString(prefixBox()->text()));
    writeSetting("类别名", ui::fromQString(suffixBox()->text()));
    static const char* const kLimitKeys[5] = {"A1", "A2", "A3", "A4", "A5"};
    for (int p = 1; p <= 5; ++p) writeSetting(kLimitKeys[p - 1], ui::fromQString(limitBox(p)->text()));
    writeSetting("位置A", platform::decimalText(placement()));
    saveBossSettings();
    // A generator still running is asked to stop and waited for; its calls to this window
    // that are still queued are dropped with the window. The same for a rebuild of the list.
    stopThread(globals().generatorThreadHandle);
    engine::stopResultListRebuild();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!closingDone_ && !endedByTimer_) {
        closingDone_ = true;
        handleMainWindowClosing();
    }
    event->accept();
}

void MainWindow::closeMainWindow() { close(); }

void MainWindow::exitOnEndTimer() {
    endedByTimer_ = true;
    endTimer_->stop();
    QCoreApplication::exit(0);
}

void MainWindow::enableGenerateButton() {
    ui::postToGui(this, [this] { generateButton()->setEnabled(true); });
}

void MainWindow::hideAndEndSoon() {
    ui::postToGui(this, [this] {
        hide();
        endTimer_->start(1000);
    });
}

StartupView* MainWindow::startupView() const {
    if (!startupView_) {
        auto view = std::make_unique<MainWindowStartupView>(const_cast<MainWindow*>(this));
        const_cast<MainWindow*>(this)->startupView_ = view.get();
        startupViews().push_back(std::move(view));
    }
    return startupView_;
}

// --- the form ----------------------------------------------------------------------------------

void MainWindow::layoutLimitBoxes() {
    // Each row: three visibilities in their order (box number, shown), two left positions and
    // the hint's text.
    struct Step {
        int box;
        bool shown;
    };
    struct Row {
        Step steps[3];
        int listLeft, hintLeft;
        const char* hint;
    };
    static const Row kRows[3] = {
        {{{3, false}, {4, false}, {5, false}}, 207, 272, kHintTwo},
        {{{4, false}, {5, false}, {3, true}}, 253, 318, kHintThree},
        {{{3, true}, {4, true}, {5, false}}, 304, 369, kHintFour},
    };
    const int item = nameLengthList()->currentIndex();
    if (item >= 0 && item < 3) {
        const Row& row = kRows[item];
        for (const Step& step : row.steps) limitBox(step.box)->setVisible(step.shown);
        nameLengthList()->move(row.listLeft, nameLengthList()->y());
        auto* hint = control<QLabel>("透明标签2");
        hint->move(row.hintLeft, hint->y());
        hint->setText(qs(row.hint));
    }
    limitBox(1)->setFocus();
}

void MainWindow::handleNameLengthChange() {
    filterButton()->hide();
    attributesButton()->hide();
    layoutLimitBoxes();
}

void MainWindow::hideResultButtons() {
    filterButton()->hide();
    attributesButton()->hide();
}

void MainWindow::restoreBossSettings() {
    QComboBox* year = birthYearList();
    QComboBox* month = birthMonthList();
    QComboBox* day = birthDayList();
    QComboBox* hour = birthHourList();
    for (QComboBox* list : {year, month, day, hour}) list->clear();

    const LocalDateTime today = currentLocalTime();
    int todayYear = 0;  // stays 0 when today's year is not in the list
    for (int y = 1949; y <= 2030; ++y) {
        year->addItem(QString::number(y));
        if (y == today.year) todayYear = y;
    }
    for (int m = 1; m <= 12; ++m) month->addItem(QString::number(m));
    for (int d = 1; d <= 31; ++d) day->addItem(QString::number(d));
    for (int h = 0; h <= 23; ++h) hour->addItem(QString::number(h));
    hour->addItem(qs("未知"));

    using platform::decimalText;
    selectItemClamped(year, readSettingNumber("选项18", decimalText(todayYear - 1949)));
    selectItemClamped(month, readSettingNumber("选项21", decimalText(today.month - 1)));
    selectItemClamped(day, readSettingNumber("选项22", decimalText(today.day - 1)));
    selectItemClamped(hour, readSettingNumber("选项23", "0"));
    selectItemClamped(sexList(), readSettingNumber("选项sx", decimalText(sexList()->currentIndex())));
    sexToggle()->setPicture(sexList()->currentIndex() == 1 ? femalePicture() : malePicture());
    surnameBox()->setText(ui::toQString(readSetting("老板姓名1", ui::fromQString(surnameBox()->text()))));
    givenNameBox()->setText(
        ui::toQString(readSetting("老板姓名2", ui::fromQString(givenNameBox()->text()))));
}

void MainWindow::saveBossSettings() {
    using platform::decimalText;
    writeSetting("选项18", decimalText(birthYearList()->currentIndex()));
    writeSetting("选项21", decimalText(birthMonthList()->currentIndex()));
    writeSetting("选项22", decimalText(birthDayList()->currentIndex()));
    writeSetting("选项23", decimalText(birthHourList()->currentIndex()));
    writeSetting("老板姓名1", ui::fromQString(surnameBox()->text()));
    writeSetting("老板姓名2", ui::fromQString(givenNameBox()->text()));
    writeSetting("选项sx", decimalText(sexList()->currentIndex()));
}

void MainWindow::handleBossInputChange() { saveBossSettings(); }

void MainWindow::toggleBossSex() {
    if (sexToggle()->picture() == malePicture()) {
        sexToggle()->setPicture(femalePicture());
        sexList()->setCurrentIndex(1);
    } else {
        sexToggle()->setPicture(malePicture());
        sexList()->setCurrentIndex(0);
    }
    saveBossSettings();
}

void MainWindow::updateListPlaceholder() {
    const QAbstractItemModel* model = resultList()->model();
    const bool hasName =
        model && model->rowCount() > 0 && !model->index(0, 1).data().toString().isEmpty();
    if (hasName) {
        listPlaceholder()->hide();
        return;
    }
    listPlaceholder()->setVisible(size() == QSize(kDesignWidth, kDesignHeight));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    updateListPlaceholder();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && (watched == surnameBox() || watched == givenNameBox()))
        handleBossInputChange();
    return QMainWindow::eventFilter(watched, event);
}

// --- mode tabs ---------------------------------------------------------------------------------

void MainWindow::selectModeTab(int tab) {
    const ModeTab& m = kModeTabs[tab - 1];
    for (const char* radio : {"单选框1", "单选框2", "单选框3"})
        control<QRadioButton>(radio)->setChecked(qstrcmp(radio, m.radio) == 0);
    for (int k = 1; k <= 3; ++k) modeTab(k)->setPicture(tabPicture(k, k == tab));
    if (control<QRadioButton>(m.radio)->isChecked()) setStatusText(qs(m.statusText));
}

void MainWindow::selectSmartModeOneTab() { selectModeTab(1); }
void MainWindow::selectSmartModeTwoTab() { selectModeTab(2); }
void MainWindow::selectCombinationModeTab() { selectModeTab(3); }

MainWindow::GenerationMode MainWindow::generationMode() const {
    if (modeRadio(3)->isChecked()) return GenerationMode::SmartModeTwo;
    if (modeRadio(2)->isChecked()) return GenerationMode::Combination;
    return GenerationMode::SmartModeOne;
}

// --- accessors ---------------------------------------------------------------------------------

template <typename T>
T* MainWindow::control(const char* name) const {
    return client_->findChild<T*>(qs(name));
}

QLineEdit* MainWindow::prefixBox() const { return control<QLineEdit>("编辑框1"); }
QLineEdit* MainWindow::suffixBox() const { return control<QLineEdit>("编辑框2"); }
QLineEdit* MainWindow::limitBox(int position) const {
    static const char* const kNames[5] = {"编辑框A1", "编辑框A2", "编辑框A3", "编辑框A4", "编辑框A5"};
    return position >= 1 && position <= 5 ? control<QLineEdit>(kNames[position - 1]) : nullptr;
}
QComboBox* MainWindow::nameLengthList() const { return control<QComboBox>("组合框1"); }
QLineEdit* MainWindow::surnameBox() const { return control<QLineEdit>("编辑框N1"); }
QLineEdit* MainWindow::givenNameBox() const { return control<QLineEdit>("编辑框N2"); }
QComboBox* MainWindow::sexList() const { return control<QComboBox>("组合框SX"); }
QComboBox* MainWindow::birthYearList() const { return control<QComboBox>("组合框18"); }
QComboBox* MainWindow::birthMonthList() const { return control<QComboBox>("组合框21"); }
QComboBox* MainWindow::birthDayList() const { return control<QComboBox>("组合框22"); }
QComboBox* MainWindow::birthHourList() const { return control<QComboBox>("组合框23"); }
ui::PictureButton* MainWindow::sexToggle() const { return control<ui::PictureButton>("图形按钮m4"); }
QPushButton* MainWindow::generateButton() const { return control<QPushButton>("按钮1"); }
QPushButton* MainWindow::filterButton() const { return control<QPushButton>("按钮2"); }
QPushButton* MainWindow::attributesButton() const { return control<QPushButton>("按钮3"); }
QPushButton* MainWindow::helpButton() const { return control<QPushButton>("按钮4"); }
QProgressBar* MainWindow::progressBar() const { return control<QProgressBar>("进度条4"); }
ui::PartStatusBar* MainWindow::statusParts() const { return status_; }
QTableView* MainWindow::resultList() const { return control<QTableView>("超级列表框1"); }
ui::PictureBox* MainWindow::listPlaceholder() const { return control<ui::PictureBox>("图片框3"); }
QRadioButton* MainWindow::modeRadio(int number) const {
    static const char* const kNames[3] = {"单选框1", "单选框2", "单选框3"};
    return number >= 1 && number <= 3 ? control<QRadioButton>(kNames[number - 1]) : nullptr;
}
ui::PictureButton* MainWindow::modeTab(int number) const {
    static const char* const kNames[3] = {"图形按钮m1", "图形按钮m2", "图形按钮m3"};
    return number >= 1 && number <= 3 ? control<ui::PictureButton>(kNames[number - 1]) : nullptr;
}
ui::ClickLabel* MainWindow::sizeToggleLabel() const { return control<ui::ClickLabel>("透明标签4"); }

void MainWindow::setStatusText(const QString& text) { status_->setPartText(1, text); }
QString MainWindow::statusText() const { return status_->partText(1); }

const std::array<const char*, 8>& MainWindow::resultColumnTitles() { return kColumnTitles; }
const std::array<int, 8>& MainWindow::resultColumnWidths() { return kColumnWidths; }

void MainWindow::setResultListModel(QAbstractItemModel* model) {
    resultList()->setModel(model);
    applyResultColumnWidths();
    updateListPlaceholder();
}

void MainWindow::applyResultColumnWidths() {
    QTableView* list = resultList();
    for (int c = 0; c < 8; ++c) {
        const int width = kColumnWidths[static_cast<std::size_t>(c)];
        if (width == 0) {
            list->setColumnHidden(c, true);
        } else {
            list->setColumnHidden(c, false);
            list->setColumnWidth(c, width);
        }
    }
}

MainWindow::FormValues MainWindow::formValues() const {
    FormValues v;
    v.prefix = ui::fromQString(prefixBox()->text());
    v.suffix = ui::fromQString(suffixBox()->text());
    v.nameLengthIndex = nameLengthList()->currentIndex();
    for (int p = 1; p <= 5; ++p) v.limits[static_cast<std::size_t>(p - 1)] = ui::fromQString(limitBox(p)->text());
    v.surname = ui::fromQString(surnameBox()->text());
    v.givenName = ui::fromQString(givenNameBox()->text());
    return v;
}

const QByteArray& MainWindow::malePicture() {
    static const QByteArray bytes = embeddedPicture("pictures/sex-male.png");
    return bytes;
}
const QByteArray& MainWindow::femalePicture() {
    static const QByteArray bytes = embeddedPicture("pictures/sex-female.png");
    return bytes;
}
const QByteArray& MainWindow::tabPicture(int number, bool selected) {
    static const std::array<QByteArray, 6> pictures = [] {
        std::array<QByteArray, 6> p;
        for (int k = 1; k <= 3; ++k) {
            p[static_cast<std::size_t>(2 * (k - 1))] =
                embeddedPicture(QStringLiteral("pictures/tab%1-normal.png").arg(k).toLatin1().constData());
            p[static_cast<std::size_t>(2 * (k - 1) + 1)] =
                embeddedPicture(QStringLiteral("pictures/tab%1-selected.png").arg(k).toLatin1().constData());
        }
        return p;
    }();
    const int k = std::clamp(number, 1, 3);
    return pictures[static_cast<std::size_t>(2 * (k - 1) + (selected ? 1 : 0))];
}

}  // namespace tavimere::frame
