// "立即起名" with the generation data of the stand-in site: the data come over HTTP from a
// tavimere-site started for this test, and the list fills from its pools.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

#include "engine/generation/RunFrame.h"
#include "engine/generation/SmartModeTwo.h"
#include "frame/Globals.h"
#include "frame/StartupThread.h"
#include "frame/Threads.h"
#include "frame/windows/MainWindow.h"
#include "frame/windows/MainWindowRunView.h"
#include "support/MainWindowCase.h"
#include "support/QtTestMain.h"
#include "support/SiteProcess.h"
#include "support/TestHome.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"
#include "ui/ResultListModel.h"

using namespace tavimere;
using frame::MainWindow;
using platform::gbk;
using platform::Text;
using ui::qs;

// The cases share one site process, started before the first case and ended after the last, while
// the window is made anew for each case. A case opens the window with empty limit boxes, presses
// the button, waits for runFinished and then compares every row with the pools held in the
// globals.
class GenerationSiteTest : public QObject, test::MainWindowCase {
    Q_OBJECT

    std::unique_ptr<test::SiteProcess> site;

    // The worker's end is not enough: the button must also be enabled and carry its resting text
    // again, which happens once the window has been restored.
    bool runFinished() const {
        return !frame::threadRunning(frame::globals().generatorThreadHandle) &&
               window->generateButton()->isEnabled() && window->generateButton()->text() == qs("立即起名");
    }
    // Opens the window and stores the site's generation data, as the start-up thread does.
    MainWindow* openWithSiteData() {
        openWindow();
        fillInForm();
        // A character fixed in a limit box need not come from the pool, so the comparison with the
        // pools needs these boxes empty.
        for (int p = 1; p <= 4; ++p) window->limitBox(p)->clear();
        return window.get();
    }
    // Compares whole units at whole-unit offsets, so the second byte of one character joined to
    // the first byte of the next is no match. A leftover shorter than a unit fails, and an empty
    // body passes, which is why the callers check the size first.
    static bool unitsIn(const Text& body, const Text& pool, std::size_t unit) {
        for (std::size_t i = 0; i < body.size(); i += unit) {
            bool found = false;
            for (std::size_t j = 0; j + unit <= pool.size() && !found; j += unit)
                found = pool.compare(j, unit, body, i, unit) == 0;
            if (!found) return false;
        }
        return true;
    }

private slots:
    void initTestCase() {
        // A skip in initTestCase skips the cases of the whole class, so none of them runs without
        // a site.
        if (qEnvironmentVariableIsEmpty("TAVIMERE_SITE_PROGRAM"))
            QSKIP("the stand-in site is not built (cpp-httplib missing)");
        site = std::make_unique<test::SiteProcess>();
        qputenv("TAVIMERE_SITE", QByteArray::fromStdString(site->address()));
    }
    void cleanupTestCase() { site.reset(); }
    void init() {
        start([](const ui::MessageRecord&) { return ui::MessageAnswer::Yes; });
    }
    void cleanup() { finish(); }

    void smartModeOneFromTheSitesPools() {
        MainWindow* w = openWithSiteData();
        const Text pool = frame::globals().twoCharNamePool.value();
        QVERIFY(pool.size() > 100);
        const int draws = platform::readCount(frame::globals().namesPerRunText.value());
        QVERIFY(draws > 0);
        QTest::mouseClick(w->generateButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(runFinished(), 30000);
        QVERIFY(model()->rowCount() > 0);
        // Draws that repeat an earlier name add no row, so the number of draws is an upper bound.
        QVERIFY(model()->rowCount() <= draws);
        for (int r = 0; r < model()->rowCount(); ++r) {
            const Text body = model()->cellText(r, 7);
            // Two characters of two GBK bytes each.
            QCOMPARE(body.size(), std::size_t(4));
            QVERIFY(unitsIn(body, pool, 2));
            QCOMPARE(model()->cellText(r, 0), platform::decimalText(r + 1));
        }
        QCOMPARE(w->statusText(), ui::toQString(engine::closingHint()));
        QVERIFY(messages.empty());
    }

    void smartModeTwoFromTheSitesWords() {
        MainWindow* w = openWithSiteData();
        w->selectSmartModeTwoTab();
        w->nameLengthList()->setCurrentIndex(1);
        const Text words = frame::globals().wordPool.value();
        QVERIFY(words.size() >= 4);
        QTest::mouseClick(w->generateButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(runFinished(), 30000);
        // This mode draws 1700 fewer names than the text says: 2000 leaves 300. A text of 1500
        // would give -200, and then the list must stay empty.
        const int draws = platform::readCount(frame::globals().namesPerRunText.value()) - 1700;
        QVERIFY(model()->rowCount() > 0 || draws < 1);
        QVERIFY(model()->rowCount() <= std::max(draws, 0));
        for (int r = 0; r < model()->rowCount(); ++r) {
            const Text body = model()->cellText(r, 7);
            QCOMPARE(body.size(), std::size_t(6));
            // Three characters are six bytes: bytes 0 and 1 are a leading character, bytes 2 to 5
            // one two-character word, hence the unit of 4.
            QVERIFY(unitsIn(body.substr(0, 2), engine::leadingCharacters(), 2));
            QVERIFY(unitsIn(body.substr(2), words, 4));
        }
    }
};

TAVIMERE_QTEST_MAIN(GenerationSiteTest)
#include "test_generation_site.moc"
