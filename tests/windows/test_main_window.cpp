// The main window: start, form restore, closing, the form's operations, the mode tabs.
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "frame/Clock.h"
#include "frame/Globals.h"
#include "frame/Threads.h"
#include "frame/windows/MainWindow.h"
#include "frame/windows/MainWindowRunView.h"
#include "ui/ResultListModel.h"
#include "platform/EmbeddedData.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/text/Text.h"
#include "support/QtTestMain.h"
#include "support/SiteProcess.h"
#include "support/TestHome.h"
#include "ui/Anchoring.h"
#include "ui/FormControls.h"
#include "ui/MessageBox.h"
#include "ui/Gbk.h"

using namespace tavimere;
using frame::MainWindow;
using platform::gbk;
using ui::qs;

namespace {

std::string settingsFile() { return frame::globals().settingsIniPath; }

QString storedValue(const char* key, const char* missing = "<missing>") {
    return ui::toQString(platform::readProfileText(frame::globals().settingsIniPath, gbk("Tavimere"),
                                                   gbk(key), gbk(missing)));
}

// The settings file of a previous run, written before the window opens.
void storeBeforeStart(const std::vector<std::pair<const char*, const char*>>& values) {
    const std::string folder = test::prepareTestHome() + "home/Vartel/";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "Vartelsoft.p";
    for (const auto& [key, value] : values)
        platform::writeProfileText(platform::pathFromNative(path), gbk("Tavimere"), gbk(key), gbk(value));
}

// What a user's choice of an item does: the item becomes current and the list reports it.
void chooseItem(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Typing characters that have no key of their own (as an input method delivers them).
void typeText(QWidget* w, const QString& text) {
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

}  // namespace

QByteArray embedded(const char* name) {
    const auto bytes = platform::embeddedFile(name);
    return bytes ? QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())) : QByteArray();
}
QByteArray w_sizeToggle() { return embedded("pictures/size-toggle.png"); }
QByteArray w_placeholder() { return embedded("pictures/list-placeholder.png"); }

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window;

    MainWindow* open() {
        window = std::make_unique<MainWindow>();
        window->show();
        QCoreApplication::processEvents();
        return window.get();
    }
    // "评分", the last shown column, keeps at least its design width and reaches to the
    // list's right edge.
    static void lastColumnStretches(QTableView* list, int designWidth) {
        QVERIFY(list->columnWidth(6) >= designWidth);
        const QHeaderView* header = list->horizontalHeader();
        QCOMPARE(header->sectionViewportPosition(6) + header->sectionSize(6), list->viewport()->width());
    }
    MainWindow* openAtDesignSize() {
        storeBeforeStart({{"位置A", "0"}});
        MainWindow* w = open();
        w->resize(w->designSize());
        QCoreApplication::processEvents();
        return w;
    }

private slots:
    void initTestCase() {
        // The start-up thread of every window reaches no service here, and a box it might
        // raise is answered at once.
        qputenv("TAVIMERE_SITE", "http://127.0.0.1:9/");
        ui::setMessageHook([](const ui::MessageRecord&) { return ui::MessageAnswer::No; });
    }
    void init() {
        test::resetTestHome();
        frame::initializeGlobals();
        frame::fixClockForTesting({2025, 3, 10, 14, 5, 0, 0});
    }
    void cleanup() {
        window.reset();
        frame::stopAllThreads();
        frame::setClockForTesting({});
    }

    void grabAtDesignSize() {
        MainWindow* w = openAtDesignSize();
        // At the design size the client area is the one the form was designed on.
        QCOMPARE(w->client()->size(), QSize(MainWindow::kDesignClientWidth, MainWindow::kDesignClientHeight));
        QVERIFY(w->listPlaceholder()->isVisible());
        const QString path = QString::fromStdString(test::binaryDir()) + "/main-window.png";
        QVERIFY(w->grab().save(path));
        // A form in use: four characters, a female boss, the second mode.
        chooseItem(w->nameLengthList(), 2);
        QTest::mouseClick(w->sexToggle(), Qt::LeftButton);
        QTest::mouseClick(w->modeTab(2), Qt::LeftButton);
        w->surnameBox()->setText(qs("王"));
        w->givenNameBox()->setText(qs("晓明"));
        QVERIFY(w->grab().save(QString::fromStdString(test::binaryDir()) + "/main-window-in-use.png"));
        const QString maximised = QString::fromStdString(test::binaryDir()) + "/main-window-large.png";
        w->resize(1100, 700);
        QCoreApplication::processEvents();
        QVERIFY(w->grab().save(maximised));
    }

    // Every control of the form exists under its form name, at its design place.
    void controlsCarryTheirFormNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("visible");
        const struct {
            const char* name;
            QRect geometry;
            bool visible;
        } rows[] = {
            {"编辑框1", {101, 87, 83, 23}, true},
            {"编辑框2", {101, 149, 179, 23}, true},
            {"编辑框A1", {101, 118, 38, 22}, true},
            {"编辑框A2", {147, 118, 38, 22}, true},
            {"编辑框A3", {194, 118, 38, 22}, false},
            {"编辑框A4", {242, 118, 38, 22}, false},
            {"编辑框A5", {291, 118, 38, 22}, false},
            {"组合框1", {207, 119, 52, 20}, true},
            {"透明标签1", {206, 86, 386, 24}, true},
            {"透明标签2", {272, 117, 383, 24}, true},
            {"透明标签3", {299, 148, 374, 24}, true},
            {"外形框5", {96, 40, 744, 28}, true},
            {"透明标签6", {7, 5, 24, 24}, true},
            {"编辑框N1", {31, 7, 38, 22}, true},
            {"透明标签7", {89, 5, 24, 24}, true},
            {"编辑框N2", {112, 7, 72, 22}, true},
            {"透明标签9", {198, 5, 32, 24}, true},
            {"图形按钮m4", {236, 7, 46, 20}, true},
            {"组合框SX", {235, 7, 54, 19}, false},
            {"透明标签8", {310, 5, 36, 24}, true},
            {"组合框18", {346, 7, 54, 19}, true},
            {"透明标签49", {406, 6, 16, 24}, true},
            {"组合框21", {427, 7, 43, 20}, true},
            {"透明标签50", {474, 6, 16, 24}, true},
            {"组合框22", {493, 7, 43, 20}, true},
            {"透明标签51", {540, 6, 16, 24}, true},
            {"组合框23", {561, 7, 51, 20}, true},
            {"透明标签52", {619, 6, 16, 24}, true},
            {"图形按钮m1", {0, 0, 69, 20}, true},
            {"图形按钮m2", {88, 0, 69, 20}, true},
            {"图形按钮m3", {175, 0, 69, 20}, true},
        };
        for (const auto& r : rows)
            QTest::newRow(r.name) << qs(r.name) << r.geometry << r.visible;
    }
    void controlsCarryTheirFormNames() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(bool, visible);
        MainWindow* w = openAtDesignSize();
        auto* c = w->findChild<QWidget*>(name);
        QVERIFY2(c, qPrintable(name));
        QCOMPARE(c->geometry(), geometry);
        QCOMPARE(c->isVisibleTo(w), visible);
    }

    // The anchored controls keep their design distances to the client area's edges: the
    // form's client area is 746 x 477 at design.
    void anchoredControlsKeepTheirDesignDistances_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("design");
        QTest::addColumn<QString>("sides");  // l t r b, anchored ones as letters
        const struct {
            const char* name;
            QRect design;
            const char* sides;
        } rows[] = {
            {"超级列表框1", {7, 179, 727, 254}, "ltrb"},
            {"图片框3", {7, 179, 727, 254}, "ltrb"},
            {"按钮1", {592, 440, 142, 28}, "rb"},
            {"按钮2", {300, 440, 140, 28}, "rb"},
            {"按钮3", {446, 440, 140, 28}, "rb"},
            {"按钮4", {446, 440, 140, 28}, "rb"},
            {"进度条2", {0, 38, 2, 433}, "ltb"},
            {"进度条3", {744, 38, 2, 433}, "trb"},
            {"图形按钮1", {656, 91, 80, 79}, "tr"},
            {"透明标签4", {678, 100, 48, 64}, "tr"},
            {"进度条4", {7, 441, 578, 22}, "lrb"},
            {"进度条5", {0, 36, 746, 2}, "ltr"},
            {"单选框1", {17, 446, 90, 16}, "lb"},
            {"单选框3", {123, 446, 90, 16}, "lb"},
            {"单选框2", {228, 446, 90, 16}, "lb"},
            {"图片框模式底", {16, 444, 244, 20}, "lb"},
        };
        for (const auto& r : rows) QTest::newRow(r.name) << qs(r.name) << r.design << QString(r.sides);
    }
    void anchoredControlsKeepTheirDesignDistances() {
        QFETCH(QString, name);
        QFETCH(QRect, design);
        QFETCH(QString, sides);
        MainWindow* w = openAtDesignSize();
        for (const QSize size : {w->designSize(), QSize(1024, 700), QSize(800, 600)}) {
            w->resize(size);
            QCoreApplication::processEvents();
            auto* c = w->findChild<QWidget*>(name);
            QVERIFY(c);
            const int W = w->client()->width(), H = w->client()->height();
            const int dw = W - MainWindow::kDesignClientWidth, dh = H - MainWindow::kDesignClientHeight;
            QRect expected = design;
            if (sides.contains('r')) {
                if (sides.contains('l'))
                    expected.setWidth(design.width() + dw);
                else
                    expected.moveLeft(design.left() + dw);
            }
            if (sides.contains('b')) {
                if (sides.contains('t'))
                    expected.setHeight(design.height() + dh);
                else
                    expected.moveTop(design.top() + dh);
            }
            QCOMPARE(c->geometry(), expected);
        }
    }

    void firstStartOnAFixedDate() {
        MainWindow* w = open();
        QCOMPARE(w->windowTitle(), qs("Tavimere v22.7"));
        QCOMPARE(w->windowTitle(), qs("Tavimere") + qs(" v") + qs("22.7"));
        const frame::GlobalState& g = frame::globals();
        QCOMPARE(QString::fromStdString(g.productName), qs("Tavimere"));
        QCOMPARE(QString::fromStdString(g.programVersion), qs("22.7"));
        QCOMPARE(QString::fromStdString(g.sitePath), qs("P20111229"));
        const std::string home = test::prepareTestHome() + "home/Vartel/";
        QCOMPARE(platform::toUtf8(g.dataDirectory), home);
        QCOMPARE(platform::toUtf8(g.settingsIniPath), home + "Vartelsoft.p");
        QCOMPARE(platform::toUtf8(g.productDataDirectory), home + "Tavimere/");

        // Design values of the form, today's date, hour 0, male.
        QCOMPARE(w->nameLengthList()->currentIndex(), 0);
        QCOMPARE(w->nameLengthList()->currentText(), qs("二字"));
        QCOMPARE(w->prefixBox()->text(), qs("苏州"));
        QCOMPARE(w->suffixBox()->text(), qs("软件有限公司"));
        for (int p = 1; p <= 5; ++p) QCOMPARE(w->limitBox(p)->text(), QString());
        QCOMPARE(w->birthYearList()->count(), 82);
        QCOMPARE(w->birthYearList()->itemText(0), qs("1949"));
        QCOMPARE(w->birthYearList()->itemText(81), qs("2030"));
        QCOMPARE(w->birthYearList()->currentIndex(), 76);
        QCOMPARE(w->birthYearList()->currentText(), qs("2025"));
        QCOMPARE(w->birthMonthList()->currentText(), qs("3"));
        QCOMPARE(w->birthDayList()->count(), 31);
        QCOMPARE(w->birthDayList()->currentText(), qs("10"));
        QCOMPARE(w->birthHourList()->count(), 25);
        QCOMPARE(w->birthHourList()->itemText(24), qs("未知"));
        QCOMPARE(w->birthHourList()->currentText(), qs("0"));
        QCOMPARE(w->sexList()->currentIndex(), 0);
        QCOMPARE(w->sexToggle()->picture(), MainWindow::malePicture());
        QCOMPARE(w->surnameBox()->text(), QString());
        QCOMPARE(w->givenNameBox()->text(), QString());
        // Two limiting boxes for "二字".
        QVERIFY(w->limitBox(1)->isVisible());
        QVERIFY(w->limitBox(2)->isVisible());
        QVERIFY(!w->limitBox(3)->isVisible());
        QVERIFY(!w->limitBox(4)->isVisible());
        QVERIFY(!w->limitBox(5)->isVisible());
        QCOMPARE(w->nameLengthList()->x(), 207);
        auto* hint = w->findChild<QLabel*>(qs("透明标签2"));
        QCOMPARE(hint->x(), 272);
        QCOMPARE(hint->text(), qs("如『苏州岚禾软件有限公司』的“岚”或“禾”,如不限制任何字请留空"));
        // Maximised, the focus in the first limiting box.
        QCOMPARE(w->placement(), 3);
        QVERIFY(w->isMaximized());
        QCOMPARE(w->focusWidget(), w->limitBox(1));
        // The rest of the design state.
        QVERIFY(!w->generateButton()->isEnabled());
        QCOMPARE(w->generateButton()->text(), qs("立即起名"));
        QVERIFY(!w->filterButton()->isVisible());
        QVERIFY(!w->attributesButton()->isVisible());
        QVERIFY(!w->helpButton()->isVisible());
        QVERIFY(!w->progressBar()->isVisible());
        QCOMPARE(w->progressBar()->pos(), QPoint(7, 441 + w->client()->height() - 477));
        QVERIFY(w->modeRadio(1)->isChecked());
        QVERIFY(!w->modeRadio(2)->isChecked());
        QVERIFY(!w->modeRadio(3)->isChecked());
        for (int k = 1; k <= 3; ++k) QVERIFY(!w->modeRadio(k)->isVisible());
        QCOMPARE(w->statusText(),
                 qs("智慧模式一：由软件根据您设置每次自动生成2000多个公司名；觉得不满意可重复生成，名称总量达到一百多万个。"));
        QCOMPARE(w->statusParts()->objectName(), qs("状态条1"));
        QCOMPARE(w->statusParts()->partCount(), 3);
        QVERIFY(!w->endTimer()->isActive());
        QCOMPARE(w->endTimer()->objectName(), qs("结束时钟"));
        // Maximised is not the design size: no picture over the list.
        QVERIFY(!w->listPlaceholder()->isVisible());
    }

    void resultListHasItsEightColumns() {
        MainWindow* w = open();
        QTableView* list = w->resultList();
        QCOMPARE(list->objectName(), qs("超级列表框1"));
        QCOMPARE(list->model()->columnCount(), 8);
        const char* titles[8] = {"编号", "公司名", "简体笔画", "繁体字", "康熙笔画", "五行属性", "评分", "主体"};
        const int widths[8] = {55, 180, 75, 180, 75, 80, 60, 0};
        for (int c = 0; c < 8; ++c) {
            QCOMPARE(list->model()->headerData(c, Qt::Horizontal).toString(), qs(titles[c]));
            if (widths[c] == 0)
                QVERIFY(list->isColumnHidden(c));
            else if (c == 6)
                lastColumnStretches(list, widths[c]);
            else
                QCOMPARE(list->columnWidth(c), widths[c]);
        }
        // A model of its own gets the same widths.
        auto* model = new QStandardItemModel(0, 8, w);
        w->setResultListModel(model);
        QCOMPARE(list->model(), model);
        for (int c = 0; c < 8; ++c) {
            if (widths[c] == 0)
                QVERIFY(list->isColumnHidden(c));
            else if (c == 6)
                lastColumnStretches(list, widths[c]);
            else
                QCOMPARE(list->columnWidth(c), widths[c]);
        }
    }

    // "编号" widens with the run's numbers so that six- and seven-digit numbers are never
    // cut, and narrows back to its design width when the list is emptied.
    void numberColumnFitsTheWidestNumber() {
        MainWindow* w = open();
        QTableView* list = w->resultList();
        auto* model = frame::MainWindowRunView::of(w)->model();
        auto row = [](const char* number) {
            engine::NameRow r;
            r[engine::NameRow::kNumber] = number;
            r[engine::NameRow::kCompanyName] = platform::gbk("苏州华宏软件有限公司");
            return r;
        };
        model->appendRows({row("1"), row("2")});
        QCOMPARE(list->columnWidth(0), 55);
        for (const char* wide : {"123456", "1000000"}) {
            model->appendRows({row(wide)});
            QCoreApplication::processEvents();
            list->scrollToBottom();
            QVERIFY2(list->columnWidth(0) > 55, wide);
            // Room for the number's text beside the row's icon.
            const int icon = list->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, list);
            QVERIFY2(list->columnWidth(0) >= list->fontMetrics().horizontalAdvance(wide) + icon, wide);
        }
        model->clear();
        QCOMPARE(list->columnWidth(0), 55);
    }

    // While a run is under way: every batch the run view hands over from the worker widens
    // "编号" for its numbers with a digit to spare, so four-digit numbers never stand against
    // the names.
    void numberColumnWidensWithEveryBatchOfARun() {
        MainWindow* w = open();
        QTableView* list = w->resultList();
        frame::MainWindowRunView* view = frame::MainWindowRunView::of(w);
        auto batch = [](int first, int last) {
            engine::PackedRows rows;
            for (int n = first; n <= last; ++n) {
                engine::NameRow r;
                r[engine::NameRow::kNumber] = std::to_string(n);
                r[engine::NameRow::kCompanyName] = platform::gbk("苏州华宏软件有限公司");
                rows.append(r);
            }
            return rows;
        };
        std::thread([&] { view->appendRows(batch(1, 999)); }).join();
        QTRY_COMPARE(view->model()->rowCount(), 999);
        const int threeDigits = list->columnWidth(0);
        std::thread([&] { view->appendRows(batch(1000, 1040)); }).join();
        QTRY_COMPARE(view->model()->rowCount(), 1040);
        QVERIFY(list->columnWidth(0) > threeDigits);
        // Beside the icon: the number, a digit more and the text's margins.
        const QFontMetrics metrics = list->fontMetrics();
        const int icon = list->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, list);
        QVERIFY2(list->columnWidth(0) >= icon + metrics.horizontalAdvance(QStringLiteral("1040")) +
                                              metrics.horizontalAdvance(QLatin1Char('0')) + 6,
                 qPrintable(QString::number(list->columnWidth(0))));
        list->scrollToBottom();
        tavimere::test::waitMs(50);
        w->grab().save(QString::fromStdString(test::prepareTestHome() + "numbers-1040.png"));
    }

    // The input form comes back from the settings file of the last run.
    void restoresTheStoredForm() {
        storeBeforeStart({{"名称字数", "1"}, {"地区名", "杭州"}, {"类别名", "贸易有限公司"}, {"A1", "美"},
                          {"A2", "达"}, {"A3", "易"}, {"A4", "丰"}, {"A5", "禾"}, {"位置A", "0"},
                          {"选项18", "77"}, {"选项21", "11"}, {"选项22", "30"}, {"选项23", "24"},
                          {"老板姓名1", "王"}, {"老板姓名2", "小明"}, {"选项sx", "1"}});
        MainWindow* w = open();
        QCOMPARE(w->nameLengthList()->currentText(), qs("三字"));
        QCOMPARE(w->prefixBox()->text(), qs("杭州"));
        QCOMPARE(w->suffixBox()->text(), qs("贸易有限公司"));
        const char* limits[5] = {"美", "达", "易", "丰", "禾"};
        for (int p = 1; p <= 5; ++p) QCOMPARE(w->limitBox(p)->text(), qs(limits[p - 1]));
        QVERIFY(w->limitBox(3)->isVisible());
        QVERIFY(!w->limitBox(4)->isVisible());
        QCOMPARE(w->nameLengthList()->x(), 253);
        QCOMPARE(w->placement(), 0);
        QVERIFY(!w->isMaximized());
        QCOMPARE(w->birthYearList()->currentText(), qs("2026"));
        QCOMPARE(w->birthMonthList()->currentText(), qs("12"));
        QCOMPARE(w->birthDayList()->currentText(), qs("31"));
        QCOMPARE(w->birthHourList()->currentText(), qs("未知"));
        QCOMPARE(w->surnameBox()->text(), qs("王"));
        QCOMPARE(w->givenNameBox()->text(), qs("小明"));
        QCOMPARE(w->sexList()->currentIndex(), 1);
        QCOMPARE(w->sexToggle()->picture(), MainWindow::femalePicture());
    }

    // Stored list positions out of range, or no numbers at all.
    void storedIndexesOutOfRange_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<int>("expected");
        QTest::newRow("名称字数 not a number") << qs("名称字数") << qs("abc") << qs("组合框1") << 0;
        QTest::newRow("名称字数 above the last") << qs("名称字数") << qs("5") << qs("组合框1") << 2;
        QTest::newRow("名称字数 below 0") << qs("名称字数") << qs("-1") << qs("组合框1") << -1;
        QTest::newRow("名称字数 with a fraction") << qs("名称字数") << qs(" 2.9") << qs("组合框1") << 2;
        QTest::newRow("year above the last") << qs("选项18") << qs("500") << qs("组合框18") << 81;
        QTest::newRow("year below 0") << qs("选项18") << qs("-2") << qs("组合框18") << -1;
        QTest::newRow("month not a number") << qs("选项21") << qs("x") << qs("组合框21") << 0;
        QTest::newRow("day above the last") << qs("选项22") << qs("40") << qs("组合框22") << 30;
        QTest::newRow("hour 未知") << qs("选项23") << qs("24") << qs("组合框23") << 24;
        QTest::newRow("hour above the last") << qs("选项23") << qs("99") << qs("组合框23") << 24;
        QTest::newRow("sex above the last") << qs("选项sx") << qs("7") << qs("组合框SX") << 1;
    }
    void storedIndexesOutOfRange() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, listName);
        QFETCH(int, expected);
        const QByteArray k = key.toUtf8(), v = stored.toUtf8();
        storeBeforeStart({{k.constData(), v.constData()}});
        MainWindow* w = open();
        auto* list = w->findChild<QComboBox*>(listName);
        QVERIFY(list);
        QCOMPARE(list->currentIndex(), expected);
    }

    void noCurrentLengthLeavesTheLimitBoxesAlone() {
        storeBeforeStart({{"名称字数", "-1"}, {"A3", "易"}});
        MainWindow* w = open();
        QCOMPARE(w->nameLengthList()->currentIndex(), -1);
        QVERIFY(!w->limitBox(3)->isVisible());
        QCOMPARE(w->nameLengthList()->x(), 347);  // its design place
        QCOMPARE(w->focusWidget(), w->limitBox(1));
        w->close();
        QCOMPARE(storedValue("名称字数"), qs("-1"));
    }

    void todayOutsideTheYearListSelectsNoYear_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("expected");
        QTest::newRow("1948") << 1948 << -1;
        QTest::newRow("1949") << 1949 << 0;
        QTest::newRow("2030") << 2030 << 81;
        QTest::newRow("2031") << 2031 << -1;
    }
    void todayOutsideTheYearListSelectsNoYear() {
        QFETCH(int, year);
        QFETCH(int, expected);
        frame::fixClockForTesting({year, 12, 31, 23, 0, 0, 0});
        MainWindow* w = open();
        QCOMPARE(w->birthYearList()->currentIndex(), expected);
        QCOMPARE(w->birthMonthList()->currentText(), qs("12"));
        QCOMPARE(w->birthDayList()->currentText(), qs("31"));
        QCOMPARE(w->birthHourList()->currentIndex(), 0);
    }

    void emptyPrefixTakesTheFocus() {
        storeBeforeStart({{"地区名", ""}});
        MainWindow* w = open();
        QCOMPARE(w->prefixBox()->text(), QString());
        QCOMPARE(w->focusWidget(), w->prefixBox());
    }

    void placementFromTheSettingsFile_data() {
        QTest::addColumn<QString>("stored");  // empty: no key
        QTest::addColumn<int>("placement");
        QTest::newRow("missing") << QString() << 3;
        QTest::newRow("0") << qs("0") << 0;
        QTest::newRow("2") << qs("2") << 2;
        QTest::newRow("3") << qs("3") << 3;
        QTest::newRow("not a number") << qs("abc") << 0;
        QTest::newRow("1") << qs("1") << 0;
    }
    void placementFromTheSettingsFile() {
        QFETCH(QString, stored);
        QFETCH(int, placement);
        const QByteArray v = stored.toUtf8();
        if (!stored.isEmpty()) storeBeforeStart({{"位置A", v.constData()}});
        MainWindow* w = open();
        QCOMPARE(w->placement(), placement);
        QCOMPARE(w->isMinimized(), placement == 2);
        QCOMPARE(w->isMaximized(), placement == 3);
    }

    // Closing writes every key of the form and the boss data.
    void closingWritesEveryKey() {
        MainWindow* w = openAtDesignSize();
        w->prefixBox()->setText(qs("南京"));
        w->suffixBox()->setText(qs("科技有限公司"));
        chooseItem(w->nameLengthList(), 2);
        const char* limits[5] = {"岚", "禾", "", "丰", "x"};
        for (int p = 1; p <= 5; ++p) w->limitBox(p)->setText(qs(limits[p - 1]));
        w->surnameBox()->setText(qs("李"));
        w->givenNameBox()->setText(qs("四"));
        w->birthHourList()->setCurrentIndex(7);
        w->closeMainWindow();
        QVERIFY(!w->isVisible());
        const struct {
            const char* key;
            const char* value;
        } expected[] = {
            {"名称字数", "2"}, {"地区名", "南京"}, {"类别名", "科技有限公司"}, {"A1", "岚"}, {"A2", "禾"},
            {"A3", ""},       {"A4", "丰"},     {"A5", "x"},            {"位置A", "0"}, {"选项18", "76"},
            {"选项21", "2"},   {"选项22", "9"},   {"选项23", "7"},          {"老板姓名1", "李"},
            {"老板姓名2", "四"}, {"选项sx", "0"},
        };
        for (const auto& e : expected) QCOMPARE(storedValue(e.key), qs(e.value));
        // One section, named after the product, in GBK with CR LF line ends.
        const std::string bytes = test::readFileBytes(settingsFile());
        QVERIFY(bytes.rfind(gbk("[Tavimere]\r\n"), 0) == 0);
        QVERIFY(bytes.find(gbk("地区名=南京\r\n")) != std::string::npos);
        QCOMPARE(std::count(bytes.begin(), bytes.end(), '['), 1);
    }

    // A one-line box can be given a text with line breaks (pasted); stored, it ends at the
    // first break and leaves every other key where it was.
    void aLineBreakInABoxLeavesTheOtherKeysAlone() {
        storeBeforeStart({{"地区名", "苏州"}, {"地区1", "5"}});
        MainWindow* w = openAtDesignSize();
        w->prefixBox()->setText(qs("南京\n[其他]\n名称字数=1"));
        w->surnameBox()->setText(qs("赵\r\n老板姓名2=钱"));
        chooseItem(w->nameLengthList(), 2);
        w->close();
        QCOMPARE(storedValue("地区名"), qs("南京"));
        QCOMPARE(storedValue("名称字数"), qs("2"));
        QCOMPARE(storedValue("地区1"), qs("5"));
        QCOMPARE(storedValue("老板姓名1"), qs("赵"));
        QCOMPARE(storedValue("老板姓名2"), QString());
        const std::string bytes = test::readFileBytes(settingsFile());
        QCOMPARE(std::count(bytes.begin(), bytes.end(), '['), 1);
    }

    void closingWhileMinimisedStores2AndReopensMinimised() {
        MainWindow* w = openAtDesignSize();
        w->showMinimized();
        QCoreApplication::processEvents();
        QCOMPARE(w->placement(), 2);
        w->close();
        QCOMPARE(storedValue("位置A"), qs("2"));
        window.reset();
        MainWindow* again = open();
        QVERIFY(again->isMinimized());
        again->close();
        QCOMPARE(storedValue("位置A"), qs("2"));
    }

    // On a first start the file is written by the closing steps alone: the form, the
    // placement, then the boss data, each in its order.
    void closingWritesTheKeysInTheirOrder() {
        MainWindow* w = open();
        QVERIFY(!std::filesystem::exists(settingsFile()));
        w->close();
        const std::string bytes = test::readFileBytes(settingsFile());
        std::string expected = gbk("[Tavimere]\r\n");
        for (const char* line : {"名称字数=0", "地区名=苏州", "类别名=软件有限公司", "A1=", "A2=", "A3=", "A4=",
                                 "A5=", "位置A=3", "选项18=76", "选项21=2", "选项22=9", "选项23=0",
                                 "老板姓名1=", "老板姓名2=", "选项sx=0"})
            expected += gbk(line) + "\r\n";
        QCOMPARE(QString::fromStdString(platform::toUtf8(bytes)), QString::fromStdString(platform::toUtf8(expected)));
    }

    void closingWhileMaximisedStores3() {
        MainWindow* w = open();
        QVERIFY(w->isMaximized());
        w->close();
        QCOMPARE(storedValue("位置A"), qs("3"));
    }

    void closingStopsTheRunningGenerator() {
        MainWindow* w = open();
        std::atomic<bool> stopped{false};
        std::int32_t handle = 0;
        frame::startThread(
            [&stopped](std::int32_t) {
                while (!frame::stopRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                stopped = true;
            },
            0, true, handle);
        frame::globals().generatorThreadHandle = handle;
        QVERIFY(frame::threadRunning(handle));
        w->close();
        QVERIFY(stopped);
        QVERIFY(!frame::threadRunning(handle));
    }

    void fourCharacterLayoutAndFocus() {
        MainWindow* w = openAtDesignSize();
        w->filterButton()->show();
        w->attributesButton()->show();
        w->prefixBox()->setFocus();
        chooseItem(w->nameLengthList(), 2);
        QVERIFY(!w->filterButton()->isVisible());
        QVERIFY(!w->attributesButton()->isVisible());
        QVERIFY(w->limitBox(3)->isVisible());
        QVERIFY(w->limitBox(4)->isVisible());
        QVERIFY(!w->limitBox(5)->isVisible());
        QCOMPARE(w->nameLengthList()->x(), 304);
        auto* hint = w->findChild<QLabel*>(qs("透明标签2"));
        QCOMPARE(hint->x(), 369);
        QCOMPARE(hint->text(), qs("如『苏州岚禾软件有限公司』的“岚”或“禾”"));
        QCOMPARE(w->focusWidget(), w->limitBox(1));
    }

    void threeCharacterLayout() {
        MainWindow* w = openAtDesignSize();
        chooseItem(w->nameLengthList(), 1);
        QVERIFY(w->limitBox(3)->isVisible());
        QVERIFY(!w->limitBox(4)->isVisible());
        QCOMPARE(w->nameLengthList()->x(), 253);
        auto* hint = w->findChild<QLabel*>(qs("透明标签2"));
        QCOMPARE(hint->x(), 318);
        QCOMPARE(hint->text(), qs("如『苏州岚禾软件有限公司』的“岚”或“禾”,如不限制请留空"));
    }

    void backToTwoCharactersKeepsHiddenTexts() {
        MainWindow* w = openAtDesignSize();
        chooseItem(w->nameLengthList(), 2);
        w->limitBox(3)->setText(qs("易"));
        w->limitBox(4)->setText(qs("丰"));
        chooseItem(w->nameLengthList(), 0);
        QVERIFY(!w->limitBox(3)->isVisible());
        QVERIFY(!w->limitBox(4)->isVisible());
        QCOMPARE(w->limitBox(3)->text(), qs("易"));
        QCOMPARE(w->limitBox(4)->text(), qs("丰"));
        QCOMPARE(w->nameLengthList()->x(), 207);
    }

    void typingHidesTheResultButtons_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("hides");
        QTest::newRow("编辑框A1") << qs("编辑框A1") << true;
        QTest::newRow("编辑框A2") << qs("编辑框A2") << true;
        QTest::newRow("编辑框A3") << qs("编辑框A3") << true;
        QTest::newRow("编辑框A4") << qs("编辑框A4") << true;
        QTest::newRow("编辑框A5") << qs("编辑框A5") << false;
        QTest::newRow("编辑框1") << qs("编辑框1") << false;
        QTest::newRow("编辑框2") << qs("编辑框2") << false;
    }
    void typingHidesTheResultButtons() {
        QFETCH(QString, box);
        QFETCH(bool, hides);
        MainWindow* w = openAtDesignSize();
        chooseItem(w->nameLengthList(), 2);
        w->limitBox(5)->show();  // so that it can be typed into
        w->filterButton()->show();
        w->attributesButton()->show();
        auto* edit = w->findChild<QLineEdit*>(box);
        QVERIFY(edit);
        QTest::keyClicks(edit, "ab");
        QVERIFY(edit->text().endsWith("ab"));
        QCOMPARE(w->filterButton()->isVisible(), !hides);
        QCOMPARE(w->attributesButton()->isVisible(), !hides);
    }

    void twoSexClicksWriteOneThenZero() {
        MainWindow* w = openAtDesignSize();
        QTest::mouseClick(w->sexToggle(), Qt::LeftButton);
        QCOMPARE(w->sexList()->currentIndex(), 1);
        QCOMPARE(w->sexToggle()->picture(), MainWindow::femalePicture());
        QCOMPARE(storedValue("选项sx"), qs("1"));
        // Every boss key is written at once.
        QCOMPARE(storedValue("选项18"), qs("76"));
        QCOMPARE(storedValue("老板姓名1"), QString());
        QTest::mouseClick(w->sexToggle(), Qt::LeftButton);
        QCOMPARE(w->sexList()->currentIndex(), 0);
        QCOMPARE(w->sexToggle()->picture(), MainWindow::malePicture());
        QCOMPARE(storedValue("选项sx"), qs("0"));
    }

    // The toggle tells the state by the picture it shows, not by the hidden list.
    void sexToggleFollowsThePicture() {
        MainWindow* w = openAtDesignSize();
        w->sexList()->setCurrentIndex(1);  // the list alone does not make the picture female
        w->toggleBossSex();
        QCOMPARE(w->sexToggle()->picture(), MainWindow::femalePicture());
        QCOMPARE(w->sexList()->currentIndex(), 1);
        QVERIFY(MainWindow::malePicture() != MainWindow::femalePicture());
        const QImage male = QImage::fromData(MainWindow::malePicture());
        const QImage female = QImage::fromData(MainWindow::femalePicture());
        QCOMPARE(male.size(), QSize(46, 20));
        QCOMPARE(female.size(), QSize(46, 20));
        // The green half: left for male, right for female.
        QVERIFY(qGreen(male.pixel(8, 10)) > qRed(male.pixel(8, 10)) + 60);
        QVERIFY(qGreen(female.pixel(38, 10)) > qRed(female.pixel(38, 10)) + 60);
        QVERIFY(qAbs(qGreen(male.pixel(38, 10)) - qRed(male.pixel(38, 10))) < 16);
    }

    void unknownHourIsStoredAs24() {
        MainWindow* w = openAtDesignSize();
        chooseItem(w->birthHourList(), 24);
        QCOMPARE(w->birthHourList()->currentText(), qs("未知"));
        QCOMPARE(storedValue("选项23"), qs("24"));
    }

    void bossChangesWriteTheSevenKeys_data() {
        QTest::addColumn<QString>("listName");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("key");
        QTest::newRow("year") << qs("组合框18") << 40 << qs("选项18");
        QTest::newRow("month") << qs("组合框21") << 5 << qs("选项21");
        QTest::newRow("day") << qs("组合框22") << 27 << qs("选项22");
        QTest::newRow("hour") << qs("组合框23") << 13 << qs("选项23");
    }
    void bossChangesWriteTheSevenKeys() {
        QFETCH(QString, listName);
        QFETCH(int, item);
        QFETCH(QString, key);
        MainWindow* w = openAtDesignSize();
        w->surnameBox()->setText(qs("张"));
        QCOMPARE(storedValue("老板姓名1"), qs("<missing>"));  // a typed name alone writes nothing
        chooseItem(w->findChild<QComboBox*>(listName), item);
        QCOMPARE(storedValue(key.toUtf8().constData()), QString::number(item));
        QCOMPARE(storedValue("老板姓名1"), qs("张"));
        QCOMPARE(storedValue("老板姓名2"), QString());
        QCOMPARE(storedValue("选项sx"), qs("0"));
        // In the order of the boss data.
        const std::string bytes = test::readFileBytes(settingsFile());
        std::size_t at = 0;
        for (const char* k : {"选项18=", "选项21=", "选项22=", "选项23=", "老板姓名1=", "老板姓名2=", "选项sx="}) {
            const std::size_t found = bytes.find(gbk(k), at);
            QVERIFY2(found != std::string::npos, k);
            at = found;
        }
    }

    void bossNameLosingTheFocusWritesIt() {
        MainWindow* w = openAtDesignSize();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->surnameBox()->setFocus();
        typeText(w->surnameBox(), qs("赵"));
        QCOMPARE(storedValue("老板姓名1"), qs("<missing>"));
        w->givenNameBox()->setFocus();
        QCOMPARE(storedValue("老板姓名1"), qs("赵"));
        typeText(w->givenNameBox(), qs("云"));
        w->prefixBox()->setFocus();
        QCOMPARE(storedValue("老板姓名2"), qs("云"));
    }

    void inputBoxesCarryTheInputFormat() {
        MainWindow* w = open();
        const frame::CharFormatRecord& f = frame::globals().inputCharFormat;
        QCOMPARE(platform::toUtf8(f.fontName), std::string("宋体"));
        QCOMPARE(f.size, 10);
        QCOMPARE(f.colour, 255);
        for (const char* name : {"编辑框1", "编辑框2", "编辑框A1", "编辑框A2", "编辑框A3", "编辑框A4", "编辑框A5"}) {
            auto* box = w->findChild<QLineEdit*>(qs(name));
            QCOMPARE(box->font().families().value(0), qs("宋体"));
            QVERIFY(box->font().families().contains("WenQuanYi Micro Hei"));
            QCOMPARE(box->font().pointSize(), 10);
            QCOMPARE(box->palette().color(QPalette::Text), QColor(255, 0, 0));
        }
        for (QLineEdit* box : {w->surnameBox(), w->givenNameBox()}) {
            QVERIFY(box->palette().color(QPalette::Text) != QColor(255, 0, 0));
            QCOMPARE(box->font().pointSize(), 9);
        }
    }

    void placeholderOnlyAtTheDesignSize() {
        MainWindow* w = openAtDesignSize();
        QVERIFY(w->listPlaceholder()->isVisible());
        QCOMPARE(w->listPlaceholder()->geometry(), w->resultList()->geometry());
        QVERIFY(!w->listPlaceholder()->isEnabled());
        const QSize design = w->designSize();
        w->resize(design + QSize(1, 0));
        QCoreApplication::processEvents();
        QVERIFY(!w->listPlaceholder()->isVisible());
        w->resize(design + QSize(0, 1));
        QCoreApplication::processEvents();
        QVERIFY(!w->listPlaceholder()->isVisible());
        w->resize(design);
        QCoreApplication::processEvents();
        QVERIFY(w->listPlaceholder()->isVisible());
    }

    void placeholderStaysHiddenOverANamedRow() {
        MainWindow* w = openAtDesignSize();
        auto* model = new QStandardItemModel(0, 8, w);
        w->setResultListModel(model);
        QVERIFY(w->listPlaceholder()->isVisible());  // rows without a name do not count
        model->appendRow({new QStandardItem("1"), new QStandardItem(qs("苏州岚禾软件有限公司"))});
        w->resize(w->designSize() + QSize(6, 7));
        w->resize(w->designSize());
        QCoreApplication::processEvents();
        QVERIFY(!w->listPlaceholder()->isVisible());
        model->setData(model->index(0, 1), QString());
        w->updateListPlaceholder();
        QVERIFY(w->listPlaceholder()->isVisible());
    }

    void modeTabs_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("radio");  // 1, 2 or 3: "单选框N" selected at the end
        QTest::addColumn<QString>("status");
        const QString one = qs("智慧模式一：由软件根据您设置每次智能生成2000多个公司名；觉得不满意可重复生成，名称总量达到一百多万个。");
        const QString two = qs("智慧模式二：由软件根据您设置每次智能生成300来个公司名；觉得不满意可重复生成，名称总量达到五十多万个。");
        const QString three = qs("组合模式：将您自行输入的汉字组合生成公司名，比如输入‘美达易’将产生‘美达、美易、易达’等组合。");
        QTest::newRow("m2 twice") << QList<int>{2, 2} << 3 << two;
        QTest::newRow("m3 then m1") << QList<int>{3, 1} << 1 << one;
        QTest::newRow("m3") << QList<int>{3} << 2 << three;
        QTest::newRow("m1 at design") << QList<int>{1} << 1 << one;
    }
    void modeTabs() {
        QFETCH(QList<int>, clicks);
        QFETCH(int, radio);
        QFETCH(QString, status);
        MainWindow* w = openAtDesignSize();
        for (int tab : clicks) QTest::mouseClick(w->modeTab(tab), Qt::LeftButton);
        for (int k = 1; k <= 3; ++k) QCOMPARE(w->modeRadio(k)->isChecked(), k == radio);
        const int selectedTab = clicks.last();
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(w->modeTab(k)->picture(), MainWindow::tabPicture(k, k == selectedTab));
        QCOMPARE(w->statusText(), status);
        const MainWindow::GenerationMode modes[4] = {MainWindow::GenerationMode::SmartModeOne,
                                                     MainWindow::GenerationMode::SmartModeOne,
                                                     MainWindow::GenerationMode::Combination,
                                                     MainWindow::GenerationMode::SmartModeTwo};
        QCOMPARE(w->generationMode(), modes[radio]);
    }

    void tabPicturesAreTheirOwn() {
        for (int k = 1; k <= 3; ++k) {
            const QImage normal = QImage::fromData(MainWindow::tabPicture(k, false));
            const QImage selected = QImage::fromData(MainWindow::tabPicture(k, true));
            QCOMPARE(normal.size(), QSize(69, 20));
            QCOMPARE(selected.size(), QSize(69, 20));
            // Selected: blue; normal: grey.
            const QRgb s = selected.pixel(3, 10), n = normal.pixel(3, 10);
            QVERIFY(qBlue(s) > qRed(s) + 80);
            QVERIFY(qAbs(qBlue(n) - qRed(n)) < 12);
        }
        QCOMPARE(QImage::fromData(w_sizeToggle()).size(), QSize(84, 80));
        QCOMPARE(QImage::fromData(w_placeholder()).size(), QSize(727, 253));
    }

    void startupViewEnablesTheButton() {
        MainWindow* w = open();
        frame::StartupView* view = w->startupView();
        QCOMPARE(w->startupView(), view);
        std::thread worker([view] { view->enableGenerateButton(); });
        worker.join();
        QTRY_VERIFY(w->generateButton()->isEnabled());
        // A view whose window has gone drops the call.
        window.reset();
        std::thread late([view] { view->enableGenerateButton(); });
        late.join();
        QCoreApplication::processEvents();
    }

    // Ending for an installed release keeps the form as closing the window does: the closing
    // steps run when the window hides, before the end timer, and not a second time at close.
    void theHandOverSavesTheFormBeforeTheEndTimer() {
        MainWindow* w = openAtDesignSize();
        w->suffixBox()->setText(qs("咨询有限公司"));
        w->surnameBox()->setText(qs("李"));
        frame::StartupView* view = w->startupView();
        std::thread worker([view] { view->hideAndEndSoon(); });
        worker.join();
        QTRY_VERIFY(!w->isVisible());
        QVERIFY(w->endTimer()->isActive());
        QCOMPARE(w->endTimer()->interval(), 1000);
        QCOMPARE(storedValue("类别名"), qs("咨询有限公司"));
        QCOMPARE(storedValue("地区名"), w->prefixBox()->text());
        QCOMPARE(storedValue("名称字数"), QString::number(w->nameLengthList()->currentIndex()));
        QCOMPARE(storedValue("老板姓名1"), qs("李"));
        QCOMPARE(storedValue("选项sx"), QString::number(w->sexList()->currentIndex()));
        w->suffixBox()->setText(qs("changed after the save"));
        w->exitOnEndTimer();
        QVERIFY(!w->endTimer()->isActive());
        w->close();
        QCOMPARE(storedValue("类别名"), qs("咨询有限公司"));
    }

    // The start-up thread of the window: with the service, "按钮1" becomes enabled once the
    // generation data are in.
    void startupThreadEnablesTheGenerateButton() {
        QVERIFY2(qEnvironmentVariableIsSet("TAVIMERE_SITE_PROGRAM"), "the stand-in site is not built");
        test::SiteProcess site;
        qputenv("TAVIMERE_SITE", QByteArray::fromStdString(site.address()));
        MainWindow* w = open();
        QTRY_VERIFY_WITH_TIMEOUT(w->generateButton()->isEnabled(), 20000);
        QVERIFY(!frame::globals().twoCharNamePool.empty());
        QVERIFY(w->isVisible());
        qputenv("TAVIMERE_SITE", "http://127.0.0.1:9/");
    }
    // Without the service the button is enabled all the same (the generate command refuses
    // later, for want of generation data) and closing is not held up.
    void withoutTheServiceTheDataStayEmpty() {
        const int port = test::unusedLoopbackPort();
        qputenv("TAVIMERE_SITE", QByteArray("http://127.0.0.1:") + QByteArray::number(port) + "/");
        MainWindow* w = open();
        QTRY_VERIFY_WITH_TIMEOUT(w->generateButton()->isEnabled(), 20000);
        QVERIFY(frame::globals().twoCharNamePool.empty());
        QVERIFY(frame::globals().latestVersion.empty());
        w->close();
        QCOMPARE(storedValue("位置A"), qs("3"));
        qputenv("TAVIMERE_SITE", "http://127.0.0.1:9/");
    }

    void generateButtonSignal() {
        MainWindow* w = open();
        int requests = 0;
        connect(w, &MainWindow::generateRequested, this, [&requests] { ++requests; });
        w->generateButton()->setEnabled(true);
        QTest::mouseClick(w->generateButton(), Qt::LeftButton);
        QCOMPARE(requests, 1);
    }
};

TAVIMERE_QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
