// The update offer in the main window: "软件升级" by hand (the question over the minimised
// window, No back to normal placement, Yes to the hand-over and the end timer, the "up to
// date" box), and the automatic offer of the start-up thread reaching the window.
#include <QAction>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <unistd.h>

#include "SiteProcess.h"
#include "frame/Globals.h"
#include "frame/Threads.h"
#include "frame/SiteAddress.h"
#include "frame/UpdateCheck.h"
#include "frame/windows/MainWindow.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/Programs.h"
#include "support/EventWait.h"
#include "support/MainWindowCase.h"
#include "ui/Gbk.h"

namespace fs = std::filesystem;
using namespace tavimere;
using namespace tavimere::frame;
using platform::gbk;

class UpdateOfferTest : public QObject {
    Q_OBJECT

    test::MainWindowCase c;
    // Read by the message hook at the moment a Yes/No question is raised. Boxes with other buttons
    // get Ok whatever this holds.
    ui::MessageAnswer answer = ui::MessageAnswer::No;
    std::vector<int> placementsAtQuestion;
    std::vector<std::string> started;

    void triggerUpdateMenu() {
        // findChild matches the object name, so the action has to carry its Chinese menu text as
        // that name too.
        QAction* item = c.window->findChild<QAction*>(ui::qs("软件升级"));
        QVERIFY(item);
        item->trigger();
    }
    // A site of the test's own whose update information names 22.8 and the forced list; the
    // program is pointed at it.
    static std::unique_ptr<test::SiteProcess> siteAnnouncing22_8(const char* forcedList) {
        const fs::path root = fs::path(test::prepareTestHome()) / "tmp" / "offer-root";
        // Two tests share this folder, so the earlier site's files are removed before the new
        // forced list is written.
        fs::remove_all(root);
        fs::create_directories(root / "ver");
        test::writeFileBytes((root / "ver" / "yelto.txt").string(),
                             gbk("[Tavimere]\r\n最新版本号=22.8\r\n最新版下载地址=http://127.0.0.1:9/ver/release/tavimere\r\n"
                                 "强制升级的版本号=") + forcedList + "\r\n");
        auto site = std::make_unique<test::SiteProcess>(root.string());
        // Call this before openWindow, so the start-up thread finds the address already set. The
        // caller keeps the returned pointer for the length of its test.
        qputenv(kSiteAddressVariable, site->address().c_str());
        return site;
    }
    void storeVersions(const char* latest) {
        globals().latestVersion.publish(latest);
        globals().latestVersionUrl.publish("http://127.0.0.1:9/ver/release/tavimere");
    }

private slots:
    void init() {
        answer = ui::MessageAnswer::No;
        placementsAtQuestion.clear();
        started.clear();
        c.start([this](const ui::MessageRecord& m) {
            if (c.window) placementsAtQuestion.push_back(c.window->placement());
            return m.buttons == ui::MessageButtons::YesNo ? answer : ui::MessageAnswer::Ok;
        });
        platform::setProgramStartHook([this](const platform::ProgramStart& s) {
            started.push_back(s.program);
            return true;
        });
    }
    void cleanup() {
        if (c.window) {
            c.window->endTimer()->stop();
            c.window->updaterWaitTimer()->stop();
        }
        c.finish();
        platform::setProgramStartHook({});
        qunsetenv(kSiteAddressVariable);
    }

    void byHandNoRestoresTheNormalPlacement() {
        MainWindow* w = c.openWindow();
        QCOMPARE(w->placement(), 3);  // a first start opens maximised
        storeVersions("22.8");
        triggerUpdateMenu();
        QCOMPARE(c.messages.size(), std::size_t(1));
        const ui::MessageRecord& m = c.messages[0];
        QCOMPARE(ui::toQString(m.title), ui::qs("升级提示"));
        QCOMPARE(ui::toQString(m.text),
                 ui::qs("网上最新的版本号为:V22.8\r\n您正使用的版本号为:V22.7\r\n\r\n是否更新?"));
        QVERIFY(m.icon == ui::MessageIcon::None);
        QVERIFY(m.buttons == ui::MessageButtons::YesNo);
        QCOMPARE(placementsAtQuestion, std::vector<int>{2});  // minimised while asked
        QCOMPARE(w->placement(), 0);                          // normal, not maximised again
        QVERIFY(started.empty());
        // After No, neither a program start nor an instruction file may remain. Yes is what writes
        // the address into that file.
        QVERIFY(!fs::exists(platform::nativePath(updaterInstructionFile())));
        QVERIFY(w->isVisible());
        QVERIFY(!w->endTimer()->isActive());
    }

    // What the updater leaves for this process, as it writes it.
    static void leaveVerdict(int code) {
        QVERIFY(platform::writeProfileText(updaterInstructionFile(), gbk("软件升级"), gbk("升级结果"),
                                           std::to_string(::getpid()) + ":" + std::to_string(code)));
    }

    // Yes: the updater is started and the program goes on while it works; only its verdict
    // "installed" ends the program, after the form has been saved.
    void byHandYesWaitsForTheInstallThenSavesAndEnds() {
        MainWindow* w = c.openWindow();
        storeVersions("22.8");
        answer = ui::MessageAnswer::Yes;
        triggerUpdateMenu();
        QCOMPARE(started, std::vector<std::string>{platform::nativePath(updaterProgramFile())});
        QCOMPARE(platform::readProfileText(updaterInstructionFile(), gbk("软件升级"), gbk("远程文件"), ""),
                 std::string("http://127.0.0.1:9/ver/release/tavimere"));
        // Back as it was (maximised) while the updater works, saying so.
        QCOMPARE(placementsAtQuestion, std::vector<int>{2});
        QCOMPARE(w->placement(), 3);
        QVERIFY(w->isVisible());
        QCOMPARE(w->statusText(), ui::toQString(updateUnderWayText()));
        QVERIFY(w->updaterWaitTimer()->isActive());
        tavimere::test::waitMs(600);
        QVERIFY(w->isVisible());
        QVERIFY(!w->endTimer()->isActive());
        // "软件升级" again meanwhile starts no second updater; it says what is under way.
        triggerUpdateMenu();
        QCOMPARE(started.size(), std::size_t(1));
        QCOMPARE(c.messages.size(), std::size_t(2));
        QCOMPARE(c.messages[1].text, updateUnderWayText());
        // The user goes on typing; then the release is in place.
        w->suffixBox()->setText(ui::qs("贸易有限公司"));
        leaveVerdict(0);
        QVERIFY(tavimere::test::waitFor([w] { return !w->isVisible(); }, 5000));
        QVERIFY(w->endTimer()->isActive());
        QCOMPARE(w->endTimer()->interval(), 1000);
        w->endTimer()->stop();  // the test goes on instead of the program ending
        QCOMPARE(platform::readProfileText(globals().settingsIniPath, gbk("Tavimere"), gbk("类别名"), ""),
                 gbk("贸易有限公司"));
        QVERIFY(!w->updaterWaitTimer()->isActive());
        QCOMPARE(c.messages.size(), std::size_t(2));  // nothing after the install
    }

    // Any other verdict: told once, the version remembered, the program goes on; the next
    // start's automatic offer of that version hands nothing over.
    void aFailedUpdateIsToldOnceAndNotHandedOverAgain_data() {
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("reason");
        QTest::addRow("download failed") << 2 << ui::qs("新版本没能下载下来");
        QTest::addRow("release refused") << 3 << ui::qs("没有通过校验");
        QTest::addRow("not replaced") << 4 << ui::qs("新版本没能安装");
    }
    void aFailedUpdateIsToldOnceAndNotHandedOverAgain() {
        QFETCH(int, verdict);
        QFETCH(QString, reason);
        auto site = siteAnnouncing22_8("/22.6/22.7/");
        MainWindow* w = c.openWindow();
        QVERIFY(tavimere::test::waitFor([w] { return w->updaterWaitTimer()->isActive(); }, 10000));
        QCOMPARE(started.size(), std::size_t(1));
        const QString modeText = w->statusText();
        leaveVerdict(verdict);
        QVERIFY(tavimere::test::waitFor([this] { return !c.messages.empty(); }, 5000));
        tavimere::test::waitMs(600);
        QCOMPARE(c.messages.size(), std::size_t(1));
        const ui::MessageRecord& m = c.messages[0];
        QCOMPARE(ui::toQString(m.title), ui::qs("升级提示"));
        QCOMPARE(m.text, updateFailedText("22.8", verdict));
        QVERIFY2(ui::toQString(m.text).contains(reason), qPrintable(ui::toQString(m.text)));
        QVERIFY(ui::toQString(m.text).contains(ui::qs("V22.8")));
        QVERIFY(m.icon == ui::MessageIcon::Information);
        QVERIFY(w->isVisible());
        QVERIFY(!w->endTimer()->isActive());
        QVERIFY(!w->updaterWaitTimer()->isActive());
        QVERIFY(w->statusText() != ui::toQString(updateUnderWayText()));
        QCOMPARE(failedUpdateVersion(), std::string("22.8"));

        // The next start: the same forced information, nothing handed over, nothing said.
        c.window.reset();
        stopAllThreads();
        c.messages.clear();
        started.clear();
        MainWindow* again = c.openWindow();
        tavimere::test::waitMs(600);
        QVERIFY(started.empty());
        QVERIFY(c.messages.empty());
        QVERIFY(again->isVisible());
        QVERIFY(!again->updaterWaitTimer()->isActive());
    }

    void byHandUpToDateSaysSo_data() {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("text");
        const QString upToDate = ui::qs("您的版本是最新的!");
        QTest::addRow("equal") << "22.7" << upToDate;
        // The version counts as a decimal number: 22.10 is 22.1, which is less than 22.7, so no
        // update is offered although 10 is greater than 7.
        QTest::addRow("22.10 is below 22.7") << "22.10" << upToDate;
        // Nothing arrived at start: the check could not be made, and the box says so.
        QTest::addRow("no information (no network)")
            << "" << ui::qs("未能取得最新版本的信息,请检查网络连接后重新打开软件再试。");
    }
    void byHandUpToDateSaysSo() {
        QFETCH(QString, latest);
        QFETCH(QString, text);
        MainWindow* w = c.openWindow();
        storeVersions(latest.toUtf8().constData());
        triggerUpdateMenu();
        QCOMPARE(c.messages.size(), std::size_t(1));
        QCOMPARE(ui::toQString(c.messages[0].title), ui::qs("检测结果"));
        QCOMPARE(ui::toQString(c.messages[0].text), text);
        QVERIFY(c.messages[0].icon == ui::MessageIcon::Information);
        // The hook also records the placement for this Ok box. A single 3 shows that the window
        // stayed maximised while the result was on screen.
        QCOMPARE(placementsAtQuestion, std::vector<int>{3});  // nothing minimised
        QCOMPARE(w->placement(), 3);
        QVERIFY(started.empty());
    }

    // The automatic offer: the start-up thread asks through the window thread.
    void theStartupThreadOffersANewerRelease() {
        auto site = siteAnnouncing22_8("/22.5/22.6/");
        MainWindow* w = c.openWindow();
        QVERIFY(tavimere::test::waitFor([this] { return !c.messages.empty(); }, 10000));
        QVERIFY(tavimere::test::waitFor([w] { return w->placement() == 0; }, 5000));
        QCOMPARE(ui::toQString(c.messages[0].title), ui::qs("升级提示"));
        QCOMPARE(placementsAtQuestion, std::vector<int>{2});
        QVERIFY(started.empty());
        QVERIFY(w->isVisible());
    }

    // Forced: no question; the updater is started and the program waits for it, visible.
    void theStartupThreadHandsOverAForcedUpdateWithoutAsking() {
        auto site = siteAnnouncing22_8("/22.6/22.7/");
        MainWindow* w = c.openWindow();
        QVERIFY(tavimere::test::waitFor([w] { return w->updaterWaitTimer()->isActive(); }, 10000));
        QVERIFY(c.messages.empty());
        QCOMPARE(started.size(), std::size_t(1));
        QVERIFY(w->isVisible());
        QCOMPARE(w->placement(), 3);
        QVERIFY(!w->endTimer()->isActive());
        leaveVerdict(0);
        QVERIFY(tavimere::test::waitFor([w] { return !w->isVisible(); }, 5000));
        QVERIFY(w->endTimer()->isActive());
        w->endTimer()->stop();
    }
};

TAVIMERE_QTEST_MAIN(UpdateOfferTest)
#include "test_update_offer.moc"
