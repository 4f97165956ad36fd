// The site's calendar and dictionary pages in the program's own browser: the calendar page
// computes its month view with lunar-javascript in the page, and what it shows is read back
// from the DOM; a dictionary page and an article are grabbed to PNG for the eye.
#include <QTest>
#include <memory>

#include "support/BrowserWait.h"
#include "support/QtTestMain.h"
#include "support/SiteProcess.h"
#include "support/TestHome.h"
#include "ui/BrowserView.h"

using namespace tavimere;
using ui::BrowserView;

using test::waitLoaded;
using test::evaluate;

namespace {

}  // namespace

class SiteCalendarTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SiteProcess> site_;
    std::unique_ptr<QWidget> window_;
    BrowserView* view_ = nullptr;

    QUrl address(const char* path) const { return QUrl(QString::fromStdString(site_->address() + path)); }
    void grab(const char* name) {
        tavimere::test::waitMs(300);
        window_->grab().save(QString::fromStdString(test::prepareTestHome() + name));
    }

private slots:
    void initTestCase() {
        site_ = std::make_unique<test::SiteProcess>();
        window_ = std::make_unique<QWidget>();
        window_->resize(900, 760);
        view_ = ui::createBrowserView(window_.get());
        view_->setGeometry(0, 0, 900, 760);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void februaryTwentyTwentySixShowsTheNewYear() {
        QVERIFY(waitLoaded(view_, [&] { view_->load(address("P20111229/wnl2/index.html?y=2026&m=2")); }));
        QVERIFY(tavimere::test::waitFor([&] { return evaluate(view_, "typeof Solar.fromYmd").toString() == "function"; }, 10000));
        QCOMPARE(evaluate(view_, "document.getElementById('d2026-02-17').getAttribute('data-lunar')").toString(),
                 QString::fromUtf8("正月初一"));
        QCOMPARE(evaluate(view_, "document.getElementById('d2026-02-16').getAttribute('data-lunar')").toString(),
                 QString::fromUtf8("腊月廿九"));
        QVERIFY(evaluate(view_, "document.getElementById('d2026-02-17').textContent").toString()
                    .contains(QString::fromUtf8("春节")));
        QVERIFY(evaluate(view_, "document.getElementById('d2026-02-04').textContent").toString()
                    .contains(QString::fromUtf8("立春")));
        QCOMPARE(evaluate(view_, "document.getElementById('year').value").toString(), QString("2026"));
        // 28 days from Sunday 1 February: four full weeks.
        QCOMPARE(evaluate(view_, "document.querySelectorAll('#days tr').length").toInt(), 4);
        grab("calendar-2026-02.png");
    }

    void nextAndPreviousMonthMove() {
        QVERIFY(waitLoaded(view_, [&] { view_->load(address("P20111229/wnl2/index.html?y=2026&m=12")); }));
        evaluate(view_, "document.getElementById('next').click()");
        QCOMPARE(evaluate(view_, "document.getElementById('year').value + '-' + document.getElementById('month').value")
                     .toString(),
                 QString("2027-1"));
        QVERIFY(!evaluate(view_, "document.getElementById('d2027-01-01')").isNull());
        evaluate(view_, "document.getElementById('prev').click(); document.getElementById('prev').click()");
        QCOMPARE(evaluate(view_, "document.getElementById('month').value").toString(), QString("11"));
        // The picker: choosing a year and month shows that month.
        evaluate(view_, "var y = document.getElementById('year'); y.value = '1949'; y.onchange();");
        QVERIFY(!evaluate(view_, "document.getElementById('d1949-11-01')").isNull());
    }

    void luckyDaysListTheMonthsDays() {
        QVERIFY(waitLoaded(view_, [&] { view_->load(address("P20111229/j2011.htm")); }));
        const int days = evaluate(view_, "document.querySelectorAll('#days tr').length").toInt();
        QVERIFY(days >= 28 && days <= 31);
        QVERIFY(!evaluate(view_, "document.querySelector('#days td.yi').textContent").toString().isEmpty());
    }

    void dictionaryPageAndArticleRead() {
        QVERIFY(waitLoaded(view_, [&] { view_->load(address("P20111229/html3/3675.html")); }));
        QCOMPARE(evaluate(view_, "document.querySelector('.big').textContent").toString(), QString::fromUtf8("苏"));
        QCOMPARE(view_->title(), QString::fromUtf8("苏 - 在线字典"));
        grab("dictionary-3675.png");
        QVERIFY(waitLoaded(view_, [&] { view_->load(address("P20111229/page_gs/xuzhi.htm")); }));
        QCOMPARE(view_->title(), QString::fromUtf8("重要取名知识(必看)"));
        grab("article-xuzhi.png");
    }

    void cleanupTestCase() {
        window_.reset();
        site_.reset();
    }
};

TAVIMERE_QTEST_MAIN(SiteCalendarTest)
#include "test_site_calendar.moc"
