// The evaluation window: opened from "名字分析" and by the result list's opener, the refusals,
// the evaluation on its worker ("temp.htm", the busy and rest captions, the stripped boxes),
// the character pages with the dictionary page over the tab control, the two layouts, the
// input hints, and the stop when the window closes during an evaluation.
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <thread>

#include "MainWindowCase.h"
#include "SiteProcess.h"
#include "frame/SiteAddress.h"
#include "platform/Files.h"
#include "tools/evaluation/EvaluationReport.h"
#include "tools/windows/EvaluationWindow.h"
#include "ui/BrowserView.h"
#include "support/BrowserWait.h"
#include "ui/DesignSize.h"
#include "ui/FormControls.h"

using namespace tavimere;
using platform::gbk;
using tools::EvaluationWindow;
using ui::qs;

namespace {

// What the site's dictionary index gives 禾.
constexpr const char* kHePage = "2592";

}  // namespace

class EvaluationWindowTest : public QObject {
    Q_OBJECT

    test::MainWindowCase c;
    // The site address the test was started with; cleanup puts it back after each test because
    // some tests set their own.
    QByteArray siteVariable_;

    frame::MainWindow* main() { return c.window.get(); }

    // Opens the window as the result list does, with a body, so it evaluates at once.
    EvaluationWindow* openWith(const char* prefix, const char* body, const char* suffix) {
        return tools::openEvaluationWindow(main(), gbk(prefix), gbk(suffix), gbk(body));
    }
    static bool waitForRest(EvaluationWindow* w) {
        return tavimere::test::waitFor([w] { return !w->evaluating(); }, 20000);
    }
    static QStringList pageTitles(EvaluationWindow* w) {
        QStringList titles;
        for (int k = 1; k < w->tabs()->count(); ++k) titles << w->tabs()->tabText(k);
        return titles;
    }
    platform::Text tempPage() const { return frame::globals().dataDirectory + "temp.htm"; }

private slots:
    void initTestCase() { siteVariable_ = qgetenv(frame::kSiteAddressVariable); }

    void init() {
        c.start(test::yesToQuestions);
        c.openWindow();
        c.fillInForm();
        // The start button refuses to evaluate while this text is empty, so each test begins with
        // it filled, and the tests for the missing case clear it.
        frame::globals().networkDataText.publish(gbk("网络数据"));
        frame::globals().scorePlaceholder.publish(gbk("分数"));
    }
    void cleanup() {
        // One test installs a function that refers to a variable of its own; it must be gone
        // before another worker runs, even if that test stopped at a failed check.
        EvaluationWindow::setWorkerPauseForTesting({});
        // The window belongs to the main window, so it is deleted before finish() takes that one
        // down.
        if (EvaluationWindow* w = tools::openedEvaluationWindow()) delete w;
        c.finish();
        // Back to the closed port ctest names, never the program's default address.
        qputenv(frame::kSiteAddressVariable, siteVariable_);
    }

    // The window showing a report, a dictionary page and a number with its fortunes; with
    // TAVIMERE_GRAB_DIR set, each is saved there as a picture for a look.
    void grabReport() {
        test::SiteProcess site;
        qputenv(frame::kSiteAddressVariable, QByteArray::fromStdString(site.address()));
        EvaluationWindow* w = openWith("苏州", "岚禾", "软件有限公司");
        QSignalSpy loaded(w->reportBrowser(), &ui::BrowserView::loadFinished);
        QVERIFY(waitForRest(w));
        QVERIFY(loaded.wait(20000) || !loaded.isEmpty());
        QVERIFY(loaded.last().at(0).toBool());
        tavimere::test::waitMs(500);
        const QByteArray out = qgetenv("TAVIMERE_GRAB_DIR");
        if (!out.isEmpty()) w->grab().save(QString::fromUtf8(out) + "/evaluation-report.png");
        QSignalSpy dict(w->dictionaryBrowser(), &ui::BrowserView::loadFinished);
        w->tabs()->setCurrentIndex(4);
        QVERIFY(dict.wait(20000) || !dict.isEmpty());
        tavimere::test::waitMs(500);
        if (!out.isEmpty()) w->grab().save(QString::fromUtf8(out) + "/evaluation-dictionary.png");
        // A number with all three fortunes (29), in general mode.
        frame::globals().kangxiStrokeOverrides.publish(gbk("岚-14/禾-15/"));
        w->plainModeRadio()->click();
        QSignalSpy again(w->reportBrowser(), &ui::BrowserView::loadFinished);
        w->startEvaluation();
        QVERIFY(waitForRest(w));
        QVERIFY(again.wait(20000) || !again.isEmpty());
        tavimere::test::waitMs(500);
        if (!out.isEmpty()) w->grab().save(QString::fromUtf8(out) + "/evaluation-fortunes.png");
    }

    void toolbarOpensWithTheFormsAffixesAndAnEmptyBody() {
        QToolButton* button = nullptr;
        // The button has no name to look for, so it is found through the action that carries its
        // text.
        for (QAction* a : main()->mainToolbar()->actions())
            if (a->text() == qs("名字分析"))
                button = qobject_cast<QToolButton*>(main()->mainToolbar()->widgetForAction(a));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        EvaluationWindow* w = tools::openedEvaluationWindow();
        QVERIFY(w);
        // The toolbar copies the affixes from the main window's form and leaves the body empty,
        // which is why the window opens without evaluating.
        QCOMPARE(frame::globals().evaluationPrefix, gbk("苏州"));
        QCOMPARE(frame::globals().evaluationSuffix, gbk("软件有限公司"));
        QCOMPARE(frame::globals().evaluationNameBody, gbk(""));
        QCOMPARE(w->prefixBox()->text(), qs("苏州"));
        QCOMPARE(w->bodyBox()->text(), QString());
        QCOMPARE(w->suffixBox()->text(), qs("软件有限公司"));
        QCOMPARE(w->windowTitle(), qs("公司名称测算"));
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        // Nothing was started.
        QVERIFY(!w->evaluating());
        // 0 stands for no evaluation thread.
        QCOMPARE(frame::globals().evaluationThread, 0);
        QVERIFY(w->startButton()->isEnabled());
        QCOMPARE(w->tabs()->count(), 1);
        QCOMPARE(w->tabs()->tabText(0), qs("公司名称测算"));

        // The body box has the focus, and its hint shows under it.
        w->activateWindow();
        // Without an active window no widget has the focus, and the focus checks below would time
        // out.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->bodyBox()));
        QVERIFY(w->hintPicture()->isVisible());
        QCOMPARE(w->hintPicture()->picture(), EvaluationWindow::bodyHintPicture());
        QCOMPARE(w->designPosition(w->hintPicture()), QPoint(252, 128));

        // A second opening brings the same window forward and leaves its boxes alone.
        main()->prefixBox()->setText(qs("杭州"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(tools::openedEvaluationWindow(), w);
        QCOMPARE(w->prefixBox()->text(), qs("苏州"));
        // The second click still writes the form's new prefix into the global; only the box of the
        // open window stays as it was.
        QCOMPARE(frame::globals().evaluationPrefix, gbk("杭州"));

        // The user types the body and presses "立刻测算 >>".
        w->bodyBox()->insert(qs("岚禾"));
        QTest::mouseClick(w->startButton(), Qt::LeftButton);
        // Read straight after the click without a wait: the busy title and the disabled button are
        // set within the click, before the worker has finished.
        QCOMPARE(w->windowTitle(), qs("正在测算 苏州岚禾软件有限公司 ,请稍等..."));
        QVERIFY(!w->startButton()->isEnabled());
        QVERIFY(waitForRest(w));
        QCOMPARE(w->windowTitle(), qs("公司名称测算"));
        // The report page and one page for each of the ten characters of 苏州岚禾软件有限公司.
        QCOMPARE(w->tabs()->count(), 11);
        QVERIFY(platform::fileExists(tempPage()));
    }

    void theExampleEvaluatesAtOnceIntoTenCharacterPages() {
        EvaluationWindow* w = openWith("苏州", "岚禾", "软件有限公司");
        // Busy from the moment it opens.
        QCOMPARE(w->windowTitle(), qs("正在测算 苏州岚禾软件有限公司 ,请稍等..."));
        QVERIFY(!w->startButton()->isEnabled());
        // The opening has already started the worker when the opener returns, so the handle can be
        // checked at once.
        QVERIFY(frame::globals().evaluationThread != 0);
        QVERIFY(waitForRest(w));
        QCOMPARE(w->windowTitle(), qs("公司名称测算"));
        QVERIFY(w->startButton()->isEnabled());
        QCOMPARE(pageTitles(w), QStringList({qs("苏"), qs("州"), qs("岚"), qs("禾"), qs("软"), qs("件"),
                                             qs("有"), qs("限"), qs("公"), qs("司")}));
        QCOMPARE(w->tabs()->currentIndex(), 0);
        // The page went to "temp.htm" in the data directory, and the report browser shows it.
        const auto written = platform::readFileBytes(tempPage());
        QVERIFY(written);
        // The same three parts must give the same report byte for byte, so the file is compared
        // with a page built directly here.
        QCOMPARE(*written, tools::buildEvaluationReport({gbk("苏州"), gbk("岚禾"), gbk("软件有限公司")}, true).page);
        QTRY_COMPARE_WITH_TIMEOUT(w->reportBrowser()->url(),
                                  QUrl::fromLocalFile(QString::fromStdString(platform::nativePath(tempPage()))),
                                  20000);
        // The GBK page is read as such: its title and text arrive as written.
        QTRY_COMPARE_WITH_TIMEOUT(w->reportBrowser()->title(), qs("公司评分"), 20000);
        QString text;
        // The script's answer comes later through the event loop, so text stays empty until then
        // and is polled below.
        w->reportBrowser()->runJavaScript(qs("document.body.innerText"), [&text](const QVariant& v) { text = v.toString(); });
        QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), 20000);
        QVERIFY(text.contains(qs("主体名称：")));
        QVERIFY(text.contains(qs("整体名称：")));
        QVERIFY(text.contains(qs("苏州岚禾软件有限公司")));
        QVERIFY(text.contains(qs("评分：")));
        QVERIFY(text.contains(qs("《康熙字典》")));

        // A second evaluation replaces the pages.
        w->bodyBox()->setText(qs("禾"));
        w->startEvaluation();
        QVERIFY(waitForRest(w));
        // One report page plus 苏州 (2), 禾 (1) and 软件有限公司 (6) makes 10; pages left from the first
        // evaluation would raise the count.
        QCOMPARE(w->tabs()->count(), 10);
    }

    void generalModeGivesTheBodysPagesAndStripsTheBoxes() {
        // The digit in the prefix and the blank in the suffix are there to be stripped; with no
        // body given, nothing is evaluated on opening.
        EvaluationWindow* w = tools::openEvaluationWindow(main(), gbk("苏州1"), gbk("软件 有限公司"), {});
        QTest::mouseClick(w->plainModeRadio(), Qt::LeftButton);
        QVERIFY(w->plainModeRadio()->isChecked());
        w->bodyBox()->setText(qs("岚禾2"));
        QTest::mouseClick(w->startButton(), Qt::LeftButton);
        // The title shows the body as typed, "岚禾2"; the box reads 岚禾 once the evaluation is over.
        QCOMPARE(w->windowTitle(), qs("正在测算 岚禾2 ,请稍等..."));
        QVERIFY(waitForRest(w));
        QCOMPARE(pageTitles(w), QStringList({qs("岚"), qs("禾")}));
        QCOMPARE(w->bodyBox()->text(), qs("岚禾"));
        // The affix boxes are stripped too, although general mode makes no pages from them.
        QCOMPARE(w->prefixBox()->text(), qs("苏州"));
        QCOMPARE(w->suffixBox()->text(), qs("软件有限公司"));
        const auto written = platform::readFileBytes(tempPage());
        QVERIFY(written);
        // The section on the whole name appears only in company mode; the one on the body appears
        // in both.
        QVERIFY(written->find(gbk("整体名称：")) == std::string::npos);
        QVERIFY(written->find(gbk("主体名称：")) != std::string::npos);
    }

    void startRefusesMissingInputAndMissingStartupData() {
        EvaluationWindow* w = tools::openEvaluationWindow(main(), {}, {}, {});
        const struct {
            const char* prefix;
            const char* body;
            const char* suffix;
            bool general;
            const char* message;
        } cases[] = {
            {"", "岚禾", "公司", false, "请输入公司前缀"},
            {"苏州", "", "", false, "请输入公司主体名称"},
            {"苏州", "岚禾", "", false, "请输入公司后缀"},
            {"", "", "", true, "请输入公司主体名称、商标、产品名等内容"},
        };
        // Runs parallel to the cases: entry i is the box that must get the focus after refusal i.
        // In the second case body and suffix are both empty and the body is named, so the body is
        // checked before the suffix.
        QLineEdit* expectedFocus[] = {w->prefixBox(), w->bodyBox(), w->suffixBox(), w->bodyBox()};
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const auto& k = cases[i];
            (k.general ? w->plainModeRadio() : w->companyModeRadio())->click();
            w->prefixBox()->setText(qs(k.prefix));
            w->bodyBox()->setText(qs(k.body));
            w->suffixBox()->setText(qs(k.suffix));
            // Emptied before each click, so that exactly one message can be expected every time.
            c.messages.clear();
            w->startButton()->click();
            QCOMPARE(c.messages.size(), std::size_t{1});
            QCOMPARE(c.messages[0].text, gbk(k.message));
            QCOMPARE(c.messages[0].title, gbk("提示"));
            QCOMPARE(c.messages[0].icon, ui::MessageIcon::Information);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(expectedFocus[i]));
            QVERIFY(!w->evaluating());
        }
        // General mode never asks for the affixes; boxes of spaces count as filled.
        w->companyModeRadio()->click();
        // Boxes holding only spaces pass the input checks, so the one message that remains is
        // about the missing network text.
        w->prefixBox()->setText(qs(" "));
        w->bodyBox()->setText(qs("  "));
        w->suffixBox()->setText(qs(" "));
        frame::globals().networkDataText.clear();
        c.messages.clear();
        w->startButton()->click();
        QCOMPARE(c.messages.size(), std::size_t{1});
        QCOMPARE(c.messages[0].text, gbk("初始化网络数据失败,请检查您的网络是否通畅,或稍后重打开软件再试一下!"));
        QCOMPARE(c.messages[0].title, gbk("提示 ErrorCode=1"));
        QCOMPARE(c.messages[0].icon, ui::MessageIcon::Information);
        QVERIFY(!w->evaluating());
        QCOMPARE(frame::globals().evaluationThread, 0);
    }

    void theOpeningEvaluationSkipsTheChecks() {
        frame::globals().networkDataText.clear();
        // Empty affixes and missing network text would each make the start button refuse; an
        // evaluation started by opening the window with a body goes ahead regardless.
        EvaluationWindow* w = openWith("", "岚禾", "");
        QVERIFY(waitForRest(w));
        QVERIFY(c.messages.empty());
        QCOMPARE(pageTitles(w), QStringList({qs("岚"), qs("禾")}));
    }

    void characterPagesShowTheDictionaryOverTheTabControl() {
        test::SiteProcess site;
        qputenv(frame::kSiteAddressVariable, QByteArray::fromStdString(site.address()));
        EvaluationWindow* w = openWith("", "禾字", "");
        QVERIFY(waitForRest(w));
        QCOMPARE(pageTitles(w), QStringList({qs("禾"), qs("字")}));
        ui::BrowserView* dictionary = w->dictionaryBrowser();
        QVERIFY(!dictionary->isVisible());

        QSignalSpy loaded(dictionary, &ui::BrowserView::loadFinished);
        w->tabs()->setCurrentIndex(1);
        QCOMPARE(w->windowTitle(), qs("『禾』的字典解释"));
        QVERIFY(dictionary->isVisible());
        // Raised over the tab control: the page area belongs to the dictionary browser.
        const QPoint middle = w->tabs()->mapTo(w, w->tabs()->rect().center());
        QWidget* top = w->childAt(middle);
        QVERIFY(top == dictionary || dictionary->isAncestorOf(top));
        QVERIFY(loaded.wait(20000) || !loaded.isEmpty());
        const QString expected = QString::fromStdString(site.address()) + qs("P20111229/html3/") + qs(kHePage) + qs(".html");
        QCOMPARE(dictionary->url().toString(), expected);
        // The words beside their readings and meanings keep their width, also in the window at
        // its design size: none of them breaks over two lines (-1: the page shows no words).
        w->showNormal();
        w->resize(EvaluationWindow::kDesignWidth, EvaluationWindow::kDesignHeight);
        QTRY_VERIFY(dictionary->width() < EvaluationWindow::kDesignWidth);
        tavimere::test::waitMs(300);
        QCOMPARE(test::stackedWords(dictionary), 0);
        tavimere::test::waitMs(200);
        w->grab().save(QString::fromStdString(test::prepareTestHome() + "evaluation-dictionary.png"));

        // 字 has no line in the index: the index by pinyin.
        w->tabs()->setCurrentIndex(2);
        QCOMPARE(w->windowTitle(), qs("『字』的字典解释"));
        QTRY_COMPARE(dictionary->url().toString(), QString::fromStdString(site.address()) + qs("P20111229/html2/"));

        w->tabs()->setCurrentIndex(0);
        QCOMPARE(w->windowTitle(), qs("公司名称测算"));
        QVERIFY(!dictionary->isVisible());
    }

    void theBrowsersAndTheTabControlStretchWithTheWindow() {
        EvaluationWindow* w = tools::openEvaluationWindow(main(), {}, {}, {});
        // The window grows to its maximised size only after opening. Until it is larger than the
        // design, the distances would not show that anything stretches.
        QTRY_VERIFY(w->width() > EvaluationWindow::kDesignWidth && w->height() > EvaluationWindow::kDesignHeight);
        // Distances to the four sides of the client area, as designed; the report browser
        // stands at 13,125 in the tab control, which stands at 2,3.
        const QSize client = ui::designClientSize(QSize(EvaluationWindow::kDesignWidth, EvaluationWindow::kDesignHeight),
                                                  ui::DesignFrame::Sizable);
        const int W = client.width(), H = client.height();
        // Gives the free space left, top, right and bottom of a control. Positions are mapped to
        // the window first, since the report browser sits inside the tab control and its own
        // coordinates start there.
        auto margins = [w](const QWidget* control) {
            const QRect r(control->mapTo(w, QPoint(0, 0)), control->size());
            return QList<int>{r.left(), r.top(), w->width() - r.left() - r.width(), w->height() - r.top() - r.height()};
        };
        // The tab control was designed at 2,3 with a size of 665 by 447. If the space to its right
        // is still W - 2 - 665 in a larger window, the control has taken up all the extra width;
        // the height works the same way.
        QTRY_COMPARE(margins(w->tabs()), QList<int>({2, 3, W - 2 - 665, H - 3 - 447}));
        const QPoint offset = w->reportBrowser()->parentWidget()->mapTo(w->tabs(), QPoint(0, 0));
        // 15 is 2 + 13 and 128 is 3 + 125, the two positions added up; 642 by 307 is the designed
        // size of the browser.
        QTRY_COMPARE(margins(w->reportBrowser()), QList<int>({15, 128, W - 15 - 642, H - 128 - 307}));
        QVERIFY(offset.y() > 0);  // page 0 begins below the tab bar
        // The dictionary browser begins at 41, higher than the report browser at 128.
        QCOMPARE(margins(w->dictionaryBrowser()), QList<int>({15, 41, W - 15 - 642, H - 41 - 396}));
    }

    void layoutsMoveTheBodyBox() {
        EvaluationWindow* w = tools::openEvaluationWindow(main(), {}, {}, {});
        QCOMPARE(w->designPosition(w->bodyBox()).x(), 252);
        QTest::mouseClick(w->plainModeRadio(), Qt::LeftButton);
        QVERIFY(!w->prefixBox()->isVisible());
        QVERIFY(!w->suffixBox()->isVisible());
        // With the prefix box hidden, the body box moves left to 156 and widens to 350.
        QCOMPARE(w->designPosition(w->bodyBox()).x(), 156);
        QCOMPARE(w->bodyBox()->width(), 350);
        QTest::mouseClick(w->companyModeRadio(), Qt::LeftButton);
        QVERIFY(w->prefixBox()->isVisible());
        QVERIFY(w->suffixBox()->isVisible());
        // Coming back to company mode puts the box at 256, while it stood at 252 on opening, so
        // the two positions are checked separately.
        QCOMPARE(w->designPosition(w->bodyBox()).x(), 256);
        QCOMPARE(w->bodyBox()->width(), 88);
    }

    void hintsFollowTheFocusInCompanyModeOnly() {
        EvaluationWindow* w = tools::openEvaluationWindow(main(), {}, {}, {});
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        const struct {
            QLineEdit* box;
            const QByteArray* picture;
            int left;
        } rows[] = {{w->prefixBox(), &EvaluationWindow::prefixHintPicture(), 156},
                    {w->suffixBox(), &EvaluationWindow::suffixHintPicture(), 348},
                    {w->bodyBox(), &EvaluationWindow::bodyHintPicture(), 252}};
        for (const auto& r : rows) {
            r.box->setFocus();
            QTRY_VERIFY(w->hintPicture()->isVisible());
            QCOMPARE(w->hintPicture()->picture(), *r.picture);
            // The pictures share one height and differ only in their left edge: 156, 252 and 348
            // for prefix, body and suffix.
            QCOMPARE(w->designPosition(w->hintPicture()), QPoint(r.left, 128));
        }
        // A click on the picture hides it.
        QTest::mousePress(w->hintPicture(), Qt::LeftButton);
        QVERIFY(!w->hintPicture()->isVisible());
        // Leaving a box hides it too.
        w->prefixBox()->setFocus();
        QTRY_VERIFY(w->hintPicture()->isVisible());
        w->startButton()->setFocus();
        QTRY_VERIFY(!w->hintPicture()->isVisible());
        // General mode: no hint.
        QTest::mouseClick(w->plainModeRadio(), Qt::LeftButton);
        w->bodyBox()->setFocus();
        // The focus must have arrived before the picture is looked at; checked earlier, a hint
        // that is still to come would go unnoticed.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->bodyBox()));
        QVERIFY(!w->hintPicture()->isVisible());
    }

    void hintPicturesAreTheirSize() {
        for (const QByteArray* p : {&EvaluationWindow::prefixHintPicture(), &EvaluationWindow::bodyHintPicture(),
                                    &EvaluationWindow::suffixHintPicture()}) {
            const QImage image = QImage::fromData(*p, "BMP");
            QCOMPARE(image.size(), QSize(210, 100));
            QVERIFY(p->startsWith("BM"));
            // Byte 28 of a BMP file is the low byte of its bits-per-pixel field.
            QCOMPARE(static_cast<int>(static_cast<unsigned char>(p->at(28))), 24);  // bits per pixel
        }
        QVERIFY(EvaluationWindow::prefixHintPicture() != EvaluationWindow::bodyHintPicture());
        QVERIFY(EvaluationWindow::bodyHintPicture() != EvaluationWindow::suffixHintPicture());
    }

    void badInputStillEndsAtRest() {
        EvaluationWindow* w = tools::openEvaluationWindow(main(), gbk("苏州"), gbk("公司"), {});
        std::string thousand;
        for (int i = 0; i < 1000; ++i) thousand += "禾";
        // The page counts follow from the joined GBK bytes, cut into units of two, with an odd
        // last byte giving no page. "岚*" makes 4 + 3 + 4 = 11 bytes and so 5 pages; "岚&禾" makes 4
        // + 5 + 4 = 13 bytes and so 6. The thousand characters add 1000 to the four of the
        // affixes.
        const struct {
            const char* body;
            int pages;  // company mode: 苏州 + body + 公司
        } cases[] = {
            {"abcXYZ", 4},           // stripped to nothing: an empty page
            {"岚&禾", 6},             // "&" shifts the units: 岚, "&" + a lead byte, and one more
            {"岚*", 5},              // an odd byte length in the middle shifts the suffix
            {"鍾玥", 6},             // outside GB2312
            {thousand.c_str(), 1004},
        };
        for (const auto& k : cases) {
            w->bodyBox()->setText(QString::fromUtf8(k.body));
            w->startEvaluation();
            QVERIFY(waitForRest(w));
            // One is taken off for the report page.
            QCOMPARE(w->tabs()->count() - 1, k.pages);
        }
        // A lone "&" stays visible in its page title.
        w->plainModeRadio()->click();
        w->bodyBox()->setText(qs("&禾"));
        w->startEvaluation();
        QVERIFY(waitForRest(w));
        // The first unit is "&" together with the first byte of 禾, since units are cut every two
        // bytes whatever they hold.
        QCOMPARE(w->characterPageText(1), gbk("&禾").substr(0, 2));
        // Qt reads a single "&" in a tab text as the mark of a shortcut key and does not show it;
        // doubled, it appears as one.
        QVERIFY(w->tabs()->tabText(1).startsWith(qs("&&")));
    }

    void anUnwritableDataDirectoryIsNoFailure() {
        // A data directory below a plain file cannot take a file, whoever runs the test.
        const platform::Text blocker = frame::globals().dataDirectory + "blocker";
        QVERIFY(platform::writeFileBytes(blocker, "x"));
        frame::globals().dataDirectory = blocker + "/";
        EvaluationWindow* w = openWith("苏州", "岚禾", "公司");
        QVERIFY(waitForRest(w));
        QVERIFY(c.messages.empty());
        // The pages still arrive: one for the report and six for 苏州岚禾公司.
        QCOMPARE(w->tabs()->count(), 7);
        QVERIFY(!platform::fileExists(blocker + "/temp.htm"));
    }

    void closingDuringAnEvaluationStopsItFirst() {
        // Any page already there is removed, so that a file found after the close could only come
        // from this worker.
        platform::removeFile(tempPage());
        // Written by the worker and read by the test's own thread, hence atomic.
        std::atomic<bool> paused{false};
        EvaluationWindow::setWorkerPauseForTesting([&paused] {
            paused = true;
            // The limit lets the worker go on after 20 seconds if no stop request comes, so a
            // broken stop fails the test and does not hang it.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!frame::stopRequested() && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        });
        QPointer<EvaluationWindow> w = openWith("苏州", "岚禾", "软件有限公司");
        // From here on the worker is known to stand inside the pause, so the close falls in the
        // middle of an evaluation.
        QTRY_VERIFY(paused.load());
        // Taken before the close, because the handle is needed afterwards to ask whether that
        // worker still runs.
        const std::int32_t handle = frame::globals().evaluationThread;
        QVERIFY(frame::threadRunning(handle));
        // close() has to return only after the worker has ended: the check that follows reads the
        // thread's state once, without polling.
        QVERIFY(w->close());
        // The worker has ended before the window went, and wrote nothing.
        QVERIFY(!frame::threadRunning(handle));
        // The window itself may be deleted a little later than close() returns, so this is polled.
        QTRY_VERIFY(w.isNull());
        QVERIFY(!platform::fileExists(tempPage()));
        QVERIFY(!tools::openedEvaluationWindow());
        // The next opening is a new window that runs its created handler again.
        EvaluationWindow::setWorkerPauseForTesting({});
        EvaluationWindow* again = openWith("苏州", "禾", "公司");
        QVERIFY(waitForRest(again));
        QCOMPARE(again->bodyBox()->text(), qs("禾"));
        // The page was missing a moment ago, so the new window's evaluation must have written it.
        QVERIFY(platform::fileExists(tempPage()));
    }
};

// As a Q_OBJECT class in a .cpp file, the test needs its generated moc code included at the end.
TAVIMERE_QTEST_MAIN(EvaluationWindowTest)
#include "test_evaluation_window.moc"
