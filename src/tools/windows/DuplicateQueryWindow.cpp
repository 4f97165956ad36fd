#include "tools/windows/DuplicateQueryWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <atomic>

#include "frame/Globals.h"
#include "frame/Threads.h"
#include "frame/windows/PageWindowParts.h"
#include "platform/EmbeddedData.h"
#include "tools/DuplicateQuery.h"
#include "ui/Bridge.h"
#include "ui/DesignSize.h"
#include "ui/FormControls.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"

namespace tavimere::tools {

using platform::gbk;
using platform::Text;
using ui::qs;

namespace {

QPointer<DuplicateQueryWindow>& openWindow() {
    static QPointer<DuplicateQueryWindow> window;
    return window;
}

// The result box keeps LF; the texts of the query hold CR LF.
QString toDisplay(const Text& text) { return ui::toQString(platform::replaceAll(text, "\r\n", "\n")); }

void setTextColour(QPlainTextEdit* box, const QColor& colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::Base, Qt::white);
    box->setPalette(palette);
}

}  // namespace

// The query thread's way to the window: every call is carried out on the window thread, and
// only while the window exists (the worker never touches the window or its pointer itself).
class DuplicateQueryWindow::View : public DuplicateQueryView, public std::enable_shared_from_this<View> {
public:
    explicit View(DuplicateQueryWindow* window) : window_(window) {}
    void markClosed() { closed_ = true; }

    void setCaption(const Text& caption) override {
        post([caption](DuplicateQueryWindow& w) { w.setWindowTitle(ui::toQString(caption)); });
    }
    Text queryText() override {
        return ui::callOnGui<Text>(
            QCoreApplication::instance(),
            [self = shared_from_this()]() -> Text {
                return self->window_ && !self->closed_ ? ui::fromQString(self->window_->query_->text()) : Text();
            },
            Text());
    }
    void setQueryText(const Text& text) override {
        post([text](DuplicateQueryWindow& w) { w.query_->setText(ui::toQString(text)); });
    }
    void enableQueryButton() override {
        post([](DuplicateQueryWindow& w) { w.button_->setEnabled(true); });
    }
    void showResult(const Text& text) override {
        post([text](DuplicateQueryWindow& w) {
            setTextColour(w.result_, Qt::black);
            w.result_->setPlainText(toDisplay(text));
        });
    }
    bool windowClosed() override { return closed_; }

private:
    void post(std::function<void(DuplicateQueryWindow&)> work) {
        if (closed_) return;
        ui::postToGui(QCoreApplication::instance(), [self = shared_from_this(), work = std::move(work)] {
            if (self->window_ && !self->closed_) work(*self->window_);
        });
    }

    // Read and written on the window thread only.
    QPointer<DuplicateQueryWindow> window_;
    std::atomic<bool> closed_{false};
};

const std::string& DuplicateQueryWindow::designResultText() {
    static const std::string text = gbk(
        "相关提示:\r\n\r\n"
        "（1）在全国范围内有重名也不一定不可以使用，公司注册时的，核名是以省市为范围，在此范围内同行业才不得重名。\r\n\r\n"
        "（2）对于知名企业，在全国范围内都有保护，不得使用与其相同的名称。\r\n\r\n"
        "（3）可用于人取名字的常用字大概在3000个左右，而可用于公司取名的字仅有几百个，两个字的名称组合在一起也就几十万个左右，"
        "比较容易重名，建议使用3字名称作为公司名。\r\n");
    return text;
}

DuplicateQueryWindow::DuplicateQueryWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), view_(std::make_shared<View>(this)) {
    setObjectName(qs("DuplicateQueryWindow"));
    setWindowTitle(qs(kDuplicateQueryIdleCaption));
    setFixedSize(ui::designClientSize(QSize(kDesignWidth, kDesignHeight), ui::DesignFrame::Fixed));

    auto* shape = new QFrame(this);
    shape->setObjectName(qs("外形框1"));
    shape->setFrameShape(QFrame::Box);
    shape->setGeometry(17, 19, 54, 54);
    auto* picture = new ui::PictureBox(shape);
    picture->setObjectName(qs("图片框1"));
    picture->setGeometry(2, 2, 50, 50);
    if (auto bytes = platform::embeddedFile("pictures/toolbar-duplicates.png"))
        picture->setPicture(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())));

    QLabel* notice =
        ui::newTransparentLabel(qs("软件将从全国100万公司名称中进行重名查询 (公司法规定同一省市内同行业不得重名)"), this);
    notice->setObjectName(qs("透明标签2"));
    notice->setGeometry(81, 14, 558, 32);
    QLabel* prompt = ui::newTransparentLabel(qs("请输入要查询的公司主体名称 (比如“朔棠”)"), this);
    prompt->setObjectName(qs("透明标签1"));
    prompt->setGeometry(81, 49, 290, 29);

    query_ = new QLineEdit(this);
    query_->setObjectName(qs("编辑框1"));
    query_->setGeometry(379, 53, 174, 24);
    query_->installEventFilter(this);
    button_ = new QPushButton(qs("查询"), this);
    button_->setObjectName(qs("按钮1"));
    button_->setGeometry(566, 53, 72, 24);

    QProgressBar* rule = ui::newProgressBar(this);
    rule->setObjectName(qs("进度条1"));
    rule->setGeometry(-5, 97, 670, 2);

    auto* resultFrame = new QFrame(this);
    resultFrame->setObjectName(qs("外形框2"));
    resultFrame->setFrameShape(QFrame::Box);
    resultFrame->setGeometry(12, 110, 626, 248);
    result_ = new QPlainTextEdit(resultFrame);
    result_->setObjectName(qs("编辑框2"));
    result_->setGeometry(8, 10, 612, 229);
    result_->setFrameShape(QFrame::NoFrame);
    setTextColour(result_, QColor(128, 128, 128));
    result_->setPlainText(toDisplay(designResultText()));

    timer_ = new QTimer(this);
    timer_->setObjectName(qs("时钟1"));
    auto* status = new QStatusBar(this);
    status->setObjectName(qs("状态条1"));
    status->setSizeGripEnabled(false);
    status->setGeometry(0, 371, 592, 22);

    connect(button_, &QPushButton::clicked, this, &DuplicateQueryWindow::startDuplicateQuery);
    connect(timer_, &QTimer::timeout, this, &DuplicateQueryWindow::endDuplicateQueryPause);
}

DuplicateQueryWindow::~DuplicateQueryWindow() {
    view_->markClosed();
    if (!closingDone_) handleDuplicateQueryWindowClosing();
}

void DuplicateQueryWindow::handleDuplicateQueryWindowCreated() {
    const Text& text = frame::globals().duplicateQueryText;
    if (!text.empty()) query_->setText(ui::toQString(text));
    query_->setFocus();
}

void DuplicateQueryWindow::clearDuplicateQueryText() { query_->clear(); }

void DuplicateQueryWindow::startDuplicateQuery() {
    frame::GlobalState& g = frame::globals();
    if (g.duplicateQueryPaused == 1) {
        ui::showMessage(this, {gbk("两次查询间隔不能少于3秒钟,请稍后重试"), gbk("提示"), ui::MessageIcon::Question,
                               ui::MessageButtons::Ok});
        return;
    }
    g.duplicateQueryPaused = 1;
    timer_->start(kPauseMs);
    button_->setEnabled(false);
    // The thread's handle is not kept: the window does not wait for it. The thread keeps the
    // view alive, and the view drops what comes after the window has gone.
    std::shared_ptr<View> view = view_;
    frame::startThread([view](std::int32_t) { queryDuplicateCompanyNames(*view); });
}

void DuplicateQueryWindow::endDuplicateQueryPause() {
    timer_->stop();
    frame::globals().duplicateQueryPaused = 0;
}

void DuplicateQueryWindow::handleDuplicateQueryWindowClosing() {
    closingDone_ = true;
    view_->markClosed();
    timer_->stop();
    frame::globals().duplicateQueryPaused = 0;
}

void DuplicateQueryWindow::closeEvent(QCloseEvent* event) {
    handleDuplicateQueryWindowClosing();
    QWidget::closeEvent(event);
}

bool DuplicateQueryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == query_ && event->type() == QEvent::MouseButtonDblClick) clearDuplicateQueryText();
    return QWidget::eventFilter(watched, event);
}

DuplicateQueryWindow* openDuplicateQueryWindow(QWidget* owner) {
    QPointer<DuplicateQueryWindow>& open = openWindow();
    const bool fresh = !open;
    DuplicateQueryWindow* window = frame::openSingleWindow(open, [owner] { return new DuplicateQueryWindow(owner); });
    // The created handler runs once, when the window is new (it puts the focus in the box).
    if (fresh) window->handleDuplicateQueryWindowCreated();
    return window;
}

DuplicateQueryWindow* openedDuplicateQueryWindow() { return openWindow().data(); }

}  // namespace tavimere::tools
