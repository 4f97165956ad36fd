#include "frame/windows/KnowledgeListWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QStyle>
#include <QTreeWidget>

#include "frame/ArticleList.h"
#include "frame/Globals.h"
#include "frame/Threads.h"
#include "frame/windows/PageWindowParts.h"
#include "platform/Profile.h"
#include "ui/Anchoring.h"
#include "ui/Bridge.h"
#include "ui/BrowserView.h"
#include "ui/Gbk.h"

namespace tavimere::frame {

namespace {
QPointer<KnowledgeListWindow>& openList() {
    static QPointer<KnowledgeListWindow> window;
    return window;
}
}  // namespace

KnowledgeListWindow::KnowledgeListWindow(QWidget* owner) : QMainWindow(owner, Qt::Window) {
    setObjectName(QStringLiteral("KnowledgeListWindow"));
    setWindowTitle(ui::qs("通用知识查看"));
    QWidget* client = buildPageWindowClient(*this, QSize(kDesignWidth, kDesignHeight));

    list_ = new QTreeWidget(client);
    list_->setObjectName(ui::qs("超级列表框1"));
    list_->setGeometry(9, 8, 226, 482);
    list_->setColumnCount(2);
    list_->setHeaderLabels({ui::qs("文章标题(点击查看)"), ui::qs("文章地址")});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->header()->setStretchLastSection(false);
    list_->setColumnWidth(0, 200);
    list_->setColumnWidth(1, 0);
    list_->setColumnHidden(1, true);
    connect(list_, &QTreeWidget::currentItemChanged, this, [this] { openSelectedArticle(); });

    browser_ = buildPageBrowser(client, 240, 9, 371, 480);
    handleKnowledgeListWindowCreated();
}

KnowledgeListWindow::~KnowledgeListWindow() { stopThread(fillThread_); }

bool KnowledgeListWindow::filling() const { return threadRunning(fillThread_); }

void KnowledgeListWindow::handleKnowledgeListWindowCreated() {
    ui::anchorControl(browser_, 1);
    // The list keeps its width and stretches in height.
    ui::anchorControlSides(list_, 1, 1, 0, 1);
    setWindowState(Qt::WindowMaximized);
    const GlobalState& g = globals();
    title_ = g.articleTitle;
    articles_ = g.articleList;
    folder_ = g.articleFolder;
    settingsPath_ = g.settingsIniPath;
    section_ = g.productName;
    setWindowTitle(ui::toQString(title_));
    // The handle is kept so that closing the window stops the fill (its calls to the window
    // are dropped once the window has gone).
    startThread([this](std::int32_t) { fillKnowledgeList(); }, 0, true, fillThread_);
}

void KnowledgeListWindow::fillKnowledgeList() {
    // On the worker: everything that touches the list goes to the window thread, in order.
    QPointer<KnowledgeListWindow> window(this);
    QTreeWidget* list = list_;
    ui::postToGui(window, [window, list] {
        if (window) list->setEnabled(false);
    });
    const std::vector<ArticleRow> rows = splitArticleList(articles_);
    if (stopRequested()) return;
    const Text stored = platform::readProfileText(settingsPath_, section_, title_, "0");
    const int row = platform::readCount(stored);
    // The rows and the current row arrive in one step: between two steps the list could take
    // the focus, and a list without a current row then makes its first row current (which
    // would open that article and store its row).
    ui::postToGui(window, [window, list, rows, row] {
        if (!window) return;
        const QIcon picture = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
        QList<QTreeWidgetItem*> items;
        items.reserve(static_cast<qsizetype>(rows.size()));
        for (const ArticleRow& r : rows) {
            auto* item = new QTreeWidgetItem({ui::toQString(r.title), ui::toQString(r.file)});
            item->setIcon(0, picture);
            items << item;
        }
        {
            const QSignalBlocker quiet(list);  // adding rows chooses none
            list->addTopLevelItems(items);
            list->setEnabled(true);
        }
        // The row of the last chosen article becomes current (and so shows its article); a row
        // beyond the list or below 0 leaves none current.
        QTreeWidgetItem* item = row >= 0 ? list->topLevelItem(row) : nullptr;
        list->setCurrentItem(item);
        if (item) list->scrollToItem(item);
    });
}

void KnowledgeListWindow::openSelectedArticle() {
    QTreeWidgetItem* item = list_->currentItem();
    const int row = item ? list_->indexOfTopLevelItem(item) : -1;
    if (row < 0) return;
    const Text file = ui::fromQString(item->text(1));
    browser_->load(ui::addressUrl(knowledgeArticleAddress(folder_, file)));
    platform::writeProfileText(settingsPath_, section_, title_, platform::decimalText(row));
}

KnowledgeListWindow* openKnowledgeListWindow(QWidget* owner) {
    return openSingleWindow(openList(), [owner] { return new KnowledgeListWindow(owner); });
}

KnowledgeListWindow* openedKnowledgeListWindow() { return openList().data(); }

}  // namespace tavimere::frame
