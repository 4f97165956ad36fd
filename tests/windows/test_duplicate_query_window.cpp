// DuplicateQueryWindow offscreen: its design, the query box taken from duplicateQueryText, the
// double click that empties it, queries against the stand-in site with a small registry of its
// own, the three-second pause, a site that is down, and a window closed while a query waits.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "SiteProcess.h"
#include "TestHome.h"
#include "frame/Globals.h"
#include "frame/windows/MainWindowMenus.h"
#include "support/MainWindowCase.h"
#include "frame/Threads.h"
#include "support/QtTestMain.h"
#include "tools/DuplicateQuery.h"
#include "tools/windows/DuplicateQueryWindow.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"

using namespace tavimere;
using platform::gbk;
using platform::Text;
using tools::DuplicateQueryWindow;
using ui::qs;

class DuplicateQueryWindowTest : public QObject {
    Q_OBJECT

    std::vector<ui::MessageRecord> messages_;
    QPointer<DuplicateQueryWindow> window_;
    std::unique_ptr<test::SiteProcess> site_;
    Text poolName_;

    DuplicateQueryWindow* open() {
        window_ = tools::openDuplicateQueryWindow(nullptr);
        if (!QTest::qWaitForWindowExposed(window_)) qWarning("window not exposed");
        return window_;
    }
    static Text resultOf(DuplicateQueryWindow* w) {
        return platform::replaceAll(ui::fromQString(w->resultBox()->toPlainText()), "\n", "\r\n");
    }
    // Presses "查询" and waits until the query thread has given the button back.
    static bool queryAndWait(DuplicateQueryWindow* w, const QString& text) {
        w->queryBox()->setText(text);
        QTest::mouseClick(w->queryButton(), Qt::LeftButton);
        return tavimere::test::waitFor([w] { return w->queryButton()->isEnabled() && w->windowTitle() == qs("公司重名查询"); },
                               20000);
    }
    static void endPause(DuplicateQueryWindow* w) { w->endDuplicateQueryPause(); }
    static void useSite(const std::string& address) { qputenv("TAVIMERE_SITE", QByteArray::fromStdString(address)); }
    int listRequests() const {
        const std::string log = site_->log();
        int n = 0;
        for (std::size_t at = log.find("companyname_gs/list.asp"); at != std::string::npos;
             at = log.find("companyname_gs/list.asp", at + 1))
            ++n;
        return n;
    }
    // The site writes a request's log line after its reply has gone out, so a line may come a
    // moment after the window shows the reply: the count once it has stayed put for 300 ms.
    int settledRequests() const {
        int n = listRequests();
        for (int quiet = 0; quiet < 300; quiet += 20) {
            tavimere::test::waitMs(20);
            const int now = listRequests();
            if (now != n) {
                n = now;
                quiet = 0;
            }
        }
        return n;
    }

private slots:
    void initTestCase() {
        const std::string file = test::prepareTestHome() + "tmp/duplicate-window-registry.sqlite";
        std::filesystem::remove(file);
        QVERIFY(test::SiteProcess::buildRegistry(file, 5000));
        site_ = std::make_unique<test::SiteProcess>(test::SiteProcess::defaultRoot(),
                                                    std::vector<std::string>{"--registry", file});
        poolName_ = test::readFileBytes(test::SiteProcess::defaultRoot() + "/P20111229/startdata/twochar.txt").substr(0, 4);
    }
    void cleanupTestCase() { site_.reset(); }
    void init() {
        frame::initializeGlobals();
        frame::globals().sitePath = gbk("P20111229");
        useSite(site_->address());
        messages_.clear();
        ui::setMessageHook([this](const ui::MessageRecord& m) {
            messages_.push_back(m);
            return ui::MessageAnswer::Ok;
        });
    }
    void cleanup() {
        if (window_) {
            window_->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(window_.isNull());
        QCOMPARE(frame::globals().duplicateQueryPaused, 0);
        ui::setMessageHook({});
        qunsetenv("TAVIMERE_SITE");
    }

    void designTextsAndControls() {
        auto* w = open();
        QCOMPARE(w->windowTitle(), qs("公司重名查询"));
        QCOMPARE(w->findChild<QLabel*>(qs("透明标签2"))->text(),
                 qs("软件将从全国100万公司名称中进行重名查询 (公司法规定同一省市内同行业不得重名)"));
        QCOMPARE(w->findChild<QLabel*>(qs("透明标签1"))->text(), qs("请输入要查询的公司主体名称 (比如“朔棠”)"));
        QCOMPARE(w->queryBox()->geometry(), QRect(379, 53, 174, 24));
        QCOMPARE(w->queryButton()->text(), qs("查询"));
        QCOMPARE(w->queryButton()->geometry(), QRect(566, 53, 72, 24));
        QCOMPARE(resultOf(w), DuplicateQueryWindow::designResultText());
        QVERIFY(resultOf(w).rfind(gbk("相关提示:\r\n\r\n（1）"), 0) == 0);
        QCOMPARE(w->resultBox()->palette().color(QPalette::Text), QColor(128, 128, 128));
        QVERIFY(!w->pauseTimer()->isActive());
        QVERIFY(w->queryBox()->text().isEmpty());
    }

    void theQueryBoxTakesTheRequestAndTheFocus() {
        frame::globals().duplicateQueryText = gbk("朔棠");
        auto* w = open();
        QCOMPARE(w->queryBox()->text(), qs("朔棠"));
        QTRY_VERIFY(w->queryBox()->hasFocus());
        QCOMPARE(listRequests(), 0);  // nothing is sent before "查询"
        // Opening again brings the window forward without a new request.
        frame::globals().duplicateQueryText = gbk("岚禾");
        QCOMPARE(tools::openDuplicateQueryWindow(nullptr), w);
        QCOMPARE(w->queryBox()->text(), qs("朔棠"));
    }

    void aDoubleClickEmptiesTheQueryBox() {
        auto* w = open();
        w->queryBox()->setText(qs("朔棠"));
        QTest::mouseDClick(w->queryBox(), Qt::LeftButton);
        QVERIFY(w->queryBox()->text().isEmpty());
    }

    void aHitShowsOneCompanyALineInBlack() {
        auto* w = open();
        const int before = settledRequests();
        QVERIFY(queryAndWait(w, ui::toQString(poolName_)));
        const Text result = resultOf(w);
        QVERIFY(result != gbk("未查到重名"));
        const auto lines = platform::splitText(result, "\r\n");
        QVERIFY(!lines.empty());
        QVERIFY(lines.size() <= 100);
        for (const Text& line : lines) QVERIFY2(line.find(poolName_) != Text::npos, platform::toUtf8(line).c_str());
        QCOMPARE(w->resultBox()->palette().color(QPalette::Text), QColor(Qt::black));
        QTRY_COMPARE_WITH_TIMEOUT(listRequests(), before + 1, 5000);
        QVERIFY(messages_.empty());
        QVERIFY(w->pauseTimer()->isActive());
        QCOMPARE(frame::globals().duplicateQueryPaused, 1);
    }

    void noHitShowsNoDuplicate() {
        auto* w = open();
        QVERIFY(queryAndWait(w, qs("龘龘龘")));
        QCOMPARE(resultOf(w), gbk("未查到重名"));
    }

    void theKeyIsStrippedAndItsBlankEncoded() {
        auto* w = open();
        QVERIFY(queryAndWait(w, qs("朔棠 Ltd.2")));
        QCOMPARE(w->queryBox()->text(), qs("朔棠 "));
        QCOMPARE(resultOf(w), gbk("未查到重名"));
        QVERIFY2(site_->log().find("/P20111229/companyname_gs/list.asp?key=%CB%B7%CC%C4%20 200") != std::string::npos,
                 site_->log().c_str());
    }

    void onlyDigitsSendNothingAndASecondClickWithinThreeSecondsIsRefused() {
        auto* w = open();
        const int before = settledRequests();
        QVERIFY(queryAndWait(w, qs("2026")));
        QVERIFY(w->queryBox()->text().isEmpty());
        QCOMPARE(resultOf(w), DuplicateQueryWindow::designResultText());  // untouched
        QCOMPARE(settledRequests(), before);
        // The button is back at once, but the pause still runs.
        QVERIFY(w->queryButton()->isEnabled());
        w->queryBox()->setText(ui::toQString(poolName_));
        QTest::mouseClick(w->queryButton(), Qt::LeftButton);
        QCOMPARE(messages_.size(), std::size_t(1));
        QCOMPARE(messages_[0].text, gbk("两次查询间隔不能少于3秒钟,请稍后重试"));
        QCOMPARE(messages_[0].title, gbk("提示"));
        QCOMPARE(messages_[0].icon, ui::MessageIcon::Question);
        QVERIFY(w->queryButton()->isEnabled());
        QCOMPARE(w->queryBox()->text(), ui::toQString(poolName_));
        // Three seconds later the timer ends the pause and the query goes out.
        QTRY_COMPARE_WITH_TIMEOUT(frame::globals().duplicateQueryPaused, 0, 5000);
        QVERIFY(!w->pauseTimer()->isActive());
        QVERIFY(queryAndWait(w, ui::toQString(poolName_)));
        QCOMPARE(messages_.size(), std::size_t(1));
        QTRY_COMPARE_WITH_TIMEOUT(listRequests(), before + 1, 5000);
    }

    void aSiteThatIsDownShowsNoDuplicate() {
        useSite("http://127.0.0.1:" + std::to_string(test::unusedLoopbackPort()) + "/");
        auto* w = open();
        QVERIFY(queryAndWait(w, qs("朔棠")));
        QCOMPARE(resultOf(w), gbk("未查到重名"));
        QVERIFY(messages_.empty());
    }

    void closingDuringASilentQueryDropsTheReply() {
        test::LoopbackServer silent("");
        useSite(silent.address());
        auto* w = open();
        w->queryBox()->setText(qs("朔棠"));
        QTest::mouseClick(w->queryButton(), Qt::LeftButton);
        QVERIFY(!w->queryButton()->isEnabled());
        QTRY_COMPARE(w->windowTitle(), qs("查询中,请稍等..."));
        QVERIFY(silent.waitForConnections(1));
        QElapsedTimer closing;
        closing.start();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window_.isNull());
        QVERIFY(closing.elapsed() < 1000);  // the window does not wait for its query
        QCOMPARE(frame::globals().duplicateQueryPaused, 0);
        // The query gives up and ends; nothing of the closed window is written.
        tavimere::test::waitMs(300);
        frame::stopAllThreads();
    }

    void theToolbarOpensWithAnEmptyQueryBox() {
        test::MainWindowCase main;
        main.start(test::yesToQuestions);
        frame::MainWindow* w = main.openWindow();
        frame::globals().sitePath = gbk("P20111229");
        frame::globals().duplicateQueryText = gbk("朔棠");  // left by an earlier pop-up
        frame::runMenuRow(*w, *frame::findMenuRow(frame::kMainToolbar, "重名查询"));
        window_ = tools::openedDuplicateQueryWindow();
        QVERIFY(window_);
        QCOMPARE(window_->parentWidget(), static_cast<QWidget*>(w));
        QCOMPARE(window_->windowModality(), Qt::NonModal);
        QVERIFY(window_->queryBox()->text().isEmpty());
        QVERIFY(frame::globals().duplicateQueryText.empty());
        main.finish();
        QVERIFY(window_.isNull());
        frame::initializeGlobals();
    }

    void grab() {
        auto* w = open();
        QVERIFY(queryAndWait(w, ui::toQString(poolName_)));
        const QString path = QString::fromLocal8Bit(qgetenv("TMPDIR")) + "/duplicate-query-window.png";
        QVERIFY(w->grab().save(path));
        w->endDuplicateQueryPause();
    }

    void grabDesign() {
        auto* w = open();
        w->queryBox()->setText(qs("朔棠"));
        const QString path = QString::fromLocal8Bit(qgetenv("TMPDIR")) + "/duplicate-query-window-design.png";
        QVERIFY(w->grab().save(path));
    }
};

TAVIMERE_QTEST_MAIN(DuplicateQueryWindowTest)
#include "test_duplicate_query_window.moc"
