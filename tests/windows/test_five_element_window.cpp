// FiveElementWindow driven offscreen: fill the form, press "测算", read the report.
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "engine/fiveelement/FiveElementBalance.h"
#include "engine/windows/FiveElementWindow.h"
#include "frame/Clock.h"
#include "frame/Globals.h"
#include "platform/Profile.h"
#include "support/QtTestMain.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"

using namespace tavimere;
using engine::FiveElementWindow;
using platform::gbk;
using platform::Text;
using ui::qs;

class FiveElementWindowTest : public QObject {
    Q_OBJECT

    QWidget* owner_ = nullptr;
    std::vector<ui::MessageRecord> messages_;
    ui::MessageAnswer answer_ = ui::MessageAnswer::No;

    FiveElementWindow* open() {
        auto* w = engine::openFiveElementWindow(owner_);
        if (w && !QTest::qWaitForWindowExposed(w)) qWarning("window not exposed");
        return w;
    }
    static void closeAndDestroy(FiveElementWindow* w) {
        QPointer<FiveElementWindow> guard(w);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
    }
    static Text reportOf(FiveElementWindow* w) {
        return platform::replaceAll(ui::fromQString(w->reportBox()->toPlainText()), "\n", "\r\n");
    }
    static void select(QComboBox* list, const char* text) {
        int i = list->findText(qs(text));
        QVERIFY2(i >= 0, text);
        list->setCurrentIndex(i);
    }
    static void press(FiveElementWindow* w) {
        auto* button = w->findChild<QPushButton*>(qs("按钮1"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static Text setting(const char* key) {
        return platform::readProfileText(frame::globals().settingsIniPath,
                                         frame::globals().productName, gbk(key), "<none>");
    }

  private slots:
    void initTestCase() {
        ui::setMessageHook([this](const ui::MessageRecord& m) {
            messages_.push_back(m);
            return answer_;
        });
    }

    void init() {
        frame::initializeGlobals();
        frame::globals().productName = "Tavimere";
        frame::globals().settingsIniPath =
            ui::fromQString(QDir::tempPath()) + "/five_element_settings.ini";
        QFile::remove(ui::toQString(frame::globals().settingsIniPath));
        owner_ = new QWidget;
        owner_->setWindowTitle(qs("Tavimere v22.7"));
        owner_->show();
        messages_.clear();
        answer_ = ui::MessageAnswer::No;
    }

    void cleanup() {
        frame::setClockForTesting({});
        delete owner_;  // takes an open window with it
        owner_ = nullptr;
        QVERIFY(engine::openedFiveElementWindow() == nullptr);
        frame::releaseGlobals();
    }

    void opensWithItsFormAndDefaults() {
        FiveElementWindow* w = open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), qs("公司五行平衡取名法"));
        // Designed at 568 x 394 with a fixed frame: its client area is 562 x 362.
        QCOMPARE(w->size(), QSize(568 - 6, 394 - 32));
        QCOMPARE(w->parentWidget(), owner_);
        QVERIFY(w->isWindow());
        QVERIFY(!w->isModal());
        const char* labels[][2] = {{"透明标签1", "公司老板姓名"}, {"透明标签3", "姓"},
                                   {"透明标签4", "名"},           {"透明标签2", "公司老板生日"},
                                   {"透明标签49", "年"},          {"透明标签50", "月"},
                                   {"透明标签51", "日"},          {"透明标签52", "时"}};
        for (auto& l : labels) {
            auto* label = w->findChild<QLabel*>(qs(l[0]));
            QVERIFY2(label, l[0]);
            QCOMPARE(label->text(), qs(l[1]));
        }
        QCOMPARE(w->findChild<QPushButton*>(qs("按钮1"))->text(), qs("测算"));
        QCOMPARE(w->findChild<QProgressBar*>(qs("进度条1"))->size(), QSize(624, 2));
        QCOMPARE(w->reportBox()->objectName(), qs("八字编辑框"));
        QCOMPARE(w->reportBox()->size(), QSize(526, 230));
        QCOMPARE(w->surnameBox()->objectName(), qs("编辑框1"));
        QCOMPARE(w->givenNameBox()->objectName(), qs("编辑框2"));

        QCOMPARE(w->yearList()->count(), 82);
        QCOMPARE(w->yearList()->itemText(0), qs("1949"));
        QCOMPARE(w->yearList()->itemText(81), qs("2030"));
        QCOMPARE(w->monthList()->count(), 12);
        QCOMPARE(w->dayList()->count(), 31);
        QCOMPARE(w->hourList()->count(), 24);
        QCOMPARE(w->hourList()->itemText(23), qs("23"));
        QDate today = QDate::currentDate();
        int expectedYear =
            (today.year() >= 1949 && today.year() <= 2030) ? today.year() - 1949 : -1;
        QCOMPARE(w->yearList()->currentIndex(), expectedYear);
        QCOMPARE(w->monthList()->currentIndex(), today.month() - 1);
        QCOMPARE(w->dayList()->currentIndex(), today.day() - 1);
        QCOMPARE(w->hourList()->currentIndex(), 0);

        // Opening again brings the same window forward.
        QCOMPARE(engine::openFiveElementWindow(owner_), w);
    }

    void defaultsFollowTheProgramClock() {
        // Without stored selections the lists show today's date of the program's clock; a year
        // outside the list selects nothing.
        struct Case {
            frame::LocalDateTime today;
            int year, month, day;
        } cases[] = {
            {{1990, 12, 31, 23, 0, 0, 0}, 41, 11, 30},
            {{1949, 1, 1, 0, 0, 0, 0}, 0, 0, 0},
            {{2030, 6, 15, 8, 0, 0, 0}, 81, 5, 14},
            {{2031, 3, 5, 8, 0, 0, 0}, -1, 2, 4},
            {{1948, 7, 20, 8, 0, 0, 0}, -1, 6, 19},
        };
        for (const Case& c : cases) {
            frame::fixClockForTesting(c.today);
            QFile::remove(ui::toQString(frame::globals().settingsIniPath));
            FiveElementWindow* w = open();
            QCOMPARE(w->yearList()->currentIndex(), c.year);
            QCOMPARE(w->monthList()->currentIndex(), c.month);
            QCOMPARE(w->dayList()->currentIndex(), c.day);
            QCOMPARE(w->hourList()->currentIndex(), 0);
            closeAndDestroy(w);
        }
    }

    void calculatesTheReport() {
        FiveElementWindow* w = open();
        w->surnameBox()->setText(qs("王"));
        w->givenNameBox()->setText(qs("明"));
        select(w->yearList(), "2008");
        select(w->monthList(), "9");
        select(w->dayList(), "10");
        select(w->hourList(), "15");
        press(w);

        Text shown = reportOf(w);
        engine::FiveElementInput in{gbk("王"), gbk("明"), "2008", "9", "10", "15"};
        engine::ReportBox box;
        engine::calculateFiveElementBalance(in, box, [](const Text&) { return false; });
        QCOMPARE(ui::toQString(shown), ui::toQString(box.text));
        QVERIFY(shown.starts_with(gbk("公司老板姓名:王明  (wang  ming)\r\n")));
        QVERIFY(platform::containsText(shown, gbk("\r\n公历：2008年9月10日15时(星期三)\r\n")));
        QVERIFY(platform::containsText(shown, gbk("\r\n农历：戊子年八月十一日申时\r\n")));
        QVERIFY(platform::containsText(shown, gbk("\r\n春节：2月7日\r\n")));
        QVERIFY(shown.ends_with(gbk("公司取名用字建议:不带偏重的五行元素,补上缺少的五行元素\r\n")));
        QVERIFY(messages_.empty());

        QImage image = w->grab().toImage();
        QVERIFY(!image.isNull());
        QString png = qEnvironmentVariable("TAVIMERE_BINARY_DIR", QDir::tempPath()) +
                      "/five_element_window.png";
        QVERIFY(image.save(png));
    }

    void emptyNamesAndImpossibleDates() {
        FiveElementWindow* w = open();
        w->surnameBox()->setText(qs("王"));
        press(w);
        QCOMPARE(w->reportBox()->toPlainText(), qs("姓或名不可为空"));
        w->givenNameBox()->setText(qs("明"));
        select(w->yearList(), "2009");
        select(w->monthList(), "2");
        select(w->dayList(), "29");
        press(w);
        QCOMPARE(w->reportBox()->toPlainText(), qs("所选时间不存在"));
        select(w->yearList(), "2008");
        press(w);
        QVERIFY(w->reportBox()->toPlainText().startsWith(qs("公司老板姓名:王明")));
        QVERIFY(messages_.empty());
    }

    void asksAboutNonChineseCharacters() {
        FiveElementWindow* w = open();
        w->surnameBox()->setText(qs("王Z9"));
        w->givenNameBox()->setText(qs("明"));
        select(w->yearList(), "1990");
        answer_ = ui::MessageAnswer::No;
        press(w);
        QCOMPARE(messages_.size(), std::size_t(1));
        QCOMPARE(ui::toQString(messages_[0].text),
                 qs("'公司老板姓名'内含非中文字符'9z',是否清除?"));
        QCOMPARE(ui::toQString(messages_[0].title), qs("询问"));
        QVERIFY(messages_[0].icon == ui::MessageIcon::Question);
        QVERIFY(messages_[0].buttons == ui::MessageButtons::YesNo);
        QCOMPARE(w->surnameBox()->text(), qs("王Z9"));
        QVERIFY(w->reportBox()->toPlainText().startsWith(qs("公司老板姓名:王Z9明")));

        answer_ = ui::MessageAnswer::Yes;
        press(w);
        QCOMPARE(messages_.size(), std::size_t(2));
        QCOMPARE(w->surnameBox()->text(), qs("王"));
        QVERIFY(w->reportBox()->toPlainText().startsWith(qs("公司老板姓名:王明  (wang  ming)")));
    }

    void reopeningRestoresNamesAndSelections() {
        FiveElementWindow* w = open();
        w->surnameBox()->setText(qs("欧阳"));
        w->givenNameBox()->setText(qs("小明"));
        select(w->yearList(), "1984");
        select(w->monthList(), "2");
        select(w->dayList(), "29");
        select(w->hourList(), "23");
        closeAndDestroy(w);
        QCOMPARE(setting("选项18"), Text("35"));
        QCOMPARE(setting("选项21"), Text("1"));
        QCOMPARE(setting("选项22"), Text("28"));
        QCOMPARE(setting("选项23"), Text("23"));
        QCOMPARE(ui::toQString(setting("老板姓名1")), qs("欧阳"));
        QCOMPARE(ui::toQString(setting("老板姓名2")), qs("小明"));

        FiveElementWindow* again = open();
        QCOMPARE(again->surnameBox()->text(), qs("欧阳"));
        QCOMPARE(again->givenNameBox()->text(), qs("小明"));
        QCOMPARE(again->yearList()->currentText(), qs("1984"));
        QCOMPARE(again->monthList()->currentText(), qs("2"));
        QCOMPARE(again->dayList()->currentText(), qs("29"));
        QCOMPARE(again->hourList()->currentText(), qs("23"));
    }

    void listsWithoutSelection() {
        // The main window stores hour 24 ("未知"): no hour is selected, the report counts 0.
        auto write = [](const char* key, const char* value) {
            platform::writeProfileText(frame::globals().settingsIniPath,
                                       frame::globals().productName, gbk(key), gbk(value));
        };
        write("选项18", "59");
        write("选项21", "8");
        write("选项22", "9");
        write("选项23", "24");
        write("老板姓名1", "王");
        write("老板姓名2", "明");
        FiveElementWindow* w = open();
        QCOMPARE(w->hourList()->currentIndex(), -1);
        QCOMPARE(w->yearList()->currentText(), qs("2008"));
        press(w);
        Text shown = reportOf(w);
        QVERIFY(platform::containsText(shown, gbk("\r\n公历：2008年9月10日时(星期三)\r\n")));
        QVERIFY(platform::containsText(shown, gbk("\r\n农历：戊子年八月十一日子时\r\n")));
        QVERIFY(platform::containsText(shown, gbk("\r\n八字：戊子  辛酉  癸丑  壬子\r\n")));
        closeAndDestroy(w);
        QCOMPARE(setting("选项23"), Text("-1"));

        // A stored year index without an item: no year, no valid date.
        write("选项18", "-1949");
        w = open();
        QCOMPARE(w->yearList()->currentIndex(), -1);
        press(w);
        QCOMPARE(w->reportBox()->toPlainText(), qs("所选时间不存在"));
    }
};

TAVIMERE_QTEST_MAIN(FiveElementWindowTest)
#include "test_five_element_window.moc"
