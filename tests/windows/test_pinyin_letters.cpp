// Every pinyin letter draws ink: in the program's browser views, the pages the program shows
// (a dictionary page and an article of the stand-in site, a name page, the evaluation report)
// draw each tone letter in the font their text is set in; in the widgets, the program font
// draws each of them. Also: a dictionary page's words keep their width in a narrow view. The system's CJK face maps the third-tone letters to empty glyphs, so a
// font list that lets it draw Latin text leaves them blank.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTest>
#include <memory>

#include "platform/text/Text.h"
#include "support/BrowserWait.h"
#include "support/QtTestMain.h"
#include "support/SiteProcess.h"
#include "support/TestHome.h"
#include "tools/evaluation/EvaluationReport.h"
#include "tools/namepages/NamePages.h"
#include "ui/BrowserView.h"
#include "ui/ProgramFont.h"

using namespace tavimere;
using platform::gbk;
using test::evaluate;
using test::waitLoaded;
using ui::BrowserView;

namespace {

// The tone letters of pinyin, the plain vowels and ü among them.
const char32_t kPinyinLetters[] = {
    U'a', U'o', U'e', U'i', U'u', U'ü',
    0x0101, 0x00E1, 0x01CE, 0x00E0,  // ā á ǎ à
    0x014D, 0x00F3, 0x01D2, 0x00F2,  // ō ó ǒ ò
    0x0113, 0x00E9, 0x011B, 0x00E8,  // ē é ě è
    0x012B, 0x00ED, 0x01D0, 0x00EC,  // ī í ǐ ì
    0x016B, 0x00FA, 0x01D4, 0x00F9,  // ū ú ǔ ù
    0x01D6, 0x01D8, 0x01DA, 0x01DC,  // ǖ ǘ ǚ ǜ
};

QString letters() {
    QString s;
    for (char32_t c : kPinyinLetters) s += QString::fromUcs4(&c, 1);
    return s;
}

// `s` as a script's string literal.
QString quoted(const QString& s) {
    QString out = QStringLiteral("'");
    for (QChar c : s) {
        if (c == u'\'' || c == u'\\') out += u'\\';
        out += c;
    }
    return out + u'\'';
}

// A script that draws each letter of `text` alone on a canvas, in the computed font of the
// first element matching `selector`, and answers the count of inked pixels of each
// ("n,n,...") or "missing" when no element matches.
QString inkScript(const QString& selector, const QString& text) {
    return QStringLiteral(R"((function (selector, text) {
        var el = document.querySelector(selector);
        if (!el) return 'missing';
        var cs = getComputedStyle(el);
        var font = cs.fontStyle + ' ' + cs.fontWeight + ' ' + cs.fontSize + ' ' + cs.fontFamily;
        var canvas = document.createElement('canvas');
        canvas.width = 96; canvas.height = 96;
        var g = canvas.getContext('2d');
        var counts = [];
        for (var ch of text) {
            g.clearRect(0, 0, 96, 96);
            g.font = font;
            g.fillStyle = '#000';
            g.textBaseline = 'middle';
            g.fillText(ch, 24, 48);
            var d = g.getImageData(0, 0, 96, 96).data, n = 0;
            for (var i = 3; i < d.length; i += 4) if (d[i] > 0) ++n;
            counts.push(n);
        }
        return counts.join(',');
    })(%1, %2))")
        .arg(quoted(selector), quoted(text));
}

// The letters of `text` whose count in `counts` is 0.
QString blankLetters(const QString& text, const QString& counts) {
    const QStringList n = counts.split(u',');
    QString blank;
    int i = 0;
    for (char32_t c : text.toUcs4()) {
        if (i >= n.size() || n[i].toInt() <= 0) blank += QString::fromUcs4(&c, 1) + u' ';
        ++i;
    }
    return blank;
}

}  // namespace

class PinyinLettersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SiteProcess> site_;
    std::unique_ptr<QWidget> window_;
    BrowserView* view_ = nullptr;

    QUrl siteAddress(const char* path) const { return QUrl(QString::fromStdString(site_->address() + path)); }

    static QUrl writtenPage(const char* name, const std::string& html) {
        const std::string path = test::prepareTestHome() + name;
        test::writeFileBytes(path, html);
        return QUrl::fromLocalFile(QString::fromStdString(path));
    }

    // Every pinyin letter drawn in the font of `selector` on the loaded page has ink.
    void checkPageInk(const QString& selector) {
        const QString counts = evaluate(view_, inkScript(selector, letters())).toString();
        QVERIFY2(!counts.isEmpty() && counts != QStringLiteral("missing"), qPrintable(selector + QStringLiteral(": ") + counts));
        QVERIFY2(blankLetters(letters(), counts).isEmpty(),
                 qPrintable(view_->url().toString() + QStringLiteral(" ") + selector + QStringLiteral(" blank: ") + blankLetters(letters(), counts)));
    }

private slots:
    void initTestCase() {
        site_ = std::make_unique<test::SiteProcess>();
        window_ = std::make_unique<QWidget>();
        window_->resize(900, 700);
        view_ = ui::createBrowserView(window_.get());
        view_->setGeometry(0, 0, 900, 700);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    // The counting itself: a space draws nothing, a letter draws something.
    void inkCountSeesBlankLetters() {
        QVERIFY(waitLoaded(view_, [&] { view_->setHtml(QStringLiteral("<p id=t>x</p>"), QUrl()); }));
        const QString counts = evaluate(view_, inkScript(QStringLiteral("#t"), QStringLiteral(" a"))).toString();
        QCOMPARE(blankLetters(QStringLiteral(" a"), counts), QStringLiteral("  "));
    }

    void pagesDrawEveryPinyinLetter_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("selector");
        // 口: its reading kǒu in the facts table and the words' readings.
        QTest::newRow("dictionary reading") << "dictionary" << "table.facts td a";
        QTest::newRow("dictionary words") << "dictionary" << "td.p";
        QTest::newRow("pinyin index") << "pinyin index" << "body";
        QTest::newRow("article") << "article" << "body";
        QTest::newRow("name page") << "name page" << "td";
        QTest::newRow("evaluation report") << "evaluation" << "td";
        QTest::newRow("page without a style") << "plain" << "p";
    }

    void pagesDrawEveryPinyinLetter() {
        QFETCH(QString, page);
        QFETCH(QString, selector);
        QUrl url;
        if (page == QStringLiteral("dictionary")) url = siteAddress("P20111229/html3/3076.html");
        else if (page == QStringLiteral("pinyin index")) url = siteAddress("P20111229/html2/");
        else if (page == QStringLiteral("article")) url = siteAddress("P20111229/page_gs/xuzhi.htm");
        else if (page == QStringLiteral("name page"))
            url = writtenPage("namelist.htm", tools::buildNameListPage(gbk("河马\r\n秋景\r\n"), 1).html);
        else if (page == QStringLiteral("evaluation"))
            url = writtenPage("temp.htm",
                              tools::buildEvaluationReport({gbk("苏州"), gbk("河马"), gbk("有限公司")}, true, gbk("分数")).page);
        else url = writtenPage("plain.htm", "<html><body><p>ka</p></body></html>");
        QVERIFY(waitLoaded(view_, [&] { view_->load(url); }));
        if (page == QStringLiteral("dictionary")) {
            // The page's own text holds the reading whose letter was blank.
            QVERIFY(evaluate(view_, "document.querySelector('table.facts td a').textContent").toString()
                        == QString::fromUtf8("kǒu"));
            tavimere::test::waitMs(200);
            window_->grab().save(QString::fromStdString(test::prepareTestHome() + "dictionary-3076.png"));
        }
        checkPageInk(selector);
    }

    // In a narrow view (the evaluation window's character tab in a window that is not
    // maximised) the words of 口, with long English meanings beside them, keep their width:
    // none breaks over two lines.
    void dictionaryWordsKeepTheirWidthInANarrowView() {
        view_->setGeometry(0, 0, 420, 700);
        QVERIFY(waitLoaded(view_, [&] { view_->load(siteAddress("P20111229/html3/3076.html")); }));
        const int words = evaluate(view_, "document.querySelectorAll('td.w').length").toInt();
        QVERIFY(words > 3);
        QCOMPARE(test::stackedWords(view_), 0);
        tavimere::test::waitMs(200);
        window_->grab().save(QString::fromStdString(test::prepareTestHome() + "dictionary-3076-narrow.png"));
        view_->setGeometry(0, 0, 900, 700);
    }

    // The widgets' font: each letter drawn with it (through Qt's own fallback from face to
    // face) has ink, and the face that Qt picks first for Latin text has an outline for it.
    void programFontDrawsEveryPinyinLetter() {
        const QFont font = ui::programFont();
        QString blank;
        for (char32_t c : kPinyinLetters) {
            const QString s = QString::fromUcs4(&c, 1);
            QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            QFont big = font;
            big.setPixelSize(32);
            p.setFont(big);
            p.setPen(Qt::black);
            p.drawText(QRect(0, 0, 48, 48), Qt::AlignCenter, s);
            p.end();
            int ink = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) ink += qAlpha(image.pixel(x, y)) > 0;
            if (ink == 0) blank += s + u' ';
        }
        QVERIFY2(blank.isEmpty(), qPrintable(QStringLiteral("blank in the program font: ") + blank));

        const QRawFont raw = QRawFont::fromFont(font);
        QVERIFY(raw.isValid());
        QString noOutline;
        for (char32_t c : kPinyinLetters) {
            const QString s = QString::fromUcs4(&c, 1);
            QVERIFY2(QFontMetrics(font).inFontUcs4(c), qPrintable(s));
            const QList<quint32> glyphs = raw.glyphIndexesForString(s);
            if (glyphs.size() != 1 || glyphs[0] == 0 || raw.pathForGlyph(glyphs[0]).isEmpty())
                noOutline += s + u' ';
        }
        QVERIFY2(noOutline.isEmpty(), qPrintable(raw.familyName() + QStringLiteral(" has no outline for ") + noOutline));
    }

    void cleanupTestCase() {
        window_.reset();
        site_.reset();
    }
};

TAVIMERE_QTEST_MAIN(PinyinLettersTest)
#include "test_pinyin_letters.moc"
