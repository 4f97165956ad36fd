// "立即起名" on the main window: the list fills in batches while the run is under way, the
// window is restored at the end, and closing the window stops a run at any point.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <chrono>
#include <memory>

#include "engine/generation/RunFrame.h"
#include "frame/Globals.h"
#include "frame/Threads.h"
#include "frame/windows/MainWindow.h"
#include "frame/windows/MainWindowRunView.h"
#include "support/MainWindowCase.h"
#include "support/QtTestMain.h"
#include "support/TestHome.h"
#include "ui/FormControls.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"
#include "ui/ResultListModel.h"

using namespace tavimere;
using frame::MainWindow;
using platform::gbk;
using ui::qs;

namespace {

// A large pool of GB2312 characters, so that long runs rarely meet a duplicate.
platform::Text largePool(int characters) {
    platform::Text pool;
    for (int i = 0; i < characters; ++i) {
        // Trail bytes run from A1 to FE, 94 to a lead byte: i = 93 gives B0 FE, i = 94 gives B1
        // A1, and i = 2999 gives CF F6. No character occurs twice.
        pool += static_cast<char>(0xB0 + i / 94);
        pool += static_cast<char>(0xA1 + i % 94);
    }
    return pool;
}

// Stands in for the data a site would deliver. It runs after openWindow, and the count is passed
// as text because the program keeps it as text.
void publishGenerationData(const char* namesPerRun) {
    auto& g = frame::globals();
    g.twoCharNamePool.publish(largePool(3000));
    g.characterPool.publish(largePool(3000));
    // Twelve two-character words laid end to end without separators, four GBK bytes to a word.
    g.wordPool.publish(gbk("东方华夏天宇星辰长城黄河泰山昆仑江南海岳春秋风雅"));
    g.namesPerRunText.publish(namesPerRun);
}

}  // namespace

// The cases run on the window's own thread while a worker generates names. Results, questions and
// the final restoring reach the window through its event loop, so a case must wait with the QTRY
// macros; a plain sleep would hold the run's calls back.
class GenerationWindowTest : public QObject, test::MainWindowCase {
    Q_OBJECT

    MainWindow* open(const char* namesPerRun) {
        openWindow();
        publishGenerationData(namesPerRun);
        fillInForm();
        return window.get();
    }
    // The same condition can hold before a press, so it tells something only after a click that
    // starts a run. While a run is under way the button is disabled and its text begins with "%".
    bool runFinished() const {
        return !frame::threadRunning(frame::globals().generatorThreadHandle) &&
               window->generateButton()->isEnabled() && window->generateButton()->text() == qs("立即起名");
    }

private slots:
    void init() { start(test::yesToQuestions); }
    void cleanup() { finish(); }

    void smartModeOneFillsTheListAndRestoresTheWindow() {
        MainWindow* w = open("2000");
        w->resize(900, 600);
        QTest::mouseClick(w->generateButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(runFinished(), 20000);
        QVERIFY(model()->rowCount() > 1900);  // 2000 draws of two of 3000 characters: few duplicates
        QCOMPARE(w->resultList()->model(), model());
        QCOMPARE(model()->cellText(0, 0), platform::Text("1"));
        QVERIFY(!model()->data(model()->index(0, 0), Qt::DecorationRole).value<QIcon>().isNull());
        const platform::Text name = model()->cellText(0, 1);
        // Column 1 is the prefix, the body from hidden column 7 and the suffix, joined without
        // separators.
        QCOMPARE(name, gbk("苏州") + model()->cellText(0, 7) + gbk("软件有限公司"));
        QVERIFY(w->resultList()->isEnabled());
        QVERIFY(!w->progressBar()->isVisible());
        QVERIFY(w->filterButton()->isVisible());
        QVERIFY(w->attributesButton()->isVisible());
        QVERIFY(!w->helpButton()->isVisible());
        QCOMPARE(w->statusText(), ui::toQString(engine::closingHint()));
        QVERIFY(!w->listPlaceholder()->isVisible());
        // Without an active window the application has no focus widget, and then the place of the
        // focus cannot be tested.
        QVERIFY(w->limitBox(1)->hasFocus() || !QApplication::focusWidget());
        // The finished run also leaves its bodies in the globals, one to a line with CR LF between
        // them, and their number must agree with the rows.
        const auto lines = platform::splitText(frame::globals().generatedNameBodies.value(), "\r\n");
        QCOMPARE(static_cast<int>(lines.size()), model()->rowCount());
        QVERIFY(messages.empty());
        w->grab().save(QString::fromStdString(test::binaryDir() + "/generation_window.png"));
    }

    void theListGrowsWhileItIsDisabled() {
        MainWindow* w = open("300000");
        // With the first box empty and three characters asked for, there are far more possible
        // bodies, so 300000 draws lose few to duplicates and the final check for 290000 rows
        // holds.
        w->limitBox(1)->clear();
        w->nameLengthList()->setCurrentIndex(1);
        QTest::mouseClick(w->generateButton(), Qt::LeftButton);
        QTRY_VERIFY(model()->rowCount() > 0);
        // The count is taken while the run is under way; a larger count later shows that rows
        // arrive in batches and not in one piece at the end.
        const int early = model()->rowCount();
        QVERIFY(!w->resultList()->isEnabled());
        QVERIFY(!w->generateButton()->isEnabled());
        QVERIFY(w->progressBar()->isVisible());
        QTRY_VERIFY(model()->rowCount() > early);
        QTRY_VERIFY(w->generateButton()->text().startsWith(qs("%")));
        w->grab().save(QString::fromStdString(test::binaryDir() + "/generation_window_running.png"));
        // A fast run may be over by now; in that case it is enough that the list has grown.
        QVERIFY(!runFinished() || model()->rowCount() > early);
        QTRY_VERIFY_WITH_TIMEOUT(runFinished(), 60000);
        QVERIFY(model()->rowCount() > 290000);
        // The bar keeps its last value after the run, so a full 100 shows that the progress was
        // carried to the end.
        QCOMPARE(w->progressBar()->value(), 100);
    }

    void smartModeTwoFillsTheList() {
        MainWindow* w = open("2000");
        w->selectSmartModeTwoTab();
        QCOMPARE(w->generationMode(), MainWindow::GenerationMode::SmartModeTwo);
        QTest::mouseClick(w->generateButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(runFinished(), 20000);
        // The bounds are loose: a text of 2000 means 300 draws in this mode, and the small word
        // pool makes duplicates likely.
        QVERIFY(model()->rowCount() > 30);
        QVERIFY(model()->rowCount() <= 450);
    }

    void lettersInThePrefixAreClearedOnYes() {
        MainWindow* w = open("50");
        w->prefixBox()->setText(qs("苏州AB"));
        QTest::mouseClick(w->generateButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(runFinished(), 20000);
        // The letters typed as AB are quoted as 'ab' in the question. The hook's Yes removes them
        // from the box, and the run goes on with the shortened prefix.
        QCOMPARE(messages.size(), std::size_t(1));
        QCOMPARE(ui::toQString(messages[0].text), qs("'地区前缀'内含非中文字符'ab',是否清除?"));
        QCOMPARE(ui::toQString(messages[0].title), qs("询问"));
        QCOMPARE(messages[0].icon, ui::MessageIcon::Question);
        QCOMPARE(messages[0].buttons, ui::MessageButtons::YesNo);
        QCOMPARE(w->prefixBox()->text(), qs("苏州"));
        // A search with rfind from position 0 matches at the start alone, so this asks that the
        // name begins with the cleaned prefix and its body.
        QVERIFY(model()->cellText(0, 1).rfind(gbk("苏州") + model()->cellText(0, 7), 0) == 0);
    }

    void combinationModeRefusesFourCharactersWithTheListEmptied() {
        MainWindow* w = open("50");
        // The first run fills the list, so that the refusal below can be seen to empty it.
        QTest::mouseClick(w->generateButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(runFinished(), 20000);
        QVERIFY(model()->rowCount() > 0);
        w->selectCombinationModeTab();
        w->nameLengthList()->setCurrentIndex(2);
        QTest::mouseClick(w->generateButton(), Qt::LeftButton);
        // No waiting is needed here: the refusal is raised within the click itself.
        QCOMPARE(messages.size(), std::size_t(1));
        QCOMPARE(ui::toQString(messages[0].text),
                 qs("组合模式只支持二字名和三字名！请在<字词限定>选项里修改设置！"));
        QCOMPARE(ui::toQString(messages[0].title), qs("提示"));
        QCOMPARE(messages[0].icon, ui::MessageIcon::Information);
        QCOMPARE(model()->rowCount(), 0);
        QVERIFY(w->generateButton()->isEnabled());
    }

    void incompleteBossNameAnsweredNoPutsTheFocusOnTheSurname() {
        MainWindow* w = open("50");
        w->surnameBox()->clear();
        // Replaces the answer Yes set in init, because No is what makes the press stop. The hook
        // records the message itself, since the checks below read the list of messages.
        ui::setMessageHook([this](const ui::MessageRecord& m) {
            messages.push_back(m);
            return ui::MessageAnswer::No;
        });
        QTest::mouseClick(w->generateButton(), Qt::LeftButton);
        QCOMPARE(messages.size(), std::size_t(1));
        QCOMPARE(ui::toQString(messages[0].text), qs("公司老板姓名未设置完整,是否继续？"));
        QTRY_VERIFY(w->surnameBox()->hasFocus());
        QCOMPARE(model()->rowCount(), 0);
        // A handle of 0 means that no worker was started.
        QCOMPARE(frame::globals().generatorThreadHandle, 0);
    }

    void withoutGenerationDataThePressIsRefused() {
        MainWindow* w = open("50");
        // The data were published by open, so they have to be cleared after it and before the
        // press.
        frame::globals().twoCharNamePool.clear();
        QTest::mouseClick(w->generateButton(), Qt::LeftButton);
        QCOMPARE(messages.size(), std::size_t(1));
        QCOMPARE(ui::toQString(messages[0].title), qs("提示 ErrorCode=1"));
        QCOMPARE(messages[0].icon, ui::MessageIcon::Information);
        QCOMPARE(frame::globals().generatorThreadHandle, 0);
    }

    void closingDuringARunStopsItAtOnce() {
        // A hundred million draws cannot finish within the case, so the end of the worker must
        // come from the closing.
        MainWindow* w = open("100000000");
        w->nameLengthList()->setCurrentIndex(1);
        QTest::mouseClick(w->generateButton(), Qt::LeftButton);
        QTRY_VERIFY(model()->rowCount() > 0);
        // Kept in a local, so the check after closing asks about this very worker whatever the
        // globals hold by then.
        const auto handle = frame::globals().generatorThreadHandle;
        const auto t0 = std::chrono::steady_clock::now();
        w->close();
        QVERIFY(std::chrono::steady_clock::now() - t0 < std::chrono::seconds(2));
        QVERIFY(!frame::threadRunning(handle));
        QCoreApplication::processEvents();  // calls the run queued before it stopped
        // Calls still queued for the window must do no harm once it is deleted; the event
        // processing after this line gives them the chance to arrive.
        window.reset();
        QCoreApplication::processEvents();
    }

    void closingWhileTheRunWaitsForAnAnswerDoesNotDeadlock() {
        MainWindow* w = open("1000");
        w->prefixBox()->setText(qs("苏州AB"));
        ui::setMessageHook([this, w](const ui::MessageRecord& m) {
            messages.push_back(m);
            // If closing waited for the worker while the worker waited for this answer, neither
            // could go on. The time limit below turns such a standstill into a failure.
            w->close();  // the window closes while its worker waits for this answer
            return ui::MessageAnswer::Yes;
        });
        const auto t0 = std::chrono::steady_clock::now();
        QTest::mouseClick(w->generateButton(), Qt::LeftButton);
        QTRY_VERIFY(!messages.empty());
        QTRY_VERIFY(!frame::threadRunning(frame::globals().generatorThreadHandle));
        QVERIFY(std::chrono::steady_clock::now() - t0 < std::chrono::seconds(5));
        QCOMPARE(model()->rowCount(), 0);  // the run stopped before its first draw
        window.reset();
        QCoreApplication::processEvents();
    }

    void deletingTheWindowStopsARunToo() {
        MainWindow* w = open("100000000");
        QTest::mouseClick(w->generateButton(), Qt::LeftButton);
        QTRY_VERIFY(model()->rowCount() > 0);
        const auto handle = frame::globals().generatorThreadHandle;
        // The destructor alone has to stop the worker here, which would otherwise go on working
        // for a window that no longer exists.
        window.reset();  // without the closing steps
        QVERIFY(!frame::threadRunning(handle));
        QCoreApplication::processEvents();
    }
};

TAVIMERE_QTEST_MAIN(GenerationWindowTest)
#include "test_generation_window.moc"
