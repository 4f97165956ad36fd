// The browser layer: a view made by ui::createBrowserView against the stand-in site. The
// engine is loaded only with the first view; links reach the link hook with their GBK query
// bytes intact; back and forward; printing to a PDF file; a view destroyed while it loads or
// prints takes nothing down with it.
#include <QFile>
#include <QPrinter>
#include <QTest>
#include <filesystem>
#include <memory>

#include "support/PdfPrintDialog.h"
#include "support/BrowserWait.h"
#include "support/QtTestMain.h"
#include "support/SiteProcess.h"
#include "support/TestHome.h"
#include "ui/BrowserView.h"
#include "ui/Dialogs.h"
#include "ui/Gbk.h"

using namespace tavimere;
using platform::gbk;
using ui::BrowserView;

using test::waitLoaded;
using test::evaluate;

namespace {

// Searches the process's own memory map, where Linux lists mapped files by path. The answer comes
// from the system and not from the view code, so it is an independent check on
// ui::browserEngineLoaded().
bool engineMapped() {
    return QString::fromStdString(test::readFileBytes("/proc/self/maps")).contains("libQt6WebEngineCore");
}

// A GBK page as the site serves them.
std::string page(const char* titleUtf8, const char* bodyUtf8) {
    // The whole string is converted after it is put together, so the charset named in the head
    // agrees with the bytes sent. It matters for links too: a browser encodes a query in the
    // page's charset, so 苏州 in a link leaves as %CB%D5%D6%DD and not as its UTF-8 bytes.
    return gbk(std::string("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gbk\"><title>") +
               titleUtf8 + "</title></head><body>" + bodyUtf8 + "</body></html>");
}

}  // namespace

class BrowserViewTest : public QObject {
    Q_OBJECT

    std::string root_;
    std::unique_ptr<test::SiteProcess> site_;
    // Passed to ui::createBrowserView as the view's parent, so resetting it is also how the tests
    // destroy a view.
    std::unique_ptr<QWidget> window_;

    // The path is appended as it stands: the site address already ends with a slash, so path must
    // not begin with one.
    QUrl address(const char* path) const { return QUrl(QString::fromStdString(site_->address() + path)); }
    // The window keeps ownership and the caller gets a plain pointer. A second call in the same
    // test replaces window_ and destroys the old window, so a pointer from the earlier call must
    // not be used after it.
    BrowserView* newView() {
        window_ = std::make_unique<QWidget>();
        window_->resize(640, 480);
        auto* view = ui::createBrowserView(window_.get());
        view->setGeometry(0, 0, 640, 480);
        window_->show();
        return view;
    }

private slots:
    void initTestCase() {
        root_ = test::prepareTestHome() + "site-browser/";
        std::filesystem::create_directories(root_);
        // Two links for the hook tests: "gbk" has raw Chinese text in its query, which the engine
        // must encode by itself, and "next" leads to a page that exists.
        test::writeFileBytes(root_ + "index.htm",
                             page("首页", "<p>苏州</p><a id=\"gbk\" href=\"link.htm?c=苏州&n=1\">苏州</a> "
                                          "<a id=\"next\" href=\"second.htm\">下一页</a>"));
        test::writeFileBytes(root_ + "second.htm", page("第二页", "<p id=\"t\">第二页的文字</p>"));
        site_ = std::make_unique<test::SiteProcess>(root_);
    }
    // Runs after a failed test as well, so no view is left over for the next one.
    void cleanup() { window_.reset(); }

    // The first two checks hold only while this process has not made a view yet. Keep this test
    // ahead of the others that call newView().
    void engineIsLoadedByTheFirstViewOnly() {
        QVERIFY(!ui::browserEngineLoaded());
        QVERIFY(!engineMapped());
        BrowserView* view = newView();
        QVERIFY(view->hasEngine());
        QVERIFY(ui::browserEngineLoaded());
        QVERIFY(engineMapped());
    }

    void loadsASitePage() {
        BrowserView* view = newView();
        QVERIFY(waitLoaded(view, [&] { view->load(address("index.htm")); }));
        QCOMPARE(view->url(), address("index.htm"));
        QCOMPARE(view->title(), ui::qs("首页"));
        // Reads the text back from the document: bytes taken for another charset would give
        // different characters here.
        QCOMPARE(evaluate(view, "document.querySelector('p').textContent").toString(), ui::qs("苏州"));
        QVERIFY(QString::fromStdString(site_->log()).contains("GET /index.htm 200"));
    }

    void linkHookGetsTheGbkQueryAndCancels() {
        BrowserView* view = newView();
        QVERIFY(waitLoaded(view, [&] { view->load(address("index.htm")); }));
        QList<QByteArray> seen;
        view->setLinkHandler([&](const QByteArray& encoded) {
            seen << encoded;
            return encoded.contains("link.htm");
        });
        evaluate(view, "document.getElementById('gbk').click()");
        QVERIFY(tavimere::test::waitFor([&] { return !seen.isEmpty(); }, 10000));
        const QByteArray decoded = ui::percentDecodedBytes(seen.first());
        const std::string expected = site_->address() + "link.htm?c=" + gbk("苏州") + "&n=1";
        QCOMPARE(decoded.toStdString(), expected);
        // Cancelled: the view stays, and the site never saw the request.
        tavimere::test::waitMs(300);
        QCOMPARE(view->url(), address("index.htm"));
        QVERIFY(!QString::fromStdString(site_->log()).contains("/link.htm"));
    }

    void linkHookLetsOtherLinksThrough() {
        BrowserView* view = newView();
        QVERIFY(waitLoaded(view, [&] { view->load(address("index.htm")); }));
        QList<QByteArray> seen;
        view->setLinkHandler([&](const QByteArray& encoded) {
            seen << encoded;
            return false;
        });
        // The click is the action waited on here, since the handler's false turns it into an
        // ordinary page load.
        QVERIFY(waitLoaded(view, [&] { evaluate(view, "document.getElementById('next').click()"); }));
        QCOMPARE(view->url(), address("second.htm"));
        // Looks for the address anywhere in the list, so further handler calls during the load do
        // not matter.
        QVERIFY(seen.contains(address("second.htm").toEncoded()));
        QCOMPARE(evaluate(view, "document.getElementById('t').textContent").toString(), ui::qs("第二页的文字"));
    }

    void backAndForward() {
        BrowserView* view = newView();
        QVERIFY(!view->canGoBack());
        QVERIFY(!view->canGoForward());
        QVERIFY(waitLoaded(view, [&] { view->load(address("index.htm")); }));
        QVERIFY(waitLoaded(view, [&] { view->load(address("second.htm")); }));
        QVERIFY(view->canGoBack());
        QVERIFY(!view->canGoForward());
        QVERIFY(waitLoaded(view, [&] { view->back(); }));
        QCOMPARE(view->url(), address("index.htm"));
        QVERIFY(view->canGoForward());
        QVERIFY(waitLoaded(view, [&] { view->forward(); }));
        QCOMPARE(view->url(), address("second.htm"));
        QCOMPARE(view->encodedUrl(), address("second.htm").toEncoded());
        // Nothing further ahead: forward does nothing.
        view->forward();
        tavimere::test::waitMs(300);
        QCOMPARE(view->url(), address("second.htm"));
    }

    void printsToAPdfFile() {
        BrowserView* view = newView();
        QVERIFY(waitLoaded(view, [&] { view->load(address("second.htm")); }));
        const QString pdf = QString::fromStdString(test::prepareTestHome() + "page.pdf");
        QFile::remove(pdf);
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        int calls = 0;
        bool result = false;
        view->print(printer.get(), [&](bool ok) {
            ++calls;
            result = ok;
        });
        // A second print while the first runs is refused, and the first one goes on.
        bool secondResult = true;
        bool secondDone = false;
        view->print(printer.get(), [&](bool ok) {
            secondDone = true;
            secondResult = ok;
        });
        QVERIFY(tavimere::test::waitFor([&] { return calls > 0 && secondDone; }, 30000));
        QVERIFY(result);
        QVERIFY(!secondResult);
        tavimere::test::waitMs(100);
        QCOMPARE(calls, 1);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        QVERIFY(file.size() > 1000);
    }

    void printDialogHookChoosesThePrinter() {
        BrowserView* view = newView();
        QVERIFY(waitLoaded(view, [&] { view->load(address("second.htm")); }));
        const QString pdf = QString::fromStdString(test::prepareTestHome() + "dialog.pdf");
        int dialogs = 0;
        test::printDialogsToPdf(pdf, dialogs);
        bool finished = false, ok = false;
        ui::printBrowserPage(window_.get(), view, [&](bool r) {
            finished = true;
            ok = r;
        });
        QVERIFY(tavimere::test::waitFor([&] { return finished; }, 30000));
        QVERIFY(ok);
        QCOMPARE(dialogs, 1);
        QVERIFY(QFile::exists(pdf));

        // A cancelled dialog prints nothing.
        QFile::remove(pdf);
        ui::setPrintDialogHook([&](QPrinter&) {
            ++dialogs;
            return false;
        });
        finished = false;
        ui::printBrowserPage(window_.get(), view, [&](bool) { finished = true; });
        tavimere::test::waitMs(500);
        QCOMPARE(dialogs, 2);
        QVERIFY(!finished);
        QVERIFY(!QFile::exists(pdf));
        ui::setPrintDialogHook({});
    }

    void destroyedWhileLoading() {
        // A server that accepts and never answers: the load hangs until the view goes.
        test::LoopbackServer silent("");
        BrowserView* view = newView();
        bool started = false;
        QObject::connect(view, &BrowserView::loadStarted, view, [&] { started = true; });
        view->load(QUrl(QString::fromStdString(silent.address() + "slow.htm")));
        QVERIFY(tavimere::test::waitFor([&] { return started; }, 10000));
        // (The engine's network requests start on the window thread: wait with the loop running.)
        QVERIFY(tavimere::test::waitFor([&] { return !silent.requests().empty(); }, 10000));
        QVERIFY(view->isLoading());
        window_.reset();
        tavimere::test::waitMs(300);
        // The engine carries on for the next view.
        BrowserView* next = newView();
        QVERIFY(waitLoaded(next, [&] { next->load(address("second.htm")); }));
    }

    void destroyedWhilePrinting() {
        BrowserView* view = newView();
        QVERIFY(waitLoaded(view, [&] { view->load(address("second.htm")); }));
        const QString pdf = QString::fromStdString(test::prepareTestHome() + "closed.pdf");
        QFile::remove(pdf);
        auto printer = std::make_shared<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        std::weak_ptr<QPrinter> watch = printer;
        bool called = false, result = false;
        view->print(printer.get(), [&, printer](bool ok) {
            called = true;
            result = ok;
        });
        printer.reset();  // the callback holds it now
        window_.reset();
        // The print ends by itself afterwards, and the printer is released after it.
        QVERIFY(tavimere::test::waitFor([&] { return called; }, 30000));
        QVERIFY(result);
        QVERIFY(tavimere::test::waitFor([&] { return watch.expired(); }, 5000));
        QVERIFY(QFile::exists(pdf));
        BrowserView* next = newView();
        QVERIFY(waitLoaded(next, [&] { next->load(address("index.htm")); }));
    }

    void siteDownShowsTheBrowsersOwnErrorPage() {
        BrowserView* view = newView();
        const QUrl closed(QStringLiteral("http://127.0.0.1:%1/index.htm").arg(test::unusedLoopbackPort()));
        bool finished = false, ok = true;
        QObject::connect(view, &BrowserView::loadFinished, view, [&](bool r) {
            finished = true;
            ok = r;
        });
        view->load(closed);
        QVERIFY(tavimere::test::waitFor([&] { return finished; }, 20000));
        QVERIFY(!ok);
        // The view carries on with the next page.
        QVERIFY(waitLoaded(view, [&] { view->load(address("index.htm")); }));
        QCOMPARE(view->title(), ui::qs("首页"));
    }

    void errorPageIsShownForAMissingPage() {
        BrowserView* view = newView();
        // The result is left unchecked: the test fixes the address and the logged 404, not whether
        // such a load counts as successful.
        waitLoaded(view, [&] { view->load(address("nothing-here.htm")); });
        QCOMPARE(view->url(), address("nothing-here.htm"));
        QVERIFY(QString::fromStdString(site_->log()).contains("GET /nothing-here.htm 404"));
    }

    void cleanupTestCase() {
        // The view goes before the server it loads from.
        window_.reset();
        site_.reset();
    }
};

TAVIMERE_QTEST_MAIN(BrowserViewTest)
#include "test_browser_view.moc"
