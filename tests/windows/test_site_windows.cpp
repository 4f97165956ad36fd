// The page windows against the stand-in site (pages this test writes into a site root of its
// own): the openers of the main window's menus and toolbar, the page viewer's toolbar, the
// dictionary and its lookup, the knowledge list with its remembered row, the documents window
// and the contact window that outlives the main window.
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <memory>

#include "frame/ArticleList.h"
#include "frame/Globals.h"
#include "frame/SiteAddress.h"
#include "frame/windows/ContactWindow.h"
#include "frame/windows/DictionaryWindow.h"
#include "frame/windows/DocumentsWindow.h"
#include "frame/windows/KnowledgeListWindow.h"
#include "frame/windows/MainWindow.h"
#include "frame/windows/MainWindowMenus.h"
#include "frame/windows/PageViewerWindow.h"
#include "frame/windows/PageWindowParts.h"
#include "platform/Profile.h"
#include "support/MainWindowCase.h"
#include "support/PdfPrintDialog.h"
#include "support/QtTestMain.h"
#include "support/SiteProcess.h"
#include "support/TestHome.h"
#include "ui/Anchoring.h"
#include "ui/BrowserView.h"
#include "ui/Desktop.h"
#include "ui/Dialogs.h"
#include "ui/FormControls.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"

using namespace tavimere;
using frame::MainWindow;
using platform::gbk;
using platform::Text;
using ui::qs;

namespace {

std::string page(const char* titleUtf8, const char* bodyUtf8) {
    return gbk(std::string("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gbk\"><title>") +
               titleUtf8 + "</title></head><body><h1>" + titleUtf8 + "</h1>" + bodyUtf8 + "</body></html>");
}

// Waits until the view has finished a load of `url` (false after the time-out).
bool waitForPage(ui::BrowserView* view, const QString& url, int timeoutMs = 20000) {
    bool done = false;
    auto c = QObject::connect(view, &ui::BrowserView::loadFinished, view, [&](bool) {
        if (view->url().toString() == url) done = true;
    });
    const bool ok = tavimere::test::waitFor([&] { return done || (view->url().toString() == url && !view->isLoading()); },
                                    timeoutMs);
    QObject::disconnect(c);
    return ok;
}

void clickInPage(ui::BrowserView* view, const char* id) {
    bool done = false;
    view->runJavaScript(QStringLiteral("document.getElementById('%1').click()").arg(QLatin1String(id)),
                        [&](const QVariant&) { done = true; });
    if (!tavimere::test::waitFor([&] { return done; }, 10000)) qWarning("script did not run");
}

int buttonIndex(QToolBar* bar, const char* caption) {
    for (int i = 0; i < 10; ++i)
        if (frame::pageToolbarCaption(bar, i) == gbk(caption)) return i;
    return -1;
}

const frame::MenuRow& row(const char* parent, const char* caption) {
    const frame::MenuRow* r = frame::findMenuRow(parent, caption);
    if (!r) qFatal("no menu row %s", caption);
    return *r;
}

}  // namespace

class SiteWindowsTest : public QObject, test::MainWindowCase {
    Q_OBJECT

    std::string root_;
    std::unique_ptr<test::SiteProcess> site_;
    std::vector<ui::DesktopCall> desktop_;
    std::vector<Text> inputTitles_;
    Text inputAnswer_;

    QString at(const char* path) const { return QString::fromStdString(site_->address() + path); }
    bool siteSaw(const char* path) const {
        return QString::fromStdString(site_->log()).contains(QStringLiteral("GET /") + QString::fromUtf8(path) + " 200");
    }
    void write(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(root_ + path).parent_path());
        test::writeFileBytes(root_ + path, bytes);
    }
    void grab(QWidget* w, const char* name) {
        w->grab().save(QString::fromStdString(test::prepareTestHome() + name));
    }
    void closeOwnerless() {
        if (auto* c = frame::openedContactWindow()) delete c;
        if (auto* d = frame::openedDictionaryWindow()) delete d;
    }

private slots:
    void initTestCase() {
        root_ = test::prepareTestHome() + "site-windows/";
        const std::string p = "P20111229/";
        write(p + "page_gs/sslj.htm", page("三十六计", "<p><a id=\"more\" href=\"sslj2.htm\">第二计</a></p>"));
        write(p + "page_gs/sslj2.htm", page("第二计", "<p>第二页</p>"));
        write(p + "page_gs/zwzyjrjb.htm", page("中外重要节日简表", "<p>节日</p>"));
        write(p + "page_gs/doc888.htm", page("相关文档下载", "<p>下载</p>"));
        write(p + "wnl2/index.html", page("万年历", "<p>月历</p>"));
        write(p + "html3/3675.html", page("苏", "<p>苏 sū</p>"));
        write(p + "html3/1758.html", page("公", "<p>公 gōng</p>"));
        write(p + "html2/index.html", page("按拼音查字", "<p>a b c</p>"));
        write(p + "html/index.html", page("按部首查字", "<p>一 丨 丿</p>"));
        write(p + "doc/list.asp", page("公司常用文档", "<p><a href=\"../page_gs/doc888.htm\">相关文档下载</a></p>"));
        for (const frame::ArticleRow& r : frame::splitArticleList(frame::knowledgeArticleList()))
            write(p + "page_Gs/" + r.file, page(platform::toUtf8(r.title).c_str(), "<p>文章</p>"));
        // The site's request log lives outside the temporary folder that every case empties.
        const QByteArray tmp = qgetenv("TMPDIR");
        setenv("TMPDIR", root_.c_str(), 1);
        site_ = std::make_unique<test::SiteProcess>(root_);
        setenv("TMPDIR", tmp.constData(), 1);
        setenv(frame::kSiteAddressVariable, site_->address().c_str(), 1);
    }

    void init() {
        start(test::yesToQuestions);
        desktop_.clear();
        ui::setDesktopHook([this](const ui::DesktopCall& c) {
            desktop_.push_back(c);
            return true;
        });
        inputTitles_.clear();
        ui::setInputBoxHook([this](const Text& title) {
            inputTitles_.push_back(title);
            return inputAnswer_;
        });
        openWindow();
    }
    void cleanup() {
        closeOwnerless();
        finish();
        ui::setDesktopHook({});
        ui::setInputBoxHook({});
        ui::setPrintDialogHook({});
        tavimere::test::waitMs(50);  // windows closed with deleteLater go now
    }

    void viewerWithoutTitleKeepsItsDesignCaption() {
        frame::globals().browserPageTitle.clear();
        frame::globals().browserHomeUrl = frame::siteAddress("/page_gs/sslj.htm");
        frame::PageViewerWindow* viewer = frame::openPageViewerWindow(window.get());
        QCOMPARE(viewer->windowTitle(), qs("历史上的今天"));
        QCOMPARE(viewer->parentWidget(), static_cast<QWidget*>(window.get()));
        QVERIFY(viewer->isWindow());
        QVERIFY(viewer->windowState() & Qt::WindowMaximized);
        QVERIFY(ui::findAnchorRecord(viewer->browser()) > 0);
        QVERIFY(waitForPage(viewer->browser(), at("P20111229/page_gs/sslj.htm")));
        // The browser follows the window's size.
        QTRY_VERIFY(viewer->browser()->width() > 624);
        QVERIFY(viewer->findChild<QProgressBar*>(qs("进度条1")));
        QCOMPARE(viewer->toolbar()->objectName(), qs("工具条1"));
        QCOMPARE(frame::pageToolbarCaption(viewer->toolbar(), 0), gbk("返回首页"));
        QCOMPARE(frame::pageToolbarCaption(viewer->toolbar(), 4), gbk("关闭"));
        QCOMPARE(frame::pageToolbarCaption(viewer->toolbar(), 5), Text());
        grab(viewer, "page-viewer.png");
    }

    void menuRowsOpenTheirPages_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("path");
        QTest::newRow("更多下载") << qs("[&D]相关文档") << qs("更多下载...") << qs("相关文档下载") << "P20111229/page_gs/doc888.htm";
        QTest::newRow("三十六计") << qs("[&M]常识知识") << qs("三十六计") << qs("三十六计") << "P20111229/page_gs/sslj.htm";
        QTest::newRow("万年历") << qs("[&M]常识知识") << qs("万年历") << qs("万年历") << "P20111229/wnl2/index.html";
    }
    void menuRowsOpenTheirPages() {
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(QString, path);
        frame::runMenuRow(*window, row(menu.toUtf8().constData(), caption.toUtf8().constData()));
        frame::PageViewerWindow* viewer = frame::openedPageViewerWindow();
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), title);
        QVERIFY(waitForPage(viewer->browser(), at(path.toUtf8().constData())));
        QVERIFY(siteSaw(path.toUtf8().constData()));
    }

    void anOpenViewerKeepsItsPageAndHomeGoesToTheNewer() {
        frame::runMenuRow(*window, row("[&M]常识知识", "三十六计"));
        frame::PageViewerWindow* viewer = frame::openedPageViewerWindow();
        QVERIFY(waitForPage(viewer->browser(), at("P20111229/page_gs/sslj.htm")));
        frame::runMenuRow(*window, row("[&M]常识知识", "中外重要节日简表"));
        QCOMPARE(frame::openedPageViewerWindow(), viewer);
        tavimere::test::waitMs(300);
        QCOMPARE(viewer->windowTitle(), qs("三十六计"));
        QCOMPARE(viewer->browser()->url().toString(), at("P20111229/page_gs/sslj.htm"));
        viewer->handlePageViewerToolbar(buttonIndex(viewer->toolbar(), "返回首页"));
        QVERIFY(waitForPage(viewer->browser(), at("P20111229/page_gs/zwzyjrjb.htm")));
        QCOMPARE(viewer->windowTitle(), qs("三十六计"));
    }

    void viewerToolbarGoesBackForwardAndHome() {
        frame::runMenuRow(*window, row("[&M]常识知识", "三十六计"));
        frame::PageViewerWindow* viewer = frame::openedPageViewerWindow();
        ui::BrowserView* b = viewer->browser();
        QVERIFY(waitForPage(b, at("P20111229/page_gs/sslj.htm")));
        // Back with nothing behind does nothing.
        viewer->handlePageViewerToolbar(buttonIndex(viewer->toolbar(), "后退"));
        tavimere::test::waitMs(300);
        QCOMPARE(b->url().toString(), at("P20111229/page_gs/sslj.htm"));
        clickInPage(b, "more");
        QVERIFY(waitForPage(b, at("P20111229/page_gs/sslj2.htm")));
        viewer->handlePageViewerToolbar(buttonIndex(viewer->toolbar(), "返回首页"));
        QVERIFY(waitForPage(b, at("P20111229/page_gs/sslj.htm")));
        viewer->handlePageViewerToolbar(buttonIndex(viewer->toolbar(), "后退"));
        QVERIFY(waitForPage(b, at("P20111229/page_gs/sslj2.htm")));
        viewer->handlePageViewerToolbar(buttonIndex(viewer->toolbar(), "前进"));
        QVERIFY(waitForPage(b, at("P20111229/page_gs/sslj.htm")));
        // A caption without a command does nothing.
        viewer->toolbar()->actions().first()->setText(qs("开张吉日"));
        viewer->handlePageViewerToolbar(0);
        tavimere::test::waitMs(200);
        QCOMPARE(b->url().toString(), at("P20111229/page_gs/sslj.htm"));
        QVERIFY(viewer->isVisible());
    }

    void viewerPrintsThroughTheDialogAndCloses() {
        frame::runMenuRow(*window, row("[&M]常识知识", "三十六计"));
        QPointer<frame::PageViewerWindow> viewer = frame::openedPageViewerWindow();
        QVERIFY(waitForPage(viewer->browser(), at("P20111229/page_gs/sslj.htm")));
        const QString pdf = QString::fromStdString(test::prepareTestHome() + "viewer.pdf");
        int dialogs = 0;
        test::printDialogsToPdf(pdf, dialogs);
        viewer->handlePageViewerToolbar(buttonIndex(viewer->toolbar(), "打印本页"));
        QCOMPARE(dialogs, 1);
        QVERIFY(tavimere::test::waitFor([&] { return QFile(pdf).size() > 1000; }, 30000));
        viewer->handlePageViewerToolbar(buttonIndex(viewer->toolbar(), "关闭"));
        QTRY_VERIFY(viewer.isNull());
        QVERIFY(!frame::openedPageViewerWindow());
    }

    void viewerClosedWhileLoadingAndWithItsOwner() {
        test::LoopbackServer silent("");
        frame::globals().browserPageTitle = gbk("慢");
        frame::globals().browserHomeUrl = silent.address() + "slow.htm";
        QPointer<frame::PageViewerWindow> viewer = frame::openPageViewerWindow(window.get());
        QVERIFY(tavimere::test::waitFor([&] { return !silent.requests().empty(); }, 10000));
        viewer->close();
        QTRY_VERIFY(viewer.isNull());
        // Open again, then close the main window: the viewer goes with its owner.
        viewer = frame::openPageViewerWindow(window.get());
        window->close();
        window.reset();
        QTRY_VERIFY(viewer.isNull());
    }

    void dictionaryOpensOnTheCharacterOrTheIndex_data() {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("path");  // empty: no page
        QTest::addColumn<QString>("caption");
        QTest::newRow("苏") << qs("苏") << "P20111229/html3/3675.html" << qs("在线字典(收录20998个汉字,已包含全部常用字)");
        QTest::newRow("字") << qs("字") << QString() << qs("对不起,未找到此字 -- 字");
        QTest::newRow("three bytes") << qs("苏a") << QString() << qs("对不起,未找到此字 -- 苏a");
        QTest::newRow("none") << QString() << "P20111229/html2/" << qs("在线字典(收录20998个汉字,已包含全部常用字)");
    }
    void dictionaryOpensOnTheCharacterOrTheIndex() {
        QFETCH(QString, character);
        QFETCH(QString, path);
        QFETCH(QString, caption);
        frame::globals().dictionaryCharacter = ui::fromQString(character);
        frame::runMenuRow(*window, row(frame::kMainToolbar, "在线字典"));
        frame::DictionaryWindow* d = frame::openedDictionaryWindow();
        QVERIFY(d);
        QCOMPARE(d->parentWidget(), static_cast<QWidget*>(window.get()));
        QCOMPARE(d->windowTitle(), caption);
        QVERIFY(d->windowState() & Qt::WindowMaximized);
        if (path.isEmpty()) {
            tavimere::test::waitMs(500);
            QVERIFY(d->browser()->url().isEmpty());
        } else {
            QVERIFY(waitForPage(d->browser(), at(path.toUtf8().constData())));
            if (character == qs("苏")) grab(d, "dictionary.png");
        }
        // Opening again only brings it forward: the character set since changes nothing.
        frame::globals().dictionaryCharacter = gbk("公");
        frame::runMenuRow(*window, row(frame::kMainToolbar, "在线字典"));
        QCOMPARE(frame::openedDictionaryWindow(), d);
        QCOMPARE(d->windowTitle(), caption);
    }

    void dictionarySearchAndIndexes() {
        frame::globals().dictionaryCharacter.clear();
        frame::DictionaryWindow* d = frame::openDictionaryWindow(window.get());
        ui::BrowserView* b = d->browser();
        QVERIFY(waitForPage(b, at("P20111229/html2/")));
        const int search = buttonIndex(d->toolbar(), "汉字检索");
        QCOMPARE(search, 2);
        inputAnswer_ = gbk("公");
        d->handleDictionaryToolbar(search);
        QCOMPARE(inputTitles_, std::vector<Text>{gbk("请输入要查找的汉字")});
        QVERIFY(waitForPage(b, at("P20111229/html3/1758.html")));
        QVERIFY(siteSaw("P20111229/html3/1758.html"));
        // "A" has no line (the index has "e" and "Y"): the message, and the page stays.
        inputAnswer_ = "A";
        d->handleDictionaryToolbar(search);
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].text, gbk("对不起,未找到此字"));
        QCOMPARE(messages[0].title, gbk("信息："));
        QCOMPARE(messages[0].icon, ui::MessageIcon::Information);
        // Cancelled: nothing.
        inputAnswer_.clear();
        d->handleDictionaryToolbar(search);
        QCOMPARE(messages.size(), std::size_t{1});
        tavimere::test::waitMs(300);
        QCOMPARE(b->url().toString(), at("P20111229/html3/1758.html"));
        QCOMPARE(d->windowTitle(), qs("在线字典(收录20998个汉字,已包含全部常用字)"));
        d->handleDictionaryToolbar(buttonIndex(d->toolbar(), "按部首查字"));
        QVERIFY(waitForPage(b, at("P20111229/html/")));
        d->handleDictionaryToolbar(buttonIndex(d->toolbar(), "后退"));
        QVERIFY(waitForPage(b, at("P20111229/html3/1758.html")));
        d->handleDictionaryToolbar(buttonIndex(d->toolbar(), "前进"));
        QVERIFY(waitForPage(b, at("P20111229/html/")));
        d->handleDictionaryToolbar(buttonIndex(d->toolbar(), "按拼音查字"));
        QVERIFY(waitForPage(b, at("P20111229/html2/")));
        QPointer<frame::DictionaryWindow> alive = d;
        d->handleDictionaryToolbar(buttonIndex(d->toolbar(), "关闭"));
        QTRY_VERIFY(alive.isNull());
    }

    void dictionaryFromALinkOutlivesTheMainWindow() {
        frame::globals().dictionaryCharacter = gbk("苏");
        QPointer<frame::DictionaryWindow> d = frame::openDictionaryWindow(nullptr);
        QVERIFY(!d->parentWidget());
        QVERIFY(waitForPage(d->browser(), at("P20111229/html3/3675.html")));
        window->close();
        window.reset();
        tavimere::test::waitMs(100);
        QVERIFY(d);
        QVERIFY(d->isVisible());
    }

    void knowledgeListFirstOpeningAndRememberedRow() {
        const auto articles = frame::splitArticleList(frame::knowledgeArticleList());
        frame::runMenuRow(*window, row("[&D]相关文档", "公司取名文章大全"));
        frame::KnowledgeListWindow* k = frame::openedKnowledgeListWindow();
        QVERIFY(k);
        QCOMPARE(k->windowTitle(), qs("取名知识"));
        QCOMPARE(k->parentWidget(), static_cast<QWidget*>(window.get()));
        QTRY_VERIFY(!k->filling());
        QTRY_COMPARE(k->list()->topLevelItemCount(), static_cast<int>(articles.size()));
        QVERIFY(k->list()->isEnabled());
        QCOMPARE(k->list()->headerItem()->text(0), qs("文章标题(点击查看)"));
        QVERIFY(k->list()->isColumnHidden(1));
        QCOMPARE(k->list()->topLevelItem(0)->text(0), qs("重要取名知识(必看)"));
        QCOMPARE(k->list()->topLevelItem(0)->text(1), qs("xuzhi.htm"));
        QVERIFY(!k->list()->topLevelItem(0)->icon(0).isNull());
        // Row 0 is current and in view, and its article shows.
        QTRY_COMPARE(k->list()->indexOfTopLevelItem(k->list()->currentItem()), 0);
        QVERIFY(k->list()->viewport()->rect().intersects(k->list()->visualItemRect(k->list()->currentItem())));
        QVERIFY(waitForPage(k->browser(), at("P20111229/page_Gs/xuzhi.htm")));
        grab(k, "knowledge-list.png");
        // The user chooses row 2.
        k->list()->setCurrentItem(k->list()->topLevelItem(2));
        QVERIFY(waitForPage(k->browser(), at("P20111229/page_Gs/C20107MO5.htm")));
        const frame::GlobalState& g = frame::globals();
        QCOMPARE(platform::readProfileText(g.settingsIniPath, g.productName, gbk("取名知识"), ""), Text("2"));
        // Opening again while open: not filled again.
        frame::runMenuRow(*window, row("[&D]相关文档", "公司取名文章大全"));
        QCOMPARE(frame::openedKnowledgeListWindow(), k);
        QCOMPARE(k->list()->topLevelItemCount(), static_cast<int>(articles.size()));
        // Closed and opened again: row 2 is current once more.
        QPointer<frame::KnowledgeListWindow> gone = k;
        k->close();
        QTRY_VERIFY(gone.isNull());
        frame::runMenuRow(*window, row("[&D]相关文档", "公司取名文章大全"));
        k = frame::openedKnowledgeListWindow();
        QTRY_COMPARE(k->list()->indexOfTopLevelItem(k->list()->currentItem()), 2);
        QVERIFY(waitForPage(k->browser(), at("P20111229/page_Gs/C20107MO5.htm")));
    }

    void knowledgeListStoredRowOutsideTheList_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("beyond") << "99";
        QTest::newRow("negative") << "-1";
    }
    void knowledgeListStoredRowOutsideTheList() {
        QFETCH(QString, stored);
        const frame::GlobalState& g = frame::globals();
        platform::writeProfileText(g.settingsIniPath, g.productName, gbk("取名知识"), stored.toStdString());
        frame::KnowledgeListWindow* k = nullptr;
        frame::runMenuRow(*window, row("[&D]相关文档", "公司取名文章大全"));
        k = frame::openedKnowledgeListWindow();
        QTRY_VERIFY(!k->filling());
        QTRY_VERIFY(k->list()->topLevelItemCount() > 0);
        tavimere::test::waitMs(300);
        QVERIFY(!k->list()->currentItem());
        QVERIFY(k->browser()->url().isEmpty());
    }

    void documentsWindowShowsTheList() {
        frame::runMenuRow(*window, row(frame::kMainToolbar, "常用文档"));
        frame::DocumentsWindow* d = frame::openedDocumentsWindow();
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), qs("公司常用文档下载"));
        QCOMPARE(d->parentWidget(), static_cast<QWidget*>(window.get()));
        QVERIFY(d->windowState() & Qt::WindowMaximized);
        QVERIFY(waitForPage(d->browser(), at("P20111229/doc/list.asp")));
        // The header keeps its place and size; the browser stretches.
        QCOMPARE(d->header()->geometry(), QRect(-8, 0, 648, 45));
        QTRY_VERIFY(d->browser()->width() > 637);
        grab(d, "documents.png");
        frame::runMenuRow(*window, row(frame::kMainToolbar, "常用文档"));
        QCOMPARE(frame::openedDocumentsWindow(), d);
    }

    void contactWindowOutlivesTheMainWindow() {
        frame::runMenuRow(*window, row("[&H]帮助", "联系我们"));
        QPointer<frame::ContactWindow> c = frame::openedContactWindow();
        QVERIFY(c);
        QVERIFY(!c->parentWidget());
        QCOMPARE(c->windowTitle(), qs("联系我们"));
        QCOMPARE(c->homeAddressLabel()->text(), QString::fromStdString(site_->address()));
        QVERIFY(!c->hyperlink()->isVisible());
        grab(c, "contact.png");
        c->openHomePageFromContact();
        QCOMPARE(desktop_.size(), std::size_t{1});
        QCOMPARE(desktop_[0].url.toString(), QString::fromStdString(site_->address()));
        QCOMPARE(c->hyperlink()->text(), QString::fromStdString(site_->address()));

        // The message loop ends with the last visible window: the contact window keeps it going.
        auto visibleWindows = [] {
            QList<QWidget*> shown;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->isWindow()) shown << w;
            return shown;
        };
        window->close();
        window.reset();
        tavimere::test::waitMs(100);
        QVERIFY(c);
        QCOMPARE(visibleWindows(), QList<QWidget*>{c.data()});
        QTest::mouseClick(c->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(c.isNull());
        QVERIFY(visibleWindows().isEmpty());
    }

    // The real menu items and toolbar buttons (triggered as the user would) open their windows.
    void menuItemsAndButtonsOpenTheirWindows() {
        auto item = [this](const char* menuTitle, const char* caption) -> QAction* {
            for (QAction* top : window->menuBar()->actions()) {
                if (top->text() != qs(menuTitle) || !top->menu()) continue;
                for (QAction* a : top->menu()->actions())
                    if (a->text() == qs(caption)) return a;
            }
            return nullptr;
        };
        const struct {
            const char* menu;
            const char* caption;
            const char* path;
        } pages[] = {
            {"[&D]相关文档", "企业名称预先核准申请书", "P20111229/page_gs/doc1.htm"},
            {"[&D]相关文档", "企业名称预先核准通知书", "P20111229/page_gs/doc2.htm"},
            {"[&D]相关文档", "中华人民共和国公司法", "P20111229/page_gs/Gong_Si_Fa.htm"},
            {"[&M]常识知识", "常用多音字表", "P20111229/page_gs/cydyzb.htm"},
            {"[&M]常识知识", "二十四节气表", "P20111229/page_gs/essjqb.htm"},
            {"[&M]常识知识", "绕口令选集", "P20111229/page_gs/rklxj.htm"},
        };
        for (const auto& p : pages) {
            QAction* a = item(p.menu, p.caption);
            QVERIFY2(a, p.caption);
            a->trigger();
            frame::PageViewerWindow* viewer = frame::openedPageViewerWindow();
            QVERIFY(viewer);
            QCOMPARE(viewer->windowTitle(), qs(p.caption));
            QVERIFY(waitForPage(viewer->browser(), at(p.path)));
            // Closed again, so that the next item opens a fresh viewer with its own page.
            QPointer<frame::PageViewerWindow> gone = viewer;
            viewer->close();
            QTRY_VERIFY(gone.isNull());
        }
        item("[&D]相关文档", "公司取名文章大全")->trigger();
        QVERIFY(frame::openedKnowledgeListWindow());
        item("[&H]帮助", "联系我们")->trigger();
        QVERIFY(frame::openedContactWindow());
        auto click = [this](const char* caption) {
            for (QAction* a : window->mainToolbar()->actions())
                if (a->text() == qs(caption))
                    if (auto* b = qobject_cast<QToolButton*>(window->mainToolbar()->widgetForAction(a)))
                        QTest::mouseClick(b, Qt::LeftButton);
        };
        frame::globals().dictionaryCharacter.clear();
        click("在线字典");
        QVERIFY(frame::openedDictionaryWindow());
        QVERIFY(waitForPage(frame::openedDictionaryWindow()->browser(), at("P20111229/html2/")));
        click("常用文档");
        QVERIFY(frame::openedDocumentsWindow());
        item("[&P]其他功能", "商标在线查询")->trigger();
        item("[&H]帮助", "软件主页")->trigger();
        QCOMPARE(desktop_.size(), std::size_t{2});
    }

    // As in the program: the main window deletes itself on close and the message loop ends
    // with the last visible window, also with an owned page window open.
    void programLoopEndsWhenTheMainWindowClosesOverPageWindows() {
        // Runs the application's loop until it ends by itself (true) or 15 s pass (false).
        auto loopEnds = [] {
            bool timedOut = false;
            QTimer guard;
            guard.setSingleShot(true);
            QObject::connect(&guard, &QTimer::timeout, [&] {
                timedOut = true;
                QCoreApplication::quit();
            });
            guard.start(15000);
            QCoreApplication::exec();
            return !timedOut;
        };
        MainWindow* w = window.release();
        w->setAttribute(Qt::WA_DeleteOnClose);
        frame::runMenuRow(*w, row("[&M]常识知识", "三十六计"));
        QPointer<frame::PageViewerWindow> viewer = frame::openedPageViewerWindow();
        QVERIFY(waitForPage(viewer->browser(), at("P20111229/page_gs/sslj.htm")));
        QTimer::singleShot(0, w, [w] { w->close(); });
        QVERIFY(loopEnds());
        QTRY_VERIFY(viewer.isNull());

        // The contact window, without owner, keeps the loop going after the main window.
        openWindow();
        w = window.release();
        w->setAttribute(Qt::WA_DeleteOnClose);
        frame::runMenuRow(*w, row("[&H]帮助", "联系我们"));
        QPointer<frame::ContactWindow> contact = frame::openedContactWindow();
        QPointer<MainWindow> main = w;
        bool mainGoneWhileRunning = false;
        QTimer::singleShot(0, w, [w] { w->close(); });
        QTimer later;
        later.setSingleShot(true);
        QObject::connect(&later, &QTimer::timeout, [&] {
            mainGoneWhileRunning = main.isNull() && contact && contact->isVisible();
            if (contact) contact->closeContactWindow();
        });
        later.start(3000);
        QVERIFY(loopEnds());
        QVERIFY(mainGoneWhileRunning);
        QTRY_VERIFY(contact.isNull());
    }

    void defaultBrowserOpeners() {
        frame::runMenuRow(*window, row("[&P]其他功能", "商标在线查询"));
        frame::runMenuRow(*window, row("[&H]帮助", "软件主页"));
        QCOMPARE(desktop_.size(), std::size_t{2});
        QCOMPARE(desktop_[0].url.toString(), QString::fromStdString(site_->address() + "shangbiaochaxun/"));
        QCOMPARE(desktop_[1].url.toString(), QString::fromStdString(site_->address()));
    }

    void cleanupTestCase() {
        unsetenv(frame::kSiteAddressVariable);
        site_.reset();
    }
};

TAVIMERE_QTEST_MAIN(SiteWindowsTest)
#include "test_site_windows.moc"
