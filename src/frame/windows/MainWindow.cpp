#include "frame/windows/MainWindow.h"
#include "frame/windows/MainWindowControls.h"
#include "frame/windows/MainWindowMenus.h"
#include "frame/windows/MainWindowRunView.h"
#include "frame/windows/RegionPicker.h"
#include "engine/filter/ResultListRebuild.h"
#include "engine/windows/ResultWindows.h"
#include "tools/windows/FavouritesActions.h"
#include "tools/windows/ResultListMenu.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QAbstractItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "frame/Clock.h"
#include "frame/DataDirectory.h"
#include "frame/Globals.h"
#include "frame/Settings.h"
#include "frame/Threads.h"
#include "platform/EmbeddedData.h"
#include "platform/Profile.h"
#include "ui/Anchoring.h"
#include "ui/Bridge.h"
#include "ui/DesignSize.h"
#include "ui/FormControls.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"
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
    void awaitUpdater(const Text& version) override {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return;
        QPointer<MainWindow> window = window_;
        QMetaObject::invokeMethod(
            app, [window, version] { if (window) window->awaitUpdater(version); }, Qt::QueuedConnection);
    }
    // The update check's calls wait for the window thread, in the order they are made.
    void setPlacement(int placement) override {
        call<bool>([placement](MainWindow& w) { w.setPlacement(placement); return true; }, false);
    }
    void showInformation(const Text& text, const Text& title) override {
        call<bool>([text, title](MainWindow& w) { w.showInformation(text, title); return true; }, false);
    }
    bool askWithoutIcon(const Text& text, const Text& title) override {
        return call<bool>([text, title](MainWindow& w) { return w.askWithoutIcon(text, title); }, false);
    }

private:
    template <typename T>
    T call(std::function<T(MainWindow&)> work, T fallback) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return fallback;
        QPointer<MainWindow> window = window_;
        return ui::callOnGui<T>(
            app, [window, work, fallback] { return window ? work(*window) : fallback; }, fallback);
    }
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

// A stored index above the last item selects the last item; one below 0 selects none.
void selectItemClamped(QComboBox* list, int index) {
    if (index < 0 || list->count() == 0)
        list->setCurrentIndex(-1);
    else
        list->setCurrentIndex(std::min(index, list->count() - 1));
}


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

}  // namespace

// --- construction ------------------------------------------------------------------------------

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainWindow"));
    setFont(ui::programFont());
    buildControls();
    // The chrome: the menu bar and the toolbar "工具条1" in the client area's top row.
    buildMainWindowMenuBar(*this, menuBar());
    toolbar_ = buildMainToolbar(*this, client_);
    toolbar_->setGeometry(0, 0, kDesignClientWidth, kToolbarRowHeight);
    resize(designSize());
    setMinimumSize(designSize() - QSize(kDesignClientWidth - kMinimumClientWidth,
                                        kDesignClientHeight - kMinimumClientHeight));
    connectSignals();
    // The generate command and the runs that fill the result list (owns the list's model),
    // with the combination window and the result filter on "按钮2".
    engine::installResultWindows(*this, *new MainWindowRunView(this));
    // The result list's pop-up menu, hint and double click.
    tools::installResultListActions(*this);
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

    createMainWindowControls(client_);
    regionPicker_ = new RegionPicker(*this, client_);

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
    // The last shown column ("评分") reaches to the list's right edge, so that a click anywhere
    // on a row's line is a click on that row.
    list->horizontalHeader()->setStretchLastSection(true);
    applyResultColumnWidths();

    endTimer_ = new QTimer(this);
    endTimer_->setObjectName(qs("结束时钟"));
    endTimer_->setInterval(1000);
    updaterWait_ = new QTimer(this);
    updaterWait_->setObjectName(qs("升级等待"));
    updaterWait_->setInterval(250);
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
    connect(updaterWait_, &QTimer::timeout, this, [this] { checkUpdaterVerdict(); });
    connect(sizeToggleLabel(), &ui::ClickLabel::clicked, this, [this] { toggleMainWindowMaximised(); });
    connect(attributesButton(), &QPushButton::clicked, this, [this] { tools::openNameAttributesFromMainWindow(*this); });
}

// --- created and closing ---------------------------------------------------------------------

void MainWindow::handleMainWindowCreated() {
    GlobalState& g = globals();
    // The restore steps below read the settings file once.
    platform::ProfileSnapshot settingsSnapshot;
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
    // 6. The province list of the region picker.
    regionPicker_->fillProvinceList();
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
    ui::anchorControlSides(toolbar_, 1, 1, 1, 0);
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
    // 14. The start-up thread runs beside the user (handle not kept). It starts on the first
    // turn of the message loop, once the window has been shown: started here it loads its web
    // library and connects while the window is being mapped, and the start waits for it.
    QTimer::singleShot(0, this, [this] { startStartupThread(startupView()); });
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
    platform::ProfileBatch save;  // the closing steps' keys land in one replacement of the file
    writeSetting("名称字数", platform::decimalText(nameLengthList()->currentIndex()));
    writeSetting("地区名", ui::fromQString(prefixBox()->text()));
    writeSetting("类别名", ui::fromQString(suffixBox()->text()));
    static const char* const kLimitKeys[5] = {"A1", "A2", "A3", "A4", "A5"};
    for (int p = 1; p <= 5; ++p) writeSetting(kLimitKeys[p - 1], ui::fromQString(limitBox(p)->text()));
    writeSetting("位置A", platform::decimalText(placement()));
    saveBossSettings();
    save.commit();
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

void MainWindow::toggleMainWindowMaximised() {
    if (placement() == 3)
        applyPlacement(0);
    else
        applyPlacement(3);
}

QSize MainWindow::designSize() const {
    return ui::designWindowSize(this, QSize(kDesignWidth, kDesignHeight), ui::DesignFrame::Sizable);
}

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
        // The program ends for the new release: what closing the window keeps is kept now.
        if (!closingDone_) {
            closingDone_ = true;
            handleMainWindowClosing();
        }
        hide();
        endTimer_->start(1000);
    });
}

void MainWindow::awaitUpdater(const Text& version) {
    awaitedVersion_ = version;
    awaitedSince_ = std::chrono::steady_clock::now();
    applyPlacement(placementBeforeMinimised_);
    statusBeforeUpdate_ = statusText();
    setStatusText(ui::toQString(updateUnderWayText()));
    updaterWait_->start();
}

void MainWindow::checkUpdaterVerdict() {
    std::optional<int> verdict = updaterVerdict();
    if (!verdict && std::chrono::steady_clock::now() - awaitedSince_ < kUpdaterVerdictTimeout) return;
    updaterWait_->stop();
    setStatusText(statusBeforeUpdate_);
    if (verdict == kUpdateInstalled) {
        hideAndEndSoon();
        return;
    }
    rememberFailedUpdate(awaitedVersion_);
    showInformation(updateFailedText(awaitedVersion_, verdict.value_or(-1)), updateQuestionTitle());
}

void MainWindow::setPlacement(int value) {
    if (value == 2 && placement() != 2) placementBeforeMinimised_ = placement();
    applyPlacement(value);
}

void MainWindow::showInformation(const Text& text, const Text& title) {
    ui::showMessage(this, {text, title, ui::MessageIcon::Information, ui::MessageButtons::Ok});
}

bool MainWindow::askWithoutIcon(const Text& text, const Text& title) {
    return ui::showMessage(nullptr, {text, title, ui::MessageIcon::None, ui::MessageButtons::YesNo}) ==
           ui::MessageAnswer::Yes;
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
    platform::ProfileBatch save;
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
    listPlaceholder()->setVisible(size() == designSize());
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
    // The numbers grow with the run: at every batch "编号" widens to the widest of them (the
    // last row's) and a digit more, never below its design width, so numbers are never cut.
    auto fitNumbers = [this, model] { fitNumberColumn(model); };
    connect(model, &QAbstractItemModel::rowsInserted, this, fitNumbers);
    connect(model, &QAbstractItemModel::modelReset, this, fitNumbers);
    applyResultColumnWidths();
    updateListPlaceholder();
}

void MainWindow::fitNumberColumn(QAbstractItemModel* model) {
    QTableView* list = resultList();
    if (list->model() != model) return;
    int width = kColumnWidths[0];
    const int rows = model->rowCount();
    if (rows > 0) {
        // What the list's delegate asks for the last row's cell: its number, icon and margins.
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.widget = list;
        option.font = list->font();
        option.fontMetrics = list->fontMetrics();
        const int icon = list->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, list);
        option.decorationSize = list->iconSize().isValid() ? list->iconSize() : QSize(icon, icon);
        const int needed = list->itemDelegate()->sizeHint(option, model->index(rows - 1, 0)).width();
        // A digit more: the column widens before the numbers fill it, so a number never
        // stands against the name beside it.
        const int digit = list->fontMetrics().horizontalAdvance(QLatin1Char('0'));
        width = std::max(width, needed + digit + (list->showGrid() ? 1 : 0));
    }
    if (list->columnWidth(0) != width) list->setColumnWidth(0, width);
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
