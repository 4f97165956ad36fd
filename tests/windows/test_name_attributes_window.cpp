// The name-list window and the favourites window with real browser views: the pages of the
// current names, paging and jumping (also while a build runs), the add link clicked in the
// page, the dictionary link, the favourites tab with its remove link, "清空" and "导出", a
// list of a million favourites built while the window keeps answering, the print preview, and
// closing during a build.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QElapsedTimer>
#include <QTimer>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "frame/Globals.h"
#include "frame/Threads.h"
#include "frame/windows/DictionaryWindow.h"
#include "platform/Files.h"
#include "support/MainWindowCase.h"
#include "support/BrowserWait.h"
#include "support/QtTestMain.h"
#include "tools/favourites/Favourites.h"
#include "tools/favourites/FavouritesExport.h"
#include "tools/namepages/NamePages.h"
#include "tools/windows/FavouritesPanel.h"
#include "tools/windows/FavouritesWindow.h"
#include "tools/windows/NameAttributesWindow.h"
#include "ui/BrowserView.h"
#include "ui/Desktop.h"
#include "ui/Gbk.h"

using namespace tavimere;
using platform::gbk;
using platform::Text;
using tools::FavouritesWindow;
using tools::NameAttributesWindow;
using ui::BrowserView;
using ui::qs;

using test::evaluate;

namespace {

// n names "名" + the number in Chinese digits, each followed by CR LF.
Text numberedNames(int n) {
    // The literals are converted with gbk() one digit at a time, so a number is spelled digit by
    // digit: 26 becomes 名二六, not 名二十六.
    static const char* const kDigits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    Text out;
    // Counting starts at 1, so n = 0 gives an empty text, which noNamesGiveTheHeaderRowsOnly
    // relies on.
    for (int i = 1; i <= n; ++i) {
        out += gbk("名");
        for (char d : std::to_string(i)) out += gbk(kDigits[d - '0']);
        out += "\r\n";
    }
    return out;
}
// Builds the whole list up to i and takes its last entry, so a single name cannot drift from the
// spelling used in the list. i must be at least 1, because the list for 0 holds no name.
Text numberedName(int i) { return platform::splitText(numberedNames(i), "\r\n").back(); }

// Name i of a long list: two GB2312 hanzi (rows B0..F7, cells A1..FE), distinct for every i
// below 6768 * 6768.
Text hanziName(std::size_t i) {
    Text out;
    for (std::size_t code : {i % (72 * 94), i / (72 * 94)}) {
        out += static_cast<char>(0xB0 + code / 94);
        out += static_cast<char>(0xA1 + code % 94);
    }
    return out;
}
// The favourites file of names 0 .. n-1.
Text hanziNames(std::size_t n) {
    Text list;
    list.reserve(n * 6);
    for (std::size_t i = 0; i < n; ++i) list += hanziName(i) + "\r\n";
    return list;
}

// True once the view shows `file` of the work directory completely.
bool showsFile(BrowserView* view, const char* file) {
    return tavimere::test::waitFor(
        [&] {
            return view->url().fileName() == QLatin1String(file) && !view->isLoading() &&
                   evaluate(view, "document.readyState").toString() == QLatin1String("complete");
        },
        20000);
}

// A timer of the window thread firing every 10 ms from its making: the longest time between
// two of its ticks (up to longestGap's call, which stops it) is the longest time the window
// thread stood still.
class WindowThreadBeat {
public:
    WindowThreadBeat() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.elapsed();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
        clock_.start();
        timer_.start(10);
    }
    qint64 longestGap() {
        timer_.stop();
        qInfo("longest gap of the window thread's timer: %lld ms", static_cast<long long>(longest_));
        return longest_;
    }

private:
    QElapsedTimer clock_;
    QTimer timer_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

}  // namespace

class NameAttributesWindowTest : public QObject, test::MainWindowCase {
    Q_OBJECT

    std::vector<ui::DesktopCall> desktopCalls_;

    // Computed afresh on each call, because it depends on the home directory and the product name
    // in the globals. It ends in a slash, so callers append a bare file name.
    Text workDirectory() const {
        return platform::appendBackslash(platform::getHomeDirectory()) + "Vartel/" + frame::globals().productName + "/";
    }
    // The name is spelled out rather than read from the globals, so that comparing it with the
    // windows' paths really checks how they form it. It has to fit what fillInForm() enters.
    Text favouritesFile() const { return workDirectory() + gbk("软件有限公司_苏州__Name.txt"); }
    // An absent file reads as a marker text and not as empty. The tests that clear the list
    // compare with Text() and so also prove that the file still exists.
    Text fileBytes(const Text& path) const { return platform::readFileBytes(path).value_or("<missing>"); }

    // The main window with the form filled in and `n` names as the last run published them,
    // then the name-list window on its first page.
    NameAttributesWindow* openWithNames(int n) {
        openWindow();
        fillInForm();
        frame::globals().generatedNameBodies.publish(numberedNames(n));
        NameAttributesWindow* w = nullptr;
        if (!pageShownAfter(w, [&] { w = tools::openNameAttributesWindow(*window); }))
            qFatal("the first page did not show");
        return w;
    }
    // Runs `action` (which may open the window into `w`) and waits until a page build has
    // shown its page and the view has loaded it.
    bool pageShownAfter(NameAttributesWindow*& w, const std::function<void()>& action) {
        bool shown = false, loaded = false;
        QMetaObject::Connection c1, c2;
        auto watch = [&] {
            c1 = connect(w, &NameAttributesWindow::namePageShown, this, [&] {
                shown = true;
                loaded = false;
            });
            c2 = connect(w->namePageView(), &BrowserView::loadFinished, this, [&](bool) { loaded = shown; });
        };
        if (w) watch();
        action();
        if (!c1) watch();
        const bool ok = tavimere::test::waitFor([&] { return shown && loaded && !w->namePageBuildRunning(); }, 20000);
        disconnect(c1);
        disconnect(c2);
        return ok && showsFile(w->namePageView(), "namelist.htm");
    }
    // The names of the rows the view shows (the first cell without its blanks), joined by "|".
    QString shownNames(BrowserView* view) {
        return evaluate(view,
                        "Array.from(document.querySelectorAll(\"a[href^='ok.htm']\"))"
                        ".map(a => a.closest('tr').cells[0].textContent.replace(/\\s/g, '')).join('|')")
            .toString();
    }
    bool showsName(BrowserView* view, int i) {
        return shownNames(view).split('|').contains(ui::toQString(numberedName(i)));
    }
    int rowCount(BrowserView* view) {
        return evaluate(view, "document.querySelectorAll(\"a[href^='ok.htm']\").length").toInt();
    }
    // Clicks the add or remove link of row `row` (from 0) in the page.
    void clickNameLink(BrowserView* view, int row) {
        evaluate(view, QString("document.querySelectorAll(\"a[href^='ok.htm']\")[%1].click()").arg(row));
    }
    QString pageText(BrowserView* view) { return evaluate(view, "document.body.innerText").toString(); }

private slots:
    // Qt Test calls this before each test function. Questions are answered with Yes unless a test
    // installs its own message hook.
    void init() {
        start(test::yesToQuestions);
        desktopCalls_.clear();
        // Records the calls to the desktop, so the export tests can check the kind, the path and
        // the number of calls.
        ui::setDesktopHook([this](const ui::DesktopCall& call) {
            desktopCalls_.push_back(call);
            return true;
        });
    }
    void cleanup() {
        // The dictionary window has no parent, so closing the main window does not delete it. The
        // delete does nothing when none was opened.
        delete frame::openedDictionaryWindow();
        finish();
        // The hook captures this object and is removed last, so a desktop call made while finish()
        // runs is still caught.
        ui::setDesktopHook({});
    }

    void twentyFiveNamesAreOnePage() {
        // 25 names fill one page exactly, the upper edge of a single page; the next test adds one
        // name and gets a second page.
        NameAttributesWindow* w = openWithNames(25);
        QCOMPARE(w->windowTitle(), qs("查看各名称属性 (当前页 1 / 总页数 1) "));
        QVERIFY(!w->previousButton()->isEnabled());
        QVERIFY(!w->nextButton()->isEnabled());
        QCOMPARE(w->pageList()->count(), 1);
        QCOMPARE(w->pageList()->currentText(), qs("1"));
        QCOMPARE(rowCount(w->namePageView()), 25);
        QVERIFY(showsName(w->namePageView(), 1));
        QVERIFY(showsName(w->namePageView(), 25));
        QVERIFY(w->isMaximized());
        // The link targets lie beside the page.
        for (const char* f : {"ok.htm", "zidian.htm", "arrow_200.gif", "button_prvs.gif", "namelist.htm"})
            QVERIFY2(platform::fileExists(workDirectory() + f), f);
        QCOMPARE(fileBytes(workDirectory() + "arrow_200.gif"), tools::addFavouriteIcon());
        QCOMPARE(frame::globals().favouritesFilePath, favouritesFile());
    }

    void twentySixNamesArePagedByTheButtons() {
        // 26 names split into 25 and 1, so page 2 holds name 26 alone.
        NameAttributesWindow* w = openWithNames(26);
        QCOMPARE(w->windowTitle(), qs("查看各名称属性 (当前页 1 / 总页数 2) "));
        QVERIFY(!w->previousButton()->isEnabled());
        QVERIFY(w->nextButton()->isEnabled());
        QVERIFY(pageShownAfter(w, [&] { QTest::mouseClick(w->nextButton(), Qt::LeftButton); }));
        // currentNamePage counts from 1, while the index of the page list counts from 0.
        QCOMPARE(frame::globals().currentNamePage, 2);
        QCOMPARE(w->windowTitle(), qs("查看各名称属性 (当前页 2 / 总页数 2) "));
        QVERIFY(w->previousButton()->isEnabled());
        QVERIFY(!w->nextButton()->isEnabled());
        QCOMPARE(rowCount(w->namePageView()), 1);
        QCOMPARE(shownNames(w->namePageView()), ui::toQString(numberedName(26)));
        QCOMPARE(w->pageList()->currentText(), qs("2"));
        QVERIFY(pageShownAfter(w, [&] { QTest::mouseClick(w->previousButton(), Qt::LeftButton); }));
        QCOMPARE(w->windowTitle(), qs("查看各名称属性 (当前页 1 / 总页数 2) "));
        QCOMPARE(rowCount(w->namePageView()), 25);
    }

    void jumpShowsTheChosenPageAndMovesTheFocus() {
        NameAttributesWindow* w = openWithNames(75);
        // QApplication::focusWidget() gives a widget only while a window of the application is
        // active, so the focus check below needs this.
        w->activateWindow();
        QCOMPARE(w->pageList()->count(), 3);
        // Index 1 stands for page 2. Setting the index only prepares the choice; jumpToNamePage()
        // carries it out.
        w->pageList()->setCurrentIndex(1);
        QVERIFY(pageShownAfter(w, [&] { w->jumpToNamePage(); }));
        QVERIFY(w->previousButton()->isEnabled());
        QVERIFY(w->nextButton()->isEnabled());
        // "下一页" is disabled while the page is built; it takes the focus once enabled.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->nextButton()));
        w->pageList()->setCurrentIndex(2);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user. Emitting it here tests that the list itself is connected to the jump.
        QVERIFY(pageShownAfter(w, [&] { emit w->pageList()->activated(2); }));
        QCOMPARE(w->windowTitle(), qs("查看各名称属性 (当前页 3 / 总页数 3) "));
        QCOMPARE(w->pageList()->currentText(), qs("3"));
        QCOMPARE(rowCount(w->namePageView()), 25);
        // Page 3 covers names 51 to 75. Both ends are checked, and name 50, the last one of page
        // 2, must be absent.
        QVERIFY(showsName(w->namePageView(), 51));
        QVERIFY(showsName(w->namePageView(), 75));
        QVERIFY(!showsName(w->namePageView(), 50));
        // On the last page "下一页" stays disabled and cannot take the focus.
        QVERIFY(!w->nextButton()->isEnabled());
    }

    void jumpsDuringABuildEndOnTheLastOneAsked() {
        // 10000 names at 25 a page give 400 pages, enough for a build to be still running when the
        // next jump is asked for.
        NameAttributesWindow* w = openWithNames(10000);
        // The spy is created after the first page has been shown, so it counts only pages shown by
        // the jumps.
        QSignalSpy shown(w, &NameAttributesWindow::namePageShown);
        QVERIFY(pageShownAfter(w, [&] {
            // The four jumps follow each other without a return to the event loop. Index 5 starts
            // a build, and 120, 399 and 7 arrive while it runs.
            for (int item : {5, 120, 399, 7}) {
                w->pageList()->setCurrentIndex(item);
                w->jumpToNamePage();
            }
            QVERIFY(w->namePageBuildRunning());
            QVERIFY(!w->nextButton()->isEnabled());
        }));
        // The running build's page was dropped unseen, the two requests between never ran:
        // only the last one asked for was shown.
        QCOMPARE(shown.count(), 1);
        // The signal carries the page number counted from 1: index 7 is page 8, which holds names
        // 7 * 25 + 1 = 176 to 8 * 25 = 200.
        QCOMPARE(shown.last().first().toInt(), 8);
        QCOMPARE(w->windowTitle(), qs("查看各名称属性 (当前页 8 / 总页数 400) "));
        QVERIFY(showsName(w->namePageView(), 176));
        QVERIFY(showsName(w->namePageView(), 200));
        // The file on disk must also belong to the last request, so a dropped build may not
        // overwrite it afterwards.
        QVERIFY(platform::containsText(fileBytes(workDirectory() + "namelist.htm"), numberedName(200)));
        QCOMPARE(w->pageList()->count(), 400);
        QCOMPARE(w->pageList()->currentIndex(), 7);
    }

    void noNamesGiveTheHeaderRowsOnly() {
        // Even with no names a page is built and announced; otherwise openWithNames() would time
        // out and end the run.
        NameAttributesWindow* w = openWithNames(0);
        QCOMPARE(rowCount(w->namePageView()), 0);
        QCOMPARE(w->pageList()->count(), 0);
        QVERIFY(!w->previousButton()->isEnabled());
        QVERIFY(!w->nextButton()->isEnabled());
        // The column heading proves that the header was drawn, since zero links would also be true
        // of a blank page.
        QVERIFY(pageText(w->namePageView()).contains(qs("加入自选")));
    }

    void addLinkAddsTheNameAndShowsTheNotice() {
        NameAttributesWindow* w = openWithNames(3);
        clickNameLink(w->namePageView(), 1);
        // The add runs on a worker: the notice shows once the file holds the name.
        QVERIFY(tavimere::test::waitFor([&] { return w->noticeLabel()->isVisible(); }, 10000));
        QCOMPARE(fileBytes(favouritesFile()), numberedName(2) + "\r\n");
        QVERIFY(w->noticeFrame()->isVisible());
        QVERIFY(w->noticeLabel()->isVisible());
        QCOMPARE(w->noticeLabel()->text(), ui::toQString(gbk("提示：") + numberedName(2) + gbk(" 成功加入到自选列表")));
        QVERIFY(w->noticeTimer()->isActive());
        QCOMPARE(w->noticeTimer()->interval(), 1000);
        // The navigation was cancelled: the page stays.
        QCOMPARE(w->namePageView()->url().fileName(), qs("namelist.htm"));
        // The first tick hides the notice and stops the timer.
        QTRY_VERIFY_WITH_TIMEOUT(!w->noticeFrame()->isVisible(), 3000);
        QVERIFY(!w->noticeLabel()->isVisible());
        QVERIFY(!w->noticeTimer()->isActive());

        clickNameLink(w->namePageView(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(w->noticeLabel()->isVisible(), 10000);
        QCOMPARE(w->noticeLabel()->text(), ui::toQString(gbk("提示：") + numberedName(2) + gbk(" 已存在于自选列表中！")));
        QCOMPARE(fileBytes(favouritesFile()), numberedName(2) + "\r\n");
    }

    // Adds to a list of a million names run on a worker, in the order asked: the window's
    // timer keeps firing, the first notice says added, the second (the same name) present.
    // The first add also finds the folder locked for a while, as another program process
    // writing the list would hold it.
    void addsToAMillionFavouritesKeepTheWindowAnswering() {
        NameAttributesWindow* w = openWithNames(3);
        constexpr std::size_t kNames = 1000000;
        QVERIFY(platform::writeFileBytes(favouritesFile(), hanziNames(kNames)));
        const int folder = ::open(workDirectory().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folder >= 0);
        QCOMPARE(::flock(folder, LOCK_EX), 0);
        // Released by a thread of its own: a window thread held up by the add would never
        // run a timer that releases it (joined when the case ends).
        std::jthread release([folder] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            ::flock(folder, LOCK_UN);
            ::close(folder);
        });
        WindowThreadBeat beat;
        clickNameLink(w->namePageView(), 1);
        const QString added = ui::toQString(gbk("提示：") + numberedName(2) + gbk(" 成功加入到自选列表"));
        QVERIFY(tavimere::test::waitFor([&] { return w->noticeLabel()->text() == added; }, 60000));
        clickNameLink(w->namePageView(), 1);
        const QString present = ui::toQString(gbk("提示：") + numberedName(2) + gbk(" 已存在于自选列表中！"));
        QVERIFY(tavimere::test::waitFor([&] { return w->noticeLabel()->text() == present; }, 60000));
        const qint64 longestGap = beat.longestGap();
        QVERIFY2(longestGap < 1000, qPrintable(QString("the window thread stood still for %1 ms").arg(longestGap)));
        const auto lines = tools::readFavouriteLines(favouritesFile());
        QCOMPARE(lines.size(), kNames + 1);
        QCOMPARE(std::count(lines.begin(), lines.end(), numberedName(2)), std::ptrdiff_t(1));
        QCOMPARE(lines.back(), numberedName(2));
        QCOMPARE(lines.front(), hanziName(0));
    }

    void addLinkOfANamePartOfALineAdds() {
        openWindow();
        fillInForm();
        frame::globals().generatedNameBodies.publish(gbk("华宏\r\n"));
        // No window has prepared the work directory yet, so this comes before the test writes a
        // file into it.
        tools::useWorkDirectory(workDirectory());
        platform::writeFileBytes(favouritesFile(), gbk("昌华宏\r\n"));
        NameAttributesWindow* w = nullptr;
        QVERIFY(pageShownAfter(w, [&] { w = tools::openNameAttributesWindow(*window); }));
        clickNameLink(w->namePageView(), 0);
        // 华宏 is contained in the line 昌华宏 but is no line of its own, so it must be appended. A
        // duplicate check by substring would refuse it.
        QTRY_COMPARE_WITH_TIMEOUT(fileBytes(favouritesFile()), gbk("昌华宏\r\n华宏\r\n"), 10000);
    }

    void addWithAFileThatCannotBeWrittenStillShowsTheNotice() {
        NameAttributesWindow* w = openWithNames(2);
        // The path is replaced after the window has opened, so the click meets a folder that does
        // not exist. The notice is expected with the same text as after a successful write.
        frame::globals().favouritesFilePath = workDirectory() + "no-such-folder/" + gbk("软件有限公司_苏州__Name.txt");
        clickNameLink(w->namePageView(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(w->noticeLabel()->isVisible(), 10000);
        QCOMPARE(w->noticeLabel()->text(), ui::toQString(gbk("提示：") + numberedName(1) + gbk(" 成功加入到自选列表")));
        QVERIFY(!platform::fileExists(frame::globals().favouritesFilePath));
    }

    void characterLinkOpensTheDictionaryWithoutOwner() {
        NameAttributesWindow* w = openWithNames(2);
        evaluate(w->namePageView(), "document.querySelectorAll(\"a[href^='zidian.htm']\")[1].click()");
        // The second character of 名一.
        QTRY_COMPARE_WITH_TIMEOUT(frame::globals().dictionaryCharacter, gbk("一"), 10000);
        QCOMPARE(w->namePageView()->url().fileName(), qs("namelist.htm"));
        frame::DictionaryWindow* dictionary = frame::openedDictionaryWindow();
        QVERIFY(dictionary);
        QVERIFY(dictionary->parentWidget() == nullptr);
        // A second character link only brings the open one forward.
        evaluate(w->namePageView(), "document.querySelectorAll(\"a[href^='zidian.htm']\")[0].click()");
        QTRY_COMPARE_WITH_TIMEOUT(frame::globals().dictionaryCharacter, gbk("名"), 10000);
        // The same pointer shows that the second click reused the window, while the character in
        // the globals did change.
        QCOMPARE(frame::openedDictionaryWindow(), dictionary);
    }

    void favouritesTabShowsRemovesAndClears() {
        NameAttributesWindow* w = openWithNames(3);
        for (int row : {0, 2}) {
            clickNameLink(w->namePageView(), row);
            tavimere::test::waitMs(200);
        }
        QTRY_COMPARE_WITH_TIMEOUT(tools::readFavouriteLines(favouritesFile()).size(), std::size_t(2), 10000);

        w->tabs()->setCurrentIndex(1);
        // The page is built on a worker; the caption follows when it is shown.
        QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), qs("自选列表 (个数 2)"), 20000);
        QCOMPARE(frame::globals().favouritesCount, 2);
        QVERIFY(showsFile(w->favouritesView(), "namelist2.htm"));
        QCOMPARE(rowCount(w->favouritesView()), 2);
        QVERIFY(pageText(w->favouritesView()).contains(qs("删除自选")));
        QCOMPARE(evaluate(w->favouritesView(), "document.images[0].src.split('/').pop()").toString(),
                 qs("button_prvs.gif"));

        // The remove link of the first row: no question, the page and the caption follow.
        clickNameLink(w->favouritesView(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(fileBytes(favouritesFile()), numberedName(3) + "\r\n", 10000);
        QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), qs("自选列表 (个数 1)"), 10000);
        QVERIFY(showsFile(w->favouritesView(), "namelist2.htm"));
        QTRY_COMPARE_WITH_TIMEOUT(rowCount(w->favouritesView()), 1, 10000);
        QVERIFY(messages.empty());

        // "清空" answered No changes nothing, Yes empties the file.
        ui::setMessageHook([this](const ui::MessageRecord& m) {
            messages.push_back(m);
            return ui::MessageAnswer::No;
        });
        QTest::mouseClick(w->findChild<QPushButton*>(qs("按钮5")), Qt::LeftButton);
        QCOMPARE(messages.size(), std::size_t(1));
        QCOMPARE(messages[0].text, gbk("是否清空自选列表？"));
        QCOMPARE(messages[0].title, gbk("询问"));
        QVERIFY(messages[0].icon == ui::MessageIcon::Information);
        QVERIFY(messages[0].buttons == ui::MessageButtons::YesNo);
        QCOMPARE(fileBytes(favouritesFile()), numberedName(3) + "\r\n");
        QCOMPARE(w->windowTitle(), qs("自选列表 (个数 1)"));

        ui::setMessageHook([this](const ui::MessageRecord& m) {
            messages.push_back(m);
            return ui::MessageAnswer::Yes;
        });
        QTest::mouseClick(w->findChild<QPushButton*>(qs("按钮5")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(fileBytes(favouritesFile()), Text(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), qs("自选列表 (个数 0)"), 10000);
        QCOMPARE(frame::globals().favouritesCount, 0);

        // Back on tab 0 the caption of the last page build returns.
        w->tabs()->setCurrentIndex(0);
        QCOMPARE(w->windowTitle(), qs("查看各名称属性 (当前页 1 / 总页数 1) "));
    }

    void exportWritesTheListAndOpensTheEditor() {
        NameAttributesWindow* w = openWithNames(2);
        platform::writeFileBytes(favouritesFile(), gbk("美达易信\r\n华宏\r\n"));
        w->tabs()->setCurrentIndex(1);
        QTest::mouseClick(w->findChild<QPushButton*>(qs("按钮2")), Qt::LeftButton);
        QCOMPARE(messages.back().text, gbk("是否同时导出拼音、笔画、五行等属性？"));
        QCOMPARE(messages.back().title, gbk("询问"));
        QVERIFY(messages.back().icon == ui::MessageIcon::Information);
        const Text exportPath = workDirectory() + gbk("导出列表.txt");
        // The export is written on the panel's worker; the editor opens when it is.
        QTRY_COMPARE_WITH_TIMEOUT(desktopCalls_.size(), std::size_t(1), 10000);
        QCOMPARE(fileBytes(exportPath),
                 tools::buildFavouritesExport({gbk("美达易信"), gbk("华宏")}, true));
        QCOMPARE(fileBytes(exportPath).substr(0, 10), gbk("美达易信") + "  ");
        QVERIFY(desktopCalls_[0].kind == ui::DesktopCall::Kind::TextFile);
        QCOMPARE(desktopCalls_[0].path, ui::toQString(exportPath));

        ui::setMessageHook([](const ui::MessageRecord&) { return ui::MessageAnswer::No; });
        QTest::mouseClick(w->findChild<QPushButton*>(qs("按钮2")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(desktopCalls_.size(), std::size_t(2), 10000);
        QCOMPARE(fileBytes(exportPath), gbk("美达易信\r\n华宏\r\n"));
    }

    // Written, but no program shows it: the user is told the file's full path.
    void anExportWithoutAnEditorNamesTheFile() {
        NameAttributesWindow* w = openWithNames(2);
        platform::writeFileBytes(favouritesFile(), gbk("美达易信\r\n"));
        w->tabs()->setCurrentIndex(1);
        ui::setDesktopHook([this](const ui::DesktopCall& call) {
            desktopCalls_.push_back(call);
            return false;
        });
        ui::setMessageHook([this](const ui::MessageRecord& m) {
            messages.push_back(m);
            return ui::MessageAnswer::No;
        });
        const std::size_t before = messages.size();
        QTest::mouseClick(w->findChild<QPushButton*>(qs("按钮2")), Qt::LeftButton);
        const Text exportPath = workDirectory() + gbk("导出列表.txt");
        QTRY_COMPARE_WITH_TIMEOUT(messages.size(), before + 2, 10000);  // the question, then the notice
        QCOMPARE(fileBytes(exportPath), gbk("美达易信\r\n"));
        QCOMPARE(desktopCalls_.size(), std::size_t(1));
        QCOMPARE(ui::toQString(messages.back().text), ui::noTextEditorForFileText(ui::toQString(exportPath)));
        QVERIFY(messages.back().text.find(exportPath) != Text::npos);
    }

    void printPreviewShowsTheFavouritesPage() {
        NameAttributesWindow* w = openWithNames(2);
        platform::writeFileBytes(favouritesFile(), gbk("华宏\r\n岚禾\r\n"));
        w->tabs()->setCurrentIndex(1);
        QVERIFY(showsFile(w->favouritesView(), "namelist2.htm"));
        int pages = -1;
        bool seen = false;
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!dialog || seen) return;
            auto* preview = dialog->findChild<QPrintPreviewWidget*>();
            if (!preview || preview->pageCount() < 1) return;
            seen = true;
            pages = preview->pageCount();
            orientation = preview->orientation();
            dialog->grab().save(QString::fromStdString(test::prepareTestHome() + "favourites-preview.png"));
            dialog->reject();
        });
        poll.start(100);
        QTimer::singleShot(60000, this, [&] {
            if (auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) dialog->reject();
        });
        QTest::mouseClick(w->findChild<QPushButton*>(qs("按钮1")), Qt::LeftButton);
        poll.stop();
        QVERIFY(seen);
        QCOMPARE(pages, 1);
        QCOMPARE(orientation, QPageLayout::Landscape);
    }

    void openingAgainOnlyBringsItForward() {
        NameAttributesWindow* w = openWithNames(30);
        QVERIFY(pageShownAfter(w, [&] { QTest::mouseClick(w->nextButton(), Qt::LeftButton); }));
        // Publishes a shorter list while the window stands on page 2. Opening again must return
        // the same window with its page and its two pages in all, where a rebuild from 3 names
        // would give one.
        frame::globals().generatedNameBodies.publish(numberedNames(3));
        QCOMPARE(tools::openNameAttributesWindow(*window), w);
        QCOMPARE(w->windowTitle(), qs("查看各名称属性 (当前页 2 / 总页数 2) "));
        QCOMPARE(w->pageList()->count(), 2);
    }

    void closingDuringABuildTakesNothingDown() {
        openWindow();
        fillInForm();
        // The list is this long so that the build is still running when the window is closed right
        // after opening.
        frame::globals().generatedNameBodies.publish(numberedNames(100000));
        for (int round = 0; round < 3; ++round) {
            NameAttributesWindow* w = tools::openNameAttributesWindow(*window);
            QVERIFY(w->namePageBuildRunning());
            w->close();
            // The window goes away only after events have been processed, hence the polling. w
            // must not be used after this.
            QTRY_VERIFY(tools::openedNameAttributesWindow() == nullptr);
        }
        NameAttributesWindow* w = nullptr;
        // After three abandoned builds a new window must still get its own first page: 100000
        // names at 25 a page are 4000 pages.
        QVERIFY(pageShownAfter(w, [&] { w = tools::openNameAttributesWindow(*window); }));
        QCOMPARE(w->windowTitle(), qs("查看各名称属性 (当前页 1 / 总页数 4000) "));
        QCOMPARE(rowCount(w->namePageView()), 25);
    }

    void grabOfANamePage() {
        NameAttributesWindow* w = openWithNames(40);
        tavimere::test::waitMs(500);
        const QString path = QString::fromStdString(test::prepareTestHome() + "name-page.png");
        QVERIFY(w->grab().save(path));
        qInfo("grabbed %s", qPrintable(path));
    }

    void mainWindowButtonAndMenuItemOpenTheWindows() {
        openWindow();
        fillInForm();
        frame::globals().generatedNameBodies.publish(numberedNames(3));
        // The names were published directly and no generation ran, so the test shows the button
        // itself before clicking it.
        window->attributesButton()->show();
        QTest::mouseClick(window->attributesButton(), Qt::LeftButton);
        NameAttributesWindow* w = tools::openedNameAttributesWindow();
        QVERIFY(w);
        QCOMPARE(w->parentWidget(), static_cast<QWidget*>(window.get()));
        QVERIFY(w->isVisible());

        QAction* item = window->menuBar()->findChild<QAction*>(qs("自选列表"));
        QVERIFY(item);
        // Triggers the action directly, without opening the menu.
        item->trigger();
        FavouritesWindow* f = tools::openedFavouritesWindow();
        QVERIFY(f);
        QCOMPARE(f->parentWidget(), static_cast<QWidget*>(window.get()));
        QVERIFY(showsFile(f->favouritesView(), "namelist2.htm"));
    }

    // --- the favourites window ---------------------------------------------------------------

    void favouritesWindowWithoutFileShowsTheHint() {
        openWindow();
        fillInForm();
        FavouritesWindow* f = tools::openFavouritesWindow(*window);
        QVERIFY(showsFile(f->favouritesView(), "namelist2.htm"));
        QCOMPARE(f->windowTitle(),
                 qs("自选列表 (点主界面上 生成 -> 查看各名称属性,可以选择看中的公司名称加入自选列表)"));
        QCOMPARE(rowCount(f->favouritesView()), 0);
        // This window keeps its path in a global of its own, apart from the favouritesFilePath
        // that the name-list window uses.
        QCOMPARE(frame::globals().favouritesWindowFilePath, favouritesFile());
        QVERIFY(f->isMaximized());
    }

    void favouritesWindowRemovesClearsAndExports() {
        openWindow();
        fillInForm();
        tools::useWorkDirectory(workDirectory());
        platform::writeFileBytes(favouritesFile(), gbk("华宏\r\n昌华宏\r\n华宏昌\r\n华宏\r\n"));
        FavouritesWindow* f = tools::openFavouritesWindow(*window);
        QVERIFY(showsFile(f->favouritesView(), "namelist2.htm"));
        QCOMPARE(f->windowTitle(), qs("自选列表 (个数 4)"));
        QCOMPARE(rowCount(f->favouritesView()), 4);

        clickNameLink(f->favouritesView(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(fileBytes(favouritesFile()), gbk("昌华宏\r\n华宏昌\r\n"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(f->windowTitle(), qs("自选列表 (个数 2)"), 10000);

        QTest::mouseClick(f->button("按钮2"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(desktopCalls_.size(), std::size_t(1), 10000);
        QCOMPARE(fileBytes(workDirectory() + gbk("导出列表.txt")),
                 tools::buildFavouritesExport({gbk("昌华宏"), gbk("华宏昌")}, true));

        // "打印(&P)" of this window has no command.
        QTest::mouseClick(f->button("按钮1"), Qt::LeftButton);
        QVERIFY(QApplication::activeModalWidget() == nullptr);

        QTest::mouseClick(f->button("按钮5"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(fileBytes(favouritesFile()), Text(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(f->windowTitle(),
                                  qs("自选列表 (点主界面上 生成 -> 查看各名称属性,可以选择看中的公司名称加入自选列表)"), 10000);
        QCOMPARE(tools::openFavouritesWindow(*window), f);
    }

    // A list of a million names: the window keeps answering while its page is built (a timer
    // of the window thread keeps its beat), requests made meanwhile make one more build whose
    // page is the one shown, and the page lists the first names with a note of the rest.
    void aMillionFavouritesNeverHoldUpTheWindow() {
        openWindow();
        fillInForm();
        tools::useWorkDirectory(workDirectory());
        constexpr std::size_t kNames = 1000000;
        const auto name = hanziName;
        QVERIFY(platform::writeFileBytes(favouritesFile(), hanziNames(kNames)));
        WindowThreadBeat beat;
        FavouritesWindow* f = tools::openFavouritesWindow(*window);
        tools::FavouritesPanel* panel = f->favouritesPanel();
        QVERIFY(panel->buildRunning());
        QSignalSpy shown(panel, &tools::FavouritesPanel::pageShown);
        panel->build();
        panel->build();
        QVERIFY(tavimere::test::waitFor([&] { return !panel->busy(); }, 120000));
        QVERIFY(showsFile(f->favouritesView(), "namelist2.htm"));
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).value<std::size_t>(), kNames);
        QCOMPARE(f->windowTitle(), qs("自选列表 (个数 1000000)"));
        QCOMPARE(rowCount(f->favouritesView()), static_cast<int>(tools::kFavouritesPageRows));
        QVERIFY(pageText(f->favouritesView())
                    .contains(ui::toQString(tools::favouritesNotListedNote(tools::kFavouritesPageRows,
                                                                           kNames - tools::kFavouritesPageRows))));

        // The remove link and the export work on the list the same way, off the window thread.
        clickNameLink(f->favouritesView(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(f->windowTitle(), qs("自选列表 (个数 999999)"), 60000);
        QTest::mouseClick(f->button("按钮2"), Qt::LeftButton);
        QVERIFY(tavimere::test::waitFor([&] { return desktopCalls_.size() == 1; }, 120000));
        const qint64 longestGap = beat.longestGap();
        QVERIFY2(longestGap < 1000, qPrintable(QString("the window thread stood still for %1 ms").arg(longestGap)));
        const auto lines = tools::readFavouriteLines(favouritesFile());
        QCOMPARE(lines.size(), kNames - 1);
        QCOMPARE(lines.front(), name(1));
        const Text exported = fileBytes(workDirectory() + gbk("导出列表.txt"));
        QCOMPARE(static_cast<std::size_t>(std::count(exported.begin(), exported.end(), '\n')), kNames - 1);
        QCOMPARE(exported.substr(0, 4), name(1));
    }

    void favouritesWindowKeepsItsFileWhenTheFormChanges() {
        openWindow();
        fillInForm();
        FavouritesWindow* f = tools::openFavouritesWindow(*window);
        QVERIFY(showsFile(f->favouritesView(), "namelist2.htm"));
        // The prefix is changed while the window is open. The panel must keep the path it got on
        // opening, or its later changes would go to another list.
        window->prefixBox()->setText(qs("上海"));
        QCOMPARE(f->favouritesPanel()->favouritesPath(), favouritesFile());
    }
};

// The test class with its Q_OBJECT is declared in this source file and not in a header, so the moc
// output has to be included below the class.
TAVIMERE_QTEST_MAIN(NameAttributesWindowTest)
#include "test_name_attributes_window.moc"
