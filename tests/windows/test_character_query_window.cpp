// CharacterQueryWindow offscreen: the page named by requestedQueryTab, the four queries, the
// two refusals and the window brought forward on its own page.
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <QAction>
#include <QMenuBar>

#include "frame/Globals.h"
#include "support/MainWindowCase.h"
#include "support/QtTestMain.h"
#include "tools/windows/CharacterQueryWindow.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"

using namespace tavimere;
using platform::gbk;
using platform::Text;
using tools::CharacterQueryWindow;
using ui::qs;

// Each test opens the one query window through open(), drives a page with query() and reads the
// answer back as GBK bytes with resultOf(). Messages go to a hook that records them, so a refusal
// shows up in messages_ and no box waits for a user. Page numbers run 0 to 3: five elements,
// simplified strokes, Kangxi strokes, pinyin.
class CharacterQueryWindowTest : public QObject {
    Q_OBJECT

    std::vector<ui::MessageRecord> messages_;
    // Becomes null by itself when the window is deleted, which is how the tests see that closing
    // really destroyed it.
    QPointer<CharacterQueryWindow> window_;

    CharacterQueryWindow* open(int tab) {
        window_ = tools::openCharacterQueryWindow(nullptr, tab);
        if (!QTest::qWaitForWindowExposed(window_)) qWarning("window not exposed");
        return window_;
    }
    static Text resultOf(CharacterQueryWindow* w, int page) { return ui::fromQString(w->resultBox(page)->toPlainText()); }
    // The page is brought to the front first, because the button of a page that is not current is
    // hidden and could not be clicked by a user.
    static void query(CharacterQueryWindow* w, int page, const QString& input) {
        w->tabs()->setCurrentIndex(page);
        w->inputBox(page)->setPlainText(input);
        QTest::mouseClick(w->queryButton(page), Qt::LeftButton);
    }

private slots:
    void init() {
        frame::initializeGlobals();
        messages_.clear();
        // Answering Ok at once lets the window code go on as if the user had closed the box.
        ui::setMessageHook([this](const ui::MessageRecord& m) {
            messages_.push_back(m);
            return ui::MessageAnswer::Ok;
        });
    }
    void cleanup() {
        if (window_) {
            window_->close();
            // Closing only schedules the deletion. It is carried out here by hand, since no event
            // loop runs at this point to do it before the check below.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(window_.isNull());
        ui::setMessageHook({});
    }

    void opensOnTheRequestedPage_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("title");
        QTest::addRow("five elements") << 0 << qs("五行属性查询");
        QTest::addRow("simplified strokes") << 1 << qs("简体笔画查询");
        QTest::addRow("kangxi strokes") << 2 << qs("康熙笔画查询");
        QTest::addRow("pinyin") << 3 << qs("拼音查询");
    }
    void opensOnTheRequestedPage() {
        QFETCH(int, tab);
        QFETCH(QString, title);
        auto* w = open(tab);
        QCOMPARE(frame::globals().requestedQueryTab, tab);
        QCOMPARE(w->windowTitle(), qs("汉字属性查询"));
        QCOMPARE(w->tabs()->currentIndex(), tab);
        QCOMPARE(w->tabs()->tabText(tab), title);
        QCOMPARE(w->tabs()->objectName(), qs("选择夹1"));
        QCOMPARE(w->tabs()->geometry(), QRect(3, 3, 593, 349));
        // Page controls stand where they were designed in the tab control's coordinates.
        auto designRect = [w](QWidget* c) { return QRect(c->mapTo(w->tabs(), QPoint(0, 0)), c->size()); };
        // mapTo adds up the offsets of the parents in between, so the numbers are measured from
        // the tab control's corner and not from the page's own.
        QCOMPARE(designRect(w->inputBox(tab)), QRect(19, 61, 554, 96));
        QCOMPARE(designRect(w->resultBox(tab)), QRect(19, 195, 554, 96));
        QCOMPARE(designRect(w->queryButton(tab)), QRect(318, 304, 112, 27));
        QCOMPARE(designRect(w->closeButton(tab)), QRect(445, 304, 112, 27));
        QCOMPARE(w->queryButton(tab)->text(), qs("查询"));
        QCOMPARE(w->closeButton(tab)->text(), qs("关闭"));
    }

    void pagesCarryTheirFormNames() {
        auto* w = open(0);
        // The arrays go by page number, but the form numbers do not rise with it: page 2 has 编辑框7
        // and 编辑框8, page 3 has 编辑框5 and 编辑框6.
        const char* inputs[4] = {"编辑框1", "编辑框3", "编辑框7", "编辑框5"};
        const char* results[4] = {"编辑框2", "编辑框4", "编辑框8", "编辑框6"};
        const char* queries[4] = {"按钮2", "按钮3", "按钮7", "按钮5"};
        const char* closes[4] = {"按钮1", "按钮4", "按钮8", "按钮6"};
        for (int p = 0; p < 4; ++p) {
            QCOMPARE(w->inputBox(p)->objectName(), qs(inputs[p]));
            QCOMPARE(w->resultBox(p)->objectName(), qs(results[p]));
            QCOMPARE(w->queryButton(p)->objectName(), qs(queries[p]));
            QCOMPARE(w->closeButton(p)->objectName(), qs(closes[p]));
        }
    }

    void openingAgainKeepsTheCurrentPage() {
        auto* w = open(0);
        // The same window comes back. The request is still recorded as 3, yet page 0 stays in
        // front, so requestedQueryTab and the current page may differ.
        auto* again = tools::openCharacterQueryWindow(nullptr, 3);
        QCOMPARE(again, w);
        QCOMPARE(w->tabs()->currentIndex(), 0);
        QCOMPARE(frame::globals().requestedQueryTab, 3);
    }

    void eachPageAnswersInItsFormat() {
        auto* w = open(0);
        // The blank between the characters is kept in the answer.
        query(w, 0, qs("金 州"));
        QCOMPARE(resultOf(w, 0), gbk("金(金) 州(金)"));
        // The line break, unlike a blank, leaves no trace in the answer.
        query(w, 1, qs("啊\n爨"));
        QCOMPARE(resultOf(w, 1), gbk("啊(10)爨(30)"));
        // The answer names the traditional form 國 with its 11 strokes, not the character typed.
        query(w, 2, qs("国"));
        QCOMPARE(resultOf(w, 2), gbk("國(11)"));
        // The comma and the letters are dropped and the blank stays, which is why the expected
        // text ends with one.
        query(w, 3, qs("苏州, ok"));
        QCOMPARE(resultOf(w, 3), gbk("苏(su)州(zhou) "));
        // The other pages keep their results.
        QCOMPARE(resultOf(w, 0), gbk("金(金) 州(金)"));
        for (int p = 0; p < 4; ++p) QVERIFY(w->queryButton(p)->isEnabled());
        QVERIFY(messages_.empty());
    }

    void aSecondQueryReplacesTheResult() {
        auto* w = open(1);
        query(w, 1, qs("啊"));
        query(w, 1, qs("爨"));
        QCOMPARE(resultOf(w, 1), gbk("爨(30)"));
    }

    // Input without Chinese characters is not treated as empty input: no message comes, and the
    // result box is emptied. The query for 岚 goes first so that there is an earlier answer to
    // clear.
    void onlyAsciiLeavesTheResultEmpty() {
        auto* w = open(0);
        query(w, 0, qs("岚"));
        query(w, 0, qs("abc"));
        QVERIFY(messages_.empty());
        QCOMPARE(resultOf(w, 0), Text());
    }

    void emptyInputIsRefused() {
        auto* w = open(2);
        query(w, 2, qs("国"));
        query(w, 2, QString());
        QCOMPARE(messages_.size(), std::size_t(1));
        QCOMPARE(messages_[0].text, gbk("请输入至少一个字"));
        QCOMPARE(messages_[0].title, Text());  // the default title "信息："
        QCOMPARE(messages_[0].icon, ui::MessageIcon::Information);
        QCOMPARE(resultOf(w, 2), gbk("國(11)"));  // left as it was
        // Retried for a while, because focus may change only once events are processed.
        QTRY_VERIFY(w->inputBox(2)->hasFocus());
    }

    void oneHundredCharactersPassAndOneHundredAndOneAreRefused() {
        auto* w = open(0);
        query(w, 0, QString(100, QChar(0x91D1)));  // 金
        QVERIFY(messages_.empty());
        // Each 金 gives "金(金)", which in GBK is 2 + 1 + 2 + 1 = 6 bytes, so 100 characters make
        // 600.
        QCOMPARE(resultOf(w, 0).size(), std::size_t(100 * 6));
        query(w, 0, QString(101, QChar(0x91D1)));
        QCOMPARE(messages_.size(), std::size_t(1));
        QCOMPARE(messages_[0].text, gbk("输入的文字不能超过100个"));
        QCOMPARE(messages_[0].icon, ui::MessageIcon::Information);
        // Still 600 bytes and not 606: the refused query left the earlier answer alone.
        QCOMPARE(resultOf(w, 0).size(), std::size_t(100 * 6));
        QTRY_VERIFY(w->inputBox(0)->hasFocus());
    }

    // Each round needs a new window, so both the guarded pointer and the module's own record of
    // the open window must be empty before the next one.
    void closeButtonsCloseTheWindow() {
        for (int p = 0; p < 4; ++p) {
            auto* w = open(p);
            QTest::mouseClick(w->closeButton(p), Qt::LeftButton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(window_.isNull());
            QVERIFY(!tools::openedCharacterQueryWindow());
        }
    }

    void menuItemsOpenTheirPage() {
        test::MainWindowCase main;
        main.start(test::yesToQuestions);
        frame::MainWindow* w = main.openWindow();
        auto item = [w](const char* caption) {
            // Searches by object name, so the menu actions must carry their caption as their name.
            // The first match is returned, or null if there is none.
            for (QAction* a : w->menuBar()->findChildren<QAction*>(qs(caption))) return a;
            return static_cast<QAction*>(nullptr);
        };
        QAction* kangxi = item("康熙笔画查询");
        QVERIFY(kangxi);
        kangxi->trigger();
        // Set by hand because the menu opened the window, not open(); from here cleanup() can
        // close it if the test fails.
        window_ = tools::openedCharacterQueryWindow();
        QVERIFY(window_);
        QCOMPARE(window_->parentWidget(), static_cast<QWidget*>(w));
        QCOMPARE(window_->windowModality(), Qt::NonModal);
        QCOMPARE(window_->tabs()->currentIndex(), 2);
        // A second menu item behaves like a second opening: same window, page 2 still in front,
        // and just the request changes to 3.
        item("拼音查询")->trigger();
        QCOMPARE(tools::openedCharacterQueryWindow(), window_.data());
        QCOMPARE(window_->tabs()->currentIndex(), 2);
        QCOMPARE(frame::globals().requestedQueryTab, 3);
        main.finish();  // the owner goes, and the query window with it
        QVERIFY(window_.isNull());
    }

    void grab() {
        auto* w = open(2);
        query(w, 2, qs("苏州岚禾 国"));
        // Saves a picture of the filled window in the temporary directory; the test fails if it
        // cannot be written.
        const QString path = QString::fromLocal8Bit(qgetenv("TMPDIR")) + "/character-query-window.png";
        QVERIFY(w->grab().save(path));
    }
};

TAVIMERE_QTEST_MAIN(CharacterQueryWindowTest)
#include "test_character_query_window.moc"
