#include "tools/windows/EvaluationWindow.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <mutex>

#include "frame/Globals.h"
#include "frame/SiteAddress.h"
#include "frame/Threads.h"
#include "frame/windows/MainWindow.h"
#include "platform/EmbeddedData.h"
#include "platform/Files.h"
#include "tools/evaluation/DictionaryAddress.h"
#include "ui/Anchoring.h"
#include "ui/Bridge.h"
#include "ui/BrowserView.h"
#include "ui/DesignSize.h"
#include "ui/FormControls.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"
#include "ui/WindowPlacement.h"

namespace tavimere::tools {

using platform::gbk;
using platform::Text;

namespace {

constexpr const char* kRestCaption = "公司名称测算";
constexpr int kHintTop = 128;

QPointer<EvaluationWindow>& openWindow() {
    static QPointer<EvaluationWindow> window;
    return window;
}

std::mutex pauseMutex;
std::function<void()>& workerPause() {
    static std::function<void()> pause;
    return pause;
}

QByteArray carriedPicture(const char* name) {
    const auto bytes = platform::embeddedFile(name);
    return bytes ? QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())) : QByteArray();
}

// A tab title shows "&" as it is (a lone "&" would mark a mnemonic).
QString tabCaption(const Text& character) {
    return ui::toQString(character).replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

Text evaluationBusyCaption(const EvaluationBoxes& boxes, bool companyMode) {
    const Text name = companyMode ? boxes.prefix + boxes.body + boxes.suffix : boxes.body;
    return gbk("正在测算 ") + name + gbk(" ,请稍等...");
}

EvaluationWindow::EvaluationWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(ui::qs("EvaluationWindow"));
    setWindowTitle(ui::qs(kRestCaption));
    resize(ui::designWindowSize(this, QSize(kDesignWidth, kDesignHeight), ui::DesignFrame::Sizable));
    buildControls();
}

EvaluationWindow::~EvaluationWindow() {
    // A window destroyed with its owner never sees a close event: the worker stops here.
    handleEvaluationWindowClosing();
}

const QByteArray& EvaluationWindow::prefixHintPicture() {
    static const QByteArray bytes = carriedPicture("pictures/hint-prefix.bmp");
    return bytes;
}
const QByteArray& EvaluationWindow::bodyHintPicture() {
    static const QByteArray bytes = carriedPicture("pictures/hint-body.bmp");
    return bytes;
}
const QByteArray& EvaluationWindow::suffixHintPicture() {
    static const QByteArray bytes = carriedPicture("pictures/hint-suffix.bmp");
    return bytes;
}

QTabWidget* EvaluationWindow::tabs() const { return tabs_; }

void EvaluationWindow::buildControls() {
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(ui::qs("高级选择夹1"));
    tabs_->setGeometry(2, 3, 665, 447);
    page0_ = new QWidget;
    page0_->setObjectName(ui::qs("page0"));
    tabs_->addTab(page0_, ui::qs(kRestCaption));

    company_ = new QRadioButton(ui::qs("公司、店铺、工厂等名称"), page0_);
    company_->setObjectName(ui::qs("单选框1"));
    place(company_, 20, 46, 200, 24);
    company_->setChecked(true);
    plain_ = new QRadioButton(ui::qs("一般名称（如商标、产品名称等，无前后缀）"), page0_);
    plain_->setObjectName(ui::qs("单选框2"));
    place(plain_, 236, 46, 272, 24);

    QLabel* label = ui::newTransparentLabel(ui::qs("输入您要测试的名称"), page0_);
    label->setObjectName(ui::qs("透明标签1"));
    place(label, 21, 83, 131, 24);

    const struct {
        QLineEdit** box;
        const char* name;
        int x, w;
    } boxes[] = {{&prefix_, "编辑框1", 156, 88}, {&body_, "编辑框2", 252, 88}, {&suffix_, "编辑框3", 348, 144}};
    for (const auto& b : boxes) {
        *b.box = new QLineEdit(page0_);
        (*b.box)->setObjectName(ui::qs(b.name));
        place(*b.box, b.x, 83, b.w, 22);
        (*b.box)->installEventFilter(this);
    }

    start_ = new QPushButton(ui::qs("立刻测算 >>"), page0_);
    start_->setObjectName(ui::qs("按钮1"));
    place(start_, 530, 50, 113, 36);

    report_ = ui::createBrowserView(page0_);
    report_->setObjectName(ui::qs("超文本浏览框1"));
    place(report_, 13, 125, 642, 307);

    hint_ = new ui::PictureBox(page0_);
    hint_->setObjectName(ui::qs("图片框1"));
    place(hint_, 156, kHintTop, 210, 100);
    hint_->hide();
    hint_->installEventFilter(this);

    dictionary_ = ui::createBrowserView(this);
    dictionary_->setObjectName(ui::qs("超文本浏览框被复制"));
    dictionary_->setGeometry(15, 41, 642, 396);
    dictionary_->hide();

    connect(start_, &QPushButton::clicked, this, &EvaluationWindow::startEvaluation);
    connect(company_, &QRadioButton::clicked, this, &EvaluationWindow::selectCompanyNameLayout);
    connect(plain_, &QRadioButton::clicked, this, &EvaluationWindow::selectPlainNameLayout);
    connect(tabs_, &QTabWidget::currentChanged, this, &EvaluationWindow::switchEvaluationTab);
}

QPoint EvaluationWindow::designPosition(const QWidget* control) const {
    return control->mapTo(page0_->isAncestorOf(control) ? static_cast<QWidget*>(tabs_) : this, QPoint(0, 0));
}

void EvaluationWindow::place(QWidget* control, int x, int y, int w, int h) {
    ui::placeOnTabPage(control, QRect(x, y, w, h));
}

QPoint EvaluationWindow::pageOffset() const { return page0_->mapTo(tabs_, QPoint(0, 0)); }

void EvaluationWindow::setDesignLeft(QWidget* control, int x) {
    control->move(x - pageOffset().x(), control->y());
}

void EvaluationWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!created_) {
        created_ = true;
        handleEvaluationWindowCreated();
    }
}

void EvaluationWindow::handleEvaluationWindowCreated() {
    // The tab control is laid out now: page 0's controls move below its tab bar.
    ui::placeTabPageControls(tabs_);
    const frame::GlobalState& g = frame::globals();
    prefix_->setText(ui::toQString(g.evaluationPrefix));
    suffix_->setText(ui::toQString(g.evaluationSuffix));
    body_->setText(ui::toQString(g.evaluationNameBody));
    tabs_->setCurrentIndex(0);
    ui::anchorControl(report_, 1);
    ui::anchorControl(tabs_, 1);
    ui::anchorControl(dictionary_, 1);
    setWindowState(windowState() | Qt::WindowMaximized);
    if (!body_->text().isEmpty()) {
        beginEvaluation();
    } else {
        body_->setFocus();
    }
}

void EvaluationWindow::closeEvent(QCloseEvent* event) {
    handleEvaluationWindowClosing();
    QWidget::closeEvent(event);
}

void EvaluationWindow::handleEvaluationWindowClosing() {
    closing_ = true;
    frame::stopThread(frame::globals().evaluationThread);
    frame::globals().evaluationThread = 0;
}

EvaluationBoxes EvaluationWindow::boxTexts() const {
    return {ui::fromQString(prefix_->text()), ui::fromQString(body_->text()),
            ui::fromQString(suffix_->text())};
}

void EvaluationWindow::startEvaluation() {
    if (company_->isChecked()) {
        const struct {
            QLineEdit* box;
            const char* message;
        } required[] = {{prefix_, "请输入公司前缀"}, {body_, "请输入公司主体名称"}, {suffix_, "请输入公司后缀"}};
        for (const auto& r : required) {
            if (r.box->text().isEmpty()) {
                ui::showNotice(this, gbk(r.message));
                r.box->setFocus();
                return;
            }
        }
    } else if (body_->text().isEmpty()) {
        ui::showNotice(this, gbk("请输入公司主体名称、商标、产品名等内容"));
        body_->setFocus();
        return;
    }
    if (frame::globals().networkDataText.empty()) {
        ui::showNotice(this, gbk("初始化网络数据失败,请检查您的网络是否通畅,或稍后重打开软件再试一下!"),
                       gbk("提示 ErrorCode=1"));
        return;
    }
    beginEvaluation();
}

void EvaluationWindow::beginEvaluation() {
    // "按钮1" is disabled before the worker starts, so a second click cannot start a second
    // evaluation in the moment before the first one has begun.
    if (evaluating_) return;
    const EvaluationBoxes boxes = boxTexts();
    const bool companyMode = company_->isChecked();
    evaluating_ = true;
    setWindowTitle(ui::toQString(evaluationBusyCaption(boxes, companyMode)));
    start_->setEnabled(false);

    const Text directory = frame::globals().dataDirectory;
    QPointer<EvaluationWindow> self(this);
    auto run = [self, boxes, companyMode, directory](std::int32_t) {
        const EvaluationReport report = buildEvaluationReport(boxes, companyMode);
        {
            std::function<void()> pause;
            {
                std::lock_guard lock(pauseMutex);
                pause = workerPause();
            }
            if (pause) pause();
        }
        if (frame::stopRequested()) return;
        // The page replaces "temp.htm" atomically; a failed write is not reported (the
        // browser then shows what the file holds).
        const Text path = directory.empty() ? Text() : directory + "temp.htm";
        if (!path.empty()) platform::replaceFileAtomically(path, report.page);
        if (frame::stopRequested()) return;
        ui::postToGui(self.data(), [self, stripped = report.boxes, path] {
            if (self) self->finishEvaluation(stripped, path);
        });
    };
    if (!frame::startThread(run, 0, true, frame::globals().evaluationThread)) {
        evaluating_ = false;
        start_->setEnabled(true);
        setWindowTitle(ui::qs(kRestCaption));
    }
}

void EvaluationWindow::finishEvaluation(const EvaluationBoxes& stripped, const Text& path) {
    if (closing_) return;
    prefix_->setText(ui::toQString(stripped.prefix));
    body_->setText(ui::toQString(stripped.body));
    suffix_->setText(ui::toQString(stripped.suffix));
    if (!path.empty())
        report_->load(QUrl::fromLocalFile(QString::fromStdString(platform::nativePath(path))));
    rebuildCharacterTabs();
    start_->setEnabled(true);
    setWindowTitle(ui::qs(kRestCaption));
    evaluating_ = false;
    emit evaluationFinished();
}

void EvaluationWindow::rebuildCharacterTabs() {
    // Page 0 first, so that the deletions below never pass the selection from one character
    // page to the next (each would load its dictionary page).
    tabs_->setCurrentIndex(0);
    for (int k = tabs_->count() - 1; k >= 1; --k) {
        QWidget* page = tabs_->widget(k);
        tabs_->removeTab(k);
        delete page;
    }
    for (const Text& character : evaluationTabTitles(boxTexts(), company_->isChecked())) {
        auto* page = new QWidget;
        const int k = tabs_->addTab(page, tabCaption(character));
        tabs_->tabBar()->setTabData(k, QByteArray(character.data(), static_cast<qsizetype>(character.size())));
    }
}

Text EvaluationWindow::characterPageText(int k) const {
    if (k <= 0 || k >= tabs_->count()) return {};
    const QByteArray bytes = tabs_->tabBar()->tabData(k).toByteArray();
    return Text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void EvaluationWindow::switchEvaluationTab(int k) {
    if (k <= 0) {
        setWindowTitle(ui::qs(kRestCaption));
        dictionary_->hide();
        return;
    }
    setWindowTitle(ui::toQString(gbk("『") + characterPageText(k) + gbk("』的字典解释")));
    dictionary_->show();
    dictionary_->raise();
    showCharacterDictionaryPage(k);
}

void EvaluationWindow::showCharacterDictionaryPage(int k) {
    dictionary_->load(ui::addressUrl(dictionaryPageAddress(characterPageText(k))));
}

void EvaluationWindow::selectCompanyNameLayout() {
    prefix_->show();
    suffix_->show();
    body_->resize(88, body_->height());
    setDesignLeft(body_, 256);
}

void EvaluationWindow::selectPlainNameLayout() {
    prefix_->hide();
    suffix_->hide();
    setDesignLeft(body_, designPosition(prefix_).x());
    body_->resize(350, body_->height());
}

void EvaluationWindow::showInputHint(QLineEdit* box) {
    if (plain_->isChecked()) return;
    const QByteArray* picture = box == prefix_ ? &prefixHintPicture()
                                : box == body_ ? &bodyHintPicture()
                                               : &suffixHintPicture();
    hint_->setPicture(*picture);
    hint_->move(designPosition(box).x() - pageOffset().x(), kHintTop - pageOffset().y());
    hint_->show();
    hint_->raise();
}

void EvaluationWindow::hideInputHint() { hint_->hide(); }

bool EvaluationWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == prefix_ || watched == body_ || watched == suffix_) {
        if (event->type() == QEvent::FocusIn) showInputHint(static_cast<QLineEdit*>(watched));
        if (event->type() == QEvent::FocusOut) hideInputHint();
    } else if (watched == hint_ && event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        hideInputHint();
    }
    return QWidget::eventFilter(watched, event);
}

void EvaluationWindow::setWorkerPauseForTesting(std::function<void()> pause) {
    std::lock_guard lock(pauseMutex);
    workerPause() = std::move(pause);
}

EvaluationWindow* openEvaluationWindow(QWidget* owner, const Text& prefix, const Text& suffix,
                                       const Text& body) {
    frame::GlobalState& g = frame::globals();
    g.evaluationPrefix = prefix;
    g.evaluationSuffix = suffix;
    g.evaluationNameBody = body;
    QPointer<EvaluationWindow>& open = openWindow();
    if (open) {
        ui::showWindowForward(open);
        return open;
    }
    auto* window = new EvaluationWindow(owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    open = window;
    ui::showWindowInPlacement(window);
    return window;
}

void openEvaluationFromToolbar(frame::MainWindow& window) {
    const frame::MainWindow::FormValues form = window.formValues();
    openEvaluationWindow(&window, form.prefix, form.suffix, {});
}

EvaluationWindow* openedEvaluationWindow() { return openWindow().data(); }

}  // namespace tavimere::tools
