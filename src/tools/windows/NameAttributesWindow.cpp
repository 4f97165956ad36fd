#include "tools/windows/NameAttributesWindow.h"

#include <QComboBox>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "frame/Globals.h"
#include "frame/Threads.h"
#include "frame/windows/MainWindow.h"
#include "tools/favourites/Favourites.h"
#include "ui/Anchoring.h"
#include "ui/Bridge.h"
#include "ui/BrowserView.h"
#include "ui/DesignSize.h"
#include "ui/FormControls.h"
#include "ui/Gbk.h"
#include "tools/windows/FavouriteAdds.h"
#include "tools/windows/FavouritesPanel.h"
#include "ui/WindowPlacement.h"

namespace tavimere::tools {

using platform::gbk;
using ui::qs;

namespace {

QPointer<NameAttributesWindow>& openWindow() {
    static QPointer<NameAttributesWindow> window;
    return window;
}

enum class Kind { Button, Label, List };

struct ControlSpec {
    Kind kind;
    const char* name;
    int page;
    int x, y, w, h;
    const char* text;
    bool enabled;
};

// The controls of the two pages besides the browsers, in the tab control's coordinates.
const ControlSpec kControls[] = {
    {Kind::Button, "按钮3", 0, 349, 346, 96, 28, "上一页", false},
    {Kind::Button, "按钮4", 0, 453, 346, 96, 28, "下一页", false},
    {Kind::Label, "透明标签2", 0, 195, 349, 43, 24, "跳转到", true},
    {Kind::List, "组合框1", 0, 243, 350, 56, 20, "", true},
    {Kind::Label, "透明标签3", 0, 308, 349, 17, 24, "页", true},
    {Kind::Button, "按钮1", 1, 295, 346, 80, 26, "打印(&P)", true},
    {Kind::Label, "透明标签1", 1, 161, 347, 128, 24, "建议使用横向打印方式", true},
    {Kind::Button, "按钮5", 1, 384, 346, 80, 26, "清空", true},
    {Kind::Button, "按钮2", 1, 472, 346, 80, 26, "导出", true},
};

// Anchored to the right and bottom edges of their page.
const char* const kFollowBottomRight[] = {"按钮1", "按钮2", "按钮3", "按钮4", "透明标签2",
                                          "透明标签3", "组合框1", "透明标签1", "按钮5"};

// The longest a page's print may take before the preview shows what it has.
constexpr int kPrintWaitMs = 60000;

}  // namespace

NameAttributesWindow::NameAttributesWindow(frame::MainWindow& owner) : QWidget(&owner, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("NameAttributesWindow"));
    setWindowTitle(qs("查看各名字属性"));
    resize(ui::designWindowSize(this, QSize(kDesignWidth, kDesignHeight), ui::DesignFrame::Sizable));
    move(50, 50);
    buildControls();
    handleNameAttributesWindowCreated(owner);
}

NameAttributesWindow::~NameAttributesWindow() {
    // A build still running ends first (it only writes its page file and posts its result,
    // which is dropped with this window).
    frame::stopThread(buildThread_);
}

QPushButton* NameAttributesWindow::previousButton() const { return findChild<QPushButton*>(qs("按钮3")); }
QPushButton* NameAttributesWindow::nextButton() const { return findChild<QPushButton*>(qs("按钮4")); }
QComboBox* NameAttributesWindow::pageList() const { return findChild<QComboBox*>(qs("组合框1")); }
QFrame* NameAttributesWindow::noticeFrame() const { return findChild<QFrame*>(qs("外形框1")); }
QLabel* NameAttributesWindow::noticeLabel() const { return findChild<QLabel*>(qs("透明标签5")); }

void NameAttributesWindow::buildControls() {
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(qs("选择夹1"));
    tabs_->setGeometry(1, 3, 581, 387);
    QWidget* pages[2] = {new QWidget, new QWidget};
    tabs_->addTab(pages[0], qs("查看各名字属性"));
    tabs_->addTab(pages[1], qs("自选列表"));

    names_ = ui::createBrowserView(pages[0]);
    names_->setObjectName(qs("超文本浏览框1"));
    ui::placeOnTabPage(names_, QRect(11, 34, 556, 307));
    favourites_ = ui::createBrowserView(pages[1]);
    favourites_->setObjectName(qs("超文本浏览框2"));
    ui::placeOnTabPage(favourites_, QRect(11, 34, 556, 301));

    for (const ControlSpec& s : kControls) {
        QWidget* w = nullptr;
        switch (s.kind) {
            case Kind::Button: w = new QPushButton(qs(s.text), pages[s.page]); break;
            case Kind::Label: w = ui::newTransparentLabel(qs(s.text), pages[s.page]); break;
            case Kind::List: {
                auto* list = new QComboBox(pages[s.page]);
                list->setStyle(ui::CompactListStyle::instance());
                w = list;
                break;
            }
        }
        w->setObjectName(qs(s.name));
        w->setEnabled(s.enabled);
        ui::placeOnTabPage(w, QRect(s.x, s.y, s.w, s.h));
    }

    // The favourites notice over the page: a framed box with its text.
    auto* frame = new QFrame(pages[0]);
    frame->setObjectName(qs("外形框1"));
    frame->setFrameShape(QFrame::Box);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
    frame->setPalette(palette);
    ui::placeOnTabPage(frame, QRect(201, 67, 344, 32));
    QLabel* text = ui::newTransparentLabel(qs("Name 已成功加入到自选列表"), frame);
    text->setObjectName(qs("透明标签5"));
    text->setGeometry(8, 4, 296, 24);
    text->hide();
    frame->hide();
    frame->raise();

    noticeTimer_ = new QTimer(this);
    noticeTimer_->setObjectName(qs("时钟2"));

    // Tab 1 keeps the count it last showed in favouritesCount. Its page is built on a worker:
    // when the user has gone back to tab 0 meanwhile, that tab keeps its caption.
    panel_ = new FavouritesPanel(this, favourites_, [this](std::size_t count) -> std::optional<Text> {
        frame::globals().favouritesCount = static_cast<std::int32_t>(count);
        if (tabs_->currentIndex() != 1) return std::nullopt;
        return favouritesTabCaption(count);
    });
    names_->setLinkHandler([this](const QByteArray& url) { return handleNamePageLink(url); });
    connect(previousButton(), &QPushButton::clicked, this, [this] { showPreviousNamePage(); });
    connect(nextButton(), &QPushButton::clicked, this, [this] { showNextNamePage(); });
    connect(pageList(), &QComboBox::activated, this, [this] { jumpToNamePage(); });
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { switchNameAttributesTab(); });
    connect(noticeTimer_, &QTimer::timeout, this, [this] { hideFavouritesNotice(); });
    connect(findChild<QPushButton*>(qs("按钮1")), &QPushButton::clicked, this, [this] { previewFavouritesPrint(); });
    connect(findChild<QPushButton*>(qs("按钮5")), &QPushButton::clicked, this, [this] { panel_->clear(); });
    connect(findChild<QPushButton*>(qs("按钮2")), &QPushButton::clicked, this, [this] { panel_->exportList(); });
}

void NameAttributesWindow::handleNameAttributesWindowCreated(frame::MainWindow& owner) {
    auto& g = frame::globals();
    g.namePageListFilled = 0;
    workDirectory_ = prepareWorkDirectory();
    g.favouritesFilePath = favouritesFilePath(workDirectory_, ui::fromQString(owner.suffixBox()->text()),
                                              ui::fromQString(owner.prefixBox()->text()));
    panel_->setFiles(workDirectory_, g.favouritesFilePath);
    writeLinkSupportFiles(workDirectory_);
    // Anchoring and the maximised placement wait for the first show, when the tab control
    // has laid out its pages (showEvent).
    g.currentNamePage = 1;
    startNamePageBuild(1);
}

void NameAttributesWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!anchored_) anchorAndMaximise();
}

void NameAttributesWindow::anchorAndMaximise() {
    anchored_ = true;
    ui::placeTabPageControls(tabs_);
    ui::anchorControl(tabs_, 1);
    ui::anchorControl(names_, 1);
    ui::anchorControl(favourites_, 1);
    for (const char* name : kFollowBottomRight) ui::anchorControl(findChild<QWidget*>(qs(name)), 3);
    setWindowState(windowState() | Qt::WindowMaximized);
}

// --- page builds -----------------------------------------------------------------------------

void NameAttributesWindow::startNamePageBuild(int page) {
    if (buildRunning_) {
        pendingPage_ = page;
        return;
    }
    buildRunning_ = true;
    previousButton()->setEnabled(false);
    nextButton()->setEnabled(false);
    const Text path = nameListPagePath(workDirectory_);
    frame::startThread(
        [this, path](std::int32_t requested) {
            // The names as the last run published them, taken once.
            const auto names = frame::globals().generatedNameBodies.snapshot();
            NameListPage built = buildNameListPage(*names, requested);
            writePageFile(path, built.html);
            built.html.clear();
            ui::postToGui(this, [this, requested, built] { showNamePage(requested, built); });
        },
        page, true, buildThread_);
}

void NameAttributesWindow::showNamePage(int page, const NameListPage& built) {
    buildRunning_ = false;
    if (pendingPage_) {
        // A newer page was asked for meanwhile: this one is not shown.
        const int next = *pendingPage_;
        pendingPage_.reset();
        startNamePageBuild(next);
        return;
    }
    auto& g = frame::globals();
    QComboBox* list = pageList();
    if (g.namePageListFilled == 0) {
        list->clear();
        for (int p = 1; p <= built.pageCount; ++p) list->addItem(QString::number(p));
        g.namePageListFilled = 1;
    }
    list->setCurrentIndex(built.selectedItem < list->count() ? built.selectedItem : -1);
    previousButton()->setEnabled(built.previousEnabled);
    nextButton()->setEnabled(built.nextEnabled);
    if (focusNextAfterBuild_) {
        focusNextAfterBuild_ = false;
        nextButton()->setFocus();
    }
    setWindowTitle(ui::toQString(built.caption));
    g.nameListCaption = ui::fromQString(windowTitle());
    names_->load(QUrl::fromLocalFile(ui::toQString(nameListPagePath(workDirectory_))));
    emit namePageShown(page);
}

// --- commands --------------------------------------------------------------------------------

void NameAttributesWindow::showPreviousNamePage() {
    auto& g = frame::globals();
    g.currentNamePage -= 1;
    if (g.currentNamePage > 0) startNamePageBuild(g.currentNamePage);
}

void NameAttributesWindow::showNextNamePage() {
    auto& g = frame::globals();
    g.currentNamePage += 1;
    startNamePageBuild(g.currentNamePage);
}

void NameAttributesWindow::jumpToNamePage() {
    auto& g = frame::globals();
    g.currentNamePage = platform::readCount(ui::fromQString(pageList()->currentText()));
    startNamePageBuild(g.currentNamePage);
    // The focus goes to "下一页"; it is disabled while the page is built, so it takes the
    // focus when the page is shown.
    focusNextAfterBuild_ = true;
}

void NameAttributesWindow::switchNameAttributesTab() {
    auto& g = frame::globals();
    if (tabs_->currentIndex() == 0) {
        setWindowTitle(ui::toQString(g.nameListCaption));
    } else if (tabs_->currentIndex() == 1) {
        setWindowTitle(qs("自选列表"));
        panel_->build();
    }
}

bool NameAttributesWindow::handleNamePageLink(const QByteArray& encodedUrl) {
    // The add runs on the window's favourites worker; the notice shows when it is made, and
    // a favourites tab shown meanwhile is built again so that it holds the name.
    return handlePageLink(encodedUrl, [this](const Text& name) {
        FavouriteAdds::of(this).add(frame::globals().favouritesFilePath, name,
                                    [this, name](const FavouriteAddition& result) {
                                        noticeFrame()->show();
                                        noticeLabel()->setText(ui::toQString(favouriteAddedNotice(name, result.added)));
                                        noticeLabel()->show();
                                        noticeTimer_->start(1000);
                                        if (tabs_->currentIndex() == 1) panel_->build();
                                    });
    });
}

void NameAttributesWindow::hideFavouritesNotice() {
    noticeTimer_->stop();
    noticeLabel()->hide();
    noticeFrame()->hide();
}

// The preview asks for its pages in paintRequested and takes them when the slot returns; the
// browser prints asynchronously, so the slot runs the event loop until that print has ended
// (or a long time has passed). The wait's state outlives the slot, so a print that ends later
// finds no loop to quit instead of a dangling one.
void NameAttributesWindow::previewFavouritesPrint() {
    // The printer stays alive as long as a print may still draw on it.
    struct Prints {
        QPrinter* printer = nullptr;
        int pending = 0;
        bool dialogClosed = false;
        void release() {
            if (dialogClosed && pending == 0) {
                delete printer;
                printer = nullptr;
            }
        }
    };
    auto prints = std::make_shared<Prints>();
    prints->printer = new QPrinter(QPrinter::HighResolution);
    // The favourites page is a wide table: the preview starts in landscape, as the page asks.
    prints->printer->setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog dialog(prints->printer, this);
    dialog.setObjectName(QStringLiteral("favouritesPrintPreview"));
    QPointer<ui::BrowserView> view = favourites_;
    connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [view, prints](QPrinter* target) {
        if (!view) return;
        struct Wait {
            bool ended = false;
            QEventLoop* loop = nullptr;
        };
        auto wait = std::make_shared<Wait>();
        ++prints->pending;
        view->print(target, [wait, prints](bool) {
            wait->ended = true;
            if (wait->loop) wait->loop->quit();
            --prints->pending;
            prints->release();
        });
        if (wait->ended) return;
        QEventLoop loop;
        wait->loop = &loop;
        QTimer::singleShot(kPrintWaitMs, &loop, &QEventLoop::quit);
        loop.exec();
        wait->loop = nullptr;
    });
    dialog.exec();
    prints->dialogClosed = true;
    prints->release();
}

// --- opening ---------------------------------------------------------------------------------

NameAttributesWindow* openNameAttributesWindow(frame::MainWindow& owner) {
    QPointer<NameAttributesWindow>& open = openWindow();
    if (open) {
        ui::showWindowForward(open);
        return open;
    }
    auto* window = new NameAttributesWindow(owner);
    open = window;
    ui::showWindowInPlacement(window);
    return window;
}

NameAttributesWindow* openedNameAttributesWindow() { return openWindow().data(); }

}  // namespace tavimere::tools
