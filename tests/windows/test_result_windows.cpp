// Combination mode and the result filter on the main window: "立即起名" in combination mode
// opens the combination window, whose confirm button fills the list; "从结果里筛选" opens the
// filter, whose confirm button rebuilds the list with the current prefix and suffix.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

#include "engine/filter/ResultListRebuild.h"
#include "engine/generation/RunFrame.h"
#include "engine/windows/CombinationWindow.h"
#include "engine/windows/FilterWindow.h"
#include "engine/windows/ResultWindows.h"
#include "frame/Globals.h"
#include "frame/Threads.h"
#include "frame/windows/MainWindow.h"
#include "frame/windows/MainWindowRunView.h"
#include "support/MainWindowCase.h"
#include "support/QtTestMain.h"
#include "support/TestHome.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"
#include "ui/ResultListModel.h"

using namespace tavimere;
using frame::MainWindow;
using platform::gbk;
using platform::Text;
using ui::qs;

// Drives the main window's combination tab as a user would. Each case starts with open(), which
// fills in the form and selects the tab; generate() then presses the button and answers the modal
// combination window from a queued timer. The work goes on in background threads, so cases poll
// idle() before they read the list model, the form's controls or the texts kept in
// frame::globals(). The filter cases go on from a finished run, because the filter works on the
// rows that are already in the list.
class ResultWindowsTest : public QObject, test::MainWindowCase {
    Q_OBJECT

    MainWindow* open() {
        // The window has to exist before the form is filled in and the tab chosen. The pointer
        // handed back is a plain view of it; `window` stays the owner.
        openWindow();
        frame::globals().twoCharNamePool.publish(gbk("岚禾嘉信"));
        fillInForm();
        window->selectCombinationModeTab();
        return window.get();
    }
    std::vector<Text> bodies() const {
        std::vector<Text> out;
        // Column 7 holds the bare name body, column 0 the row number and column 1 the full company
        // name.
        for (int r = 0; r < model()->rowCount(); ++r) out.push_back(model()->cellText(r, 7));
        return out;
    }
    bool idle() const {
        // A run and a filter rebuild are separate workers, so both must have ended. The button's
        // state and caption are checked too, so a wait on this also covers the form being given
        // back to the user.
        return !frame::threadRunning(frame::globals().generatorThreadHandle) &&
               !engine::resultListRebuildRunning() && window->generateButton()->isEnabled() &&
               window->generateButton()->text() == qs("立即起名");
    }
    // Presses "立即起名"; the combination window that opens gets `text` and "确定(&O)", or
    // "取消(&E)" when `text` is null.
    void generate(const QString& text) {
        // Queued before the click, because the click returns only after the modal window has
        // closed. The zero timer fires inside that window's own event loop, where it is the active
        // modal widget.
        QTimer::singleShot(0, [text] {
            auto* w = qobject_cast<engine::CombinationWindow*>(QApplication::activeModalWidget());
            if (!w) return;
            // Null, not empty, selects the cancel branch: QString("") would be typed in and
            // confirmed.
            if (text.isNull()) {
                QTest::mouseClick(w->findChild<QPushButton*>(qs("按钮2")), Qt::LeftButton);
                return;
            }
            w->findChild<QPlainTextEdit*>(qs("编辑框1"))->setPlainText(text);
            QTest::mouseClick(w->findChild<QPushButton*>(qs("按钮1")), Qt::LeftButton);
        });
        // By the time this returns, the combination window has been answered and closed; a
        // confirmed run may still be working, which is what idle() is for.
        QTest::mouseClick(window->generateButton(), Qt::LeftButton);
    }
    // Null while no filter window is open. The lookup goes through the main window's children, so
    // it relies on the filter being owned by the main window.
    engine::FilterWindow* filterWindow() const { return window->findChild<engine::FilterWindow*>(); }

private slots:
    void init() { start(test::yesToQuestions); }
    void cleanup() { finish(); }

    void combinationRunFillsTheList() {
        MainWindow* w = open();
        w->nameLengthList()->setCurrentIndex(1);  // "三字"
        generate(qs("美达威"));
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 20000);
        // Three characters in bodies of three, none used twice: 3 × 2 × 1 = 6 rows. The order
        // follows the typed positions, with the last position changing fastest.
        QCOMPARE(bodies(), (std::vector<Text>{gbk("美达威"), gbk("美威达"), gbk("达美威"), gbk("达威美"),
                                             gbk("威美达"), gbk("威达美")}));
        // Numbers start at 1, so row index 5 reads "6".
        QCOMPARE(model()->cellText(5, 0), Text("6"));
        QCOMPARE(model()->cellText(0, 1), gbk("苏州美达威软件有限公司"));
        QCOMPARE(w->statusText(), ui::toQString(engine::closingHint()));
        QVERIFY(w->filterButton()->isVisible());
        // Hidden and disabled are separate states: after a run the help button is out of view but
        // enabled again.
        QVERIFY(!w->helpButton()->isVisible());
        QVERIFY(w->helpButton()->isEnabled());
        QVERIFY(w->resultList()->isEnabled());
        // Every body is followed by a line break, the last one included.
        QCOMPARE(frame::globals().generatedNameBodies.value(),
                 gbk("美达威\r\n美威达\r\n达美威\r\n达威美\r\n威美达\r\n威达美\r\n"));
        QVERIFY(messages.empty());
        w->resize(900, 600);
        // Lets the resize and its layout take effect before the picture is taken.
        QCoreApplication::processEvents();
        QVERIFY(w->grab().save(QString::fromStdString(test::binaryDir() + "/combination_run.png")));
    }

    void cancelledWindowStartsNothing() {
        MainWindow* w = open();
        generate(qs("美达"));
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 20000);
        // Two characters give 2 × 1 = 2 bodies. These results are the ones the cancelled attempt
        // below is measured against.
        QCOMPARE(model()->rowCount(), 2);
        generate(QString());
        // Checked at once, without a wait: a cancelled window must not have started a worker at
        // all.
        QVERIFY(idle());
        QCOMPARE(model()->rowCount(), 0);  // emptied by the command before the window opened
        // Cancelling empties only the list. The stored texts still hold the two names of the run
        // before.
        QCOMPARE(frame::globals().generatedNameBodies.value(), gbk("美达\r\n达美\r\n"));
        QCOMPARE(frame::globals().generatedCompanyNames.value(),
                 gbk("苏州美达软件有限公司\r\n苏州达美软件有限公司\r\n"));
        QVERIFY(w->helpButton()->isEnabled());
        // The result buttons stay as the previous run left them.
        QVERIFY(w->filterButton()->isVisible());
        QVERIFY(w->attributesButton()->isVisible());
        QCOMPARE(w->generateButton()->text(), qs("立即起名"));
    }

    void refusedCharactersKeepTheWindowOpen() {
        open();
        QString fiftyOne;
        // Lead byte B0 with trail bytes A1 to D3 (A1 plus 0 to 50) gives 51 different two-byte
        // characters, one more than the window accepts.
        for (int i = 0; i < 51; ++i) fiftyOne += ui::toQString(Text{static_cast<char>(0xB0), static_cast<char>(0xA1 + i)});
        bool sawOpenWindow = false, ownedByMainWindow = false, buttonsDisabled = false;
        QTimer::singleShot(0, [&] {
            // No QVERIFY in here: a failed check must still close the modal window.
            auto* c = qobject_cast<engine::CombinationWindow*>(QApplication::activeModalWidget());
            if (!c) return;
            ownedByMainWindow = c->parentWidget() == static_cast<QWidget*>(window.get());
            buttonsDisabled = !window->generateButton()->isEnabled() && !window->helpButton()->isEnabled();
            c->findChild<QPlainTextEdit*>(qs("编辑框1"))->setPlainText(fiftyOne);
            QTest::mouseClick(c->findChild<QPushButton*>(qs("按钮1")), Qt::LeftButton);
            // Read between the two clicks: after the refusal, which must leave the window open,
            // and before the cancel that closes it.
            sawOpenWindow = c->isVisible();
            // Without this cancel the modal loop would go on and the click that opened the window
            // would never return.
            QTest::mouseClick(c->findChild<QPushButton*>(qs("按钮2")), Qt::LeftButton);
        });
        QTest::mouseClick(window->generateButton(), Qt::LeftButton);
        // The flags were filled in while the modal window was up; they can be checked now that it
        // has closed.
        QVERIFY(ownedByMainWindow);
        QVERIFY(buttonsDisabled);
        QVERIFY(sawOpenWindow);
        QCOMPARE(int(messages.size()), 1);
        QCOMPARE(messages[0].text, gbk("为保证正常运行,请不要输入超过50个汉字.当前字数:51"));
        QVERIFY(idle());
    }

    void filterRebuildsWithTheCurrentPrefix() {
        MainWindow* w = open();
        w->nameLengthList()->setCurrentIndex(0);  // "二字"
        generate(qs("美达威金誉嘉信康思晟"));
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 20000);
        // Ten characters in ordered pairs without repetition: 10 × 9 = 90.
        QCOMPARE(model()->rowCount(), 90);

        w->prefixBox()->setText(qs("杭州"));  // after the run, before the filter
        QTest::mouseClick(w->filterButton(), Qt::LeftButton);
        engine::FilterWindow* f = filterWindow();
        QVERIFY(f && f->isVisible());
        // Not modal, so the click above returns at once and no queued timer is needed to operate
        // this window.
        QVERIFY(!f->isModal());
        QCOMPARE(f->parentWidget(), static_cast<QWidget*>(w));
        QVERIFY(f->findChild<QWidget*>(qs("选择框4"))->isEnabled());
        QVERIFY(!f->findChild<QWidget*>(qs("选择框5"))->isEnabled());
        // Pressing "从结果里筛选" again brings the same window forward.
        QTest::mouseClick(w->filterButton(), Qt::LeftButton);
        QCOMPARE(filterWindow(), f);
        f->findChild<QTabWidget*>(qs("选择夹1"))->setCurrentIndex(3);
        f->findChild<QLineEdit*>(qs("编辑框1"))->setText(qs("美"));
        QVERIFY(f->grab().save(QString::fromStdString(test::binaryDir() + "/filter_window.png")));
        QTest::mouseClick(f->findChild<QPushButton*>(qs("按钮1")), Qt::LeftButton);
        QTRY_VERIFY(!filterWindow());
        // The row count belongs in the condition, since idle() could already hold before the
        // rebuild starts, with the old 90 rows still listed. Of those, 9 have 美 first and 9 have
        // it second: 18.
        QTRY_VERIFY_WITH_TIMEOUT(idle() && model()->rowCount() == 18, 20000);
        for (int r = 0; r < 18; ++r) {
            // Rows are numbered afresh instead of keeping their numbers from the 90-row list.
            QCOMPARE(model()->cellText(r, 0), platform::decimalText(r + 1));
            QVERIFY(platform::containsText(model()->cellText(r, 7), gbk("美")));
            // The full name is put together again from the prefix now in the form, 杭州, although
            // the run itself used 苏州.
            QCOMPARE(model()->cellText(r, 1), gbk("杭州") + model()->cellText(r, 7) + gbk("软件有限公司"));
        }
        // Six bytes are one entry: two characters of two bytes each, then the two-byte line break.
        QCOMPARE(frame::globals().generatedNameBodies.value().substr(0, 6), gbk("美达\r\n"));
        QVERIFY(w->filterButton()->isVisible());

        // Filtering the filtered list again numbers from 1.
        QTest::mouseClick(w->filterButton(), Qt::LeftButton);
        // Fetched again, because the earlier filter window is gone and the old pointer with it.
        f = filterWindow();
        f->findChild<QTabWidget*>(qs("选择夹1"))->setCurrentIndex(3);
        f->findChild<QLineEdit*>(qs("编辑框1"))->setText(qs("达"));
        QTest::mouseClick(f->findChild<QPushButton*>(qs("按钮1")), Qt::LeftButton);
        // Only rows that survived the first filter are searched, so 达 is found just in its two
        // pairings with 美.
        QTRY_VERIFY_WITH_TIMEOUT(idle() && model()->rowCount() == 2, 20000);
        QCOMPARE(bodies(), (std::vector<Text>{gbk("美达"), gbk("达美")}));
        QCOMPARE(model()->cellText(0, 0), Text("1"));
    }

    void noConfirmationWhileARunWritesTheList() {
        MainWindow* w = open();
        generate(qs("美达威"));
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 20000);
        QTest::mouseClick(w->filterButton(), Qt::LeftButton);
        engine::FilterWindow* f = filterWindow();
        QVERIFY(f);
        // A run under way holds "按钮1" disabled.
        w->generateButton()->setEnabled(false);
        // No worker is running here, so the disabled button alone makes this true.
        QVERIFY(engine::resultListRunUnderWay(*w));
        QTest::mouseClick(f->findChild<QPushButton*>(qs("按钮1")), Qt::LeftButton);
        QCOMPARE(int(messages.size()), 1);
        QCOMPARE(messages[0].text, engine::filterDuringRunNotice());
        QVERIFY(filterWindow() == f && f->isVisible());
        // The refused confirmation leaves the list alone: still the 3 × 2 = 6 rows of the run.
        QCOMPARE(model()->rowCount(), 6);
        w->generateButton()->setEnabled(true);
        QVERIFY(!engine::resultListRunUnderWay(*w));
        QTest::mouseClick(f->findChild<QPushButton*>(qs("按钮1")), Qt::LeftButton);
        // No condition was entered, so all six rows stay. The count was six before as well; it is
        // the filter window's disappearance that shows the confirmation was accepted this time.
        QTRY_VERIFY_WITH_TIMEOUT(!filterWindow() && idle() && model()->rowCount() == 6, 20000);
    }
};

TAVIMERE_QTEST_MAIN(ResultWindowsTest)
#include "test_result_windows.moc"
