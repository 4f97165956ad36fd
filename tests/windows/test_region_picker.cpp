// The region picker of the main window, driven with the mouse: opening and closing, the two
// lists, the prefixes it writes, the settings "地区1" and "地区2", the clicks that hide it.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "frame/Globals.h"
#include "frame/Threads.h"
#include "frame/windows/MainWindow.h"
#include "frame/windows/RegionPicker.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "support/QtTestMain.h"
#include "support/TestHome.h"
#include "ui/FormControls.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"

using namespace tavimere;
using frame::MainWindow;
using frame::RegionPicker;
using platform::gbk;
using ui::qs;

namespace {

QString stored(const char* key) {
    return ui::toQString(platform::readProfileText(frame::globals().settingsIniPath, gbk("Tavimere"), gbk(key),
                                                   gbk("<missing>")));
}

void storeBeforeStart(const std::vector<std::pair<const char*, const char*>>& values) {
    const std::string folder = test::prepareTestHome() + "home/Vartel/";
    QDir().mkpath(QString::fromStdString(folder));
    for (const auto& [key, value] : values)
        platform::writeProfileText(platform::pathFromNative(folder + "Vartelsoft.p"), gbk("Tavimere"), gbk(key),
                                   gbk(value));
}

QStringList rows(const QTreeWidget* list) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(0);
    return out;
}

}  // namespace

class RegionPickerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window;

    MainWindow* open() {
        storeBeforeStart({{"位置A", "0"}});
        window = std::make_unique<MainWindow>();
        window->show();
        window->resize(window->designSize());
        if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
        return window.get();
    }
    RegionPicker* picker() const { return window->regionPicker(); }
    QTreeWidget* provinces() const { return picker()->provinceList(); }
    QTreeWidget* cities() const { return picker()->cityList(); }

    void clickPrefixBox() { QTest::mouseClick(window->prefixBox(), Qt::LeftButton); }
    // A click on a row of a list, as the user does it.
    static void clickRow(QTreeWidget* list, int row) {
        QTreeWidgetItem* item = list->topLevelItem(row);
        QVERIFY(item);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    static void doubleClickRow(QTreeWidget* list, int row) {
        QTreeWidgetItem* item = list->topLevelItem(row);
        QVERIFY(item);
        list->scrollToItem(item);
        const QPoint at = list->visualItemRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    // Opens the picker and chooses province row p, then city row c.
    void choose(int p, int c) {
        if (!picker()->isVisible()) clickPrefixBox();
        QVERIFY(picker()->isVisible());
        clickRow(provinces(), p);
        clickRow(cities(), c);
    }

private slots:
    void initTestCase() {
        qputenv("TAVIMERE_SITE", "http://127.0.0.1:9/");
        ui::setMessageHook([](const ui::MessageRecord&) { return ui::MessageAnswer::Ok; });
    }
    void init() {
        test::resetTestHome();
        frame::initializeGlobals();
    }
    void cleanup() {
        window.reset();
        frame::stopAllThreads();
    }

    void atOpenThePanelIsHiddenWithTheProvincesFilled() {
        open();
        QVERIFY(!picker()->isVisible());
        QCOMPARE(picker()->geometry(), QRect(330, 87, 319, 270));
        QCOMPARE(provinces()->topLevelItemCount(), 34);
        QCOMPARE(RegionPicker::currentRow(provinces()), -1);
        QCOMPARE(rows(cities()), QStringList{qs("北京市")});
        QCOMPARE(provinces()->headerItem()->text(0), qs("省份▽"));
        QCOMPARE(cities()->headerItem()->text(0), qs("选择城市▽"));
        QCOMPARE(provinces()->columnWidth(0), 120);
        for (const char* name : {"图片框2", "透明标签sj", "透明标签xp1", "超级列表框sj", "超级列表框cj", "图形按钮姓氏选择框"})
            QVERIFY2(picker()->findChild<QWidget*>(qs(name)), name);
    }

    void firstClickShowsTheProvincesWithoutCities() {
        open();
        clickPrefixBox();
        QVERIFY(picker()->isVisible());
        QCOMPARE(picker()->pos(), QPoint(203, 87));
        QCOMPARE(provinces()->topLevelItemCount(), 34);
        QCOMPARE(RegionPicker::currentRow(provinces()), -1);
        QCOMPARE(cities()->topLevelItemCount(), 0);
        QCOMPARE(stored("地区1"), qs("-1"));
        QCOMPARE(stored("地区2"), qs("<missing>"));
        QCOMPARE(window->prefixBox()->text(), qs("苏州"));  // opening copies nothing
        // The panel lies over the form and the list.
        QWidget* top = window->client()->childAt(picker()->geometry().center());
        QVERIFY(top == picker() || picker()->isAncestorOf(top));
    }

    void selectingJiangsuFillsItsCities() {
        open();
        clickPrefixBox();
        clickRow(provinces(), 4);
        QCOMPARE(provinces()->topLevelItem(4)->text(0), qs("江苏省"));
        QCOMPARE(cities()->topLevelItemCount(), 13);
        QCOMPARE(cities()->topLevelItem(0)->text(0), qs("南京市"));
        QCOMPARE(RegionPicker::currentRow(cities()), 0);
        QCOMPARE(stored("地区1"), qs("4"));
        // The city made current by the refill is not chosen: the prefix and "地区2" stay.
        QCOMPARE(window->prefixBox()->text(), qs("苏州"));
        QCOMPARE(stored("地区2"), qs("<missing>"));
        QVERIFY(picker()->isVisible());  // a single click into a list keeps it open
    }

    void choosingACityWritesThePrefixAndBothRows_data() {
        QTest::addColumn<int>("province");
        QTest::addColumn<int>("city");
        QTest::addColumn<QString>("cityName");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("苏州市") << 4 << 4 << qs("苏州市") << qs("苏州");
        QTest::newRow("上海市") << 2 << 0 << qs("上海市") << qs("上海");
        QTest::newRow("北京市") << 0 << 0 << qs("北京市") << qs("北京");
        QTest::newRow("石河子市") << 30 << 2 << qs("石河子市\u3000") << qs("石河子\u3000");
        QTest::newRow("鹤 岗 市") << 11 << 2 << qs("鹤 岗 市") << qs("鹤 岗 ");
        QTest::newRow("延边朝鲜族自治州") << 10 << 8 << qs("延边朝鲜族自治州") << qs("延边朝鲜族自治州");
        QTest::newRow("香港特别行政区") << 33 << 0 << qs("香港特别行政区") << qs("香港特别行政区");
        QTest::newRow("the first city, current already") << 4 << 0 << qs("南京市") << qs("南京");
    }
    void choosingACityWritesThePrefixAndBothRows() {
        QFETCH(int, province);
        QFETCH(int, city);
        QFETCH(QString, cityName);
        QFETCH(QString, prefix);
        open();
        choose(province, city);
        QCOMPARE(cities()->topLevelItem(city)->text(0), cityName);
        QCOMPARE(window->prefixBox()->text(), prefix);
        QCOMPARE(stored("地区1"), QString::number(province));
        QCOMPARE(stored("地区2"), QString::number(city));
        QVERIFY(picker()->isVisible());
    }

    void shanghaiHasItsOwnSingleCity() {
        open();
        clickPrefixBox();
        clickRow(provinces(), 2);
        QCOMPARE(rows(cities()), QStringList{qs("上海市")});
    }

    void keyboardChoosesToo() {
        open();
        choose(4, 4);
        cities()->setFocus();
        QTest::keyClick(cities(), Qt::Key_Down);
        QCOMPARE(window->prefixBox()->text(), qs("南通"));
        QCOMPARE(stored("地区2"), qs("5"));
    }

    void doubleClickOnAProvinceTakesItsName_data() {
        QTest::addColumn<int>("province");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("江苏省") << 4 << qs("江苏");
        QTest::newRow("广西壮族自治区") << 27 << qs("广西壮族自治区");
        QTest::newRow("北京市") << 0 << qs("北京");
    }
    void doubleClickOnAProvinceTakesItsName() {
        QFETCH(int, province);
        QFETCH(QString, prefix);
        open();
        clickPrefixBox();
        doubleClickRow(provinces(), province);
        QVERIFY(!picker()->isVisible());
        QCOMPARE(window->prefixBox()->text(), prefix);
        QCOMPARE(stored("地区2"), qs("<missing>"));  // the double click writes no row
    }

    void doubleClickOnACityChoosesAndHides() {
        open();
        clickPrefixBox();
        clickRow(provinces(), 5);
        doubleClickRow(cities(), 1);
        QVERIFY(!picker()->isVisible());
        QCOMPARE(window->prefixBox()->text(), qs("宁波"));
    }

    void secondClickHidesAndRestoresTheRows() {
        open();
        choose(4, 4);
        window->prefixBox()->setText(qs("无锡"));  // typed after choosing
        clickRow(provinces(), 6);                   // looking at 广东省 without choosing
        QCOMPARE(stored("地区1"), qs("6"));
        clickRow(provinces(), 4);
        clickPrefixBox();
        QVERIFY(!picker()->isVisible());
        QCOMPARE(RegionPicker::currentRow(provinces()), 4);
        QCOMPARE(RegionPicker::currentRow(cities()), 4);
        clickPrefixBox();
        QVERIFY(picker()->isVisible());
        QCOMPARE(RegionPicker::currentRow(provinces()), 4);
        QCOMPARE(cities()->topLevelItemCount(), 13);
        QCOMPARE(RegionPicker::currentRow(cities()), 4);
        QCOMPARE(window->prefixBox()->text(), qs("无锡"));  // opening copies nothing
        QCOMPARE(stored("地区2"), qs("4"));
    }

    void storedRowsAtTheNextStart_data() {
        QTest::addColumn<QString>("province");  // "" missing
        QTest::addColumn<QString>("city");
        QTest::addColumn<int>("provinceRow");
        QTest::addColumn<int>("cityRow");
        QTest::addColumn<int>("cityCount");
        QTest::addColumn<QString>("written");  // "地区1" afterwards
        QTest::newRow("江苏省 扬州市") << "4" << "9" << 4 << 9 << 13 << "4";
        QTest::newRow("both missing") << "" << "" << -1 << -1 << 0 << "-1";
        QTest::newRow("negative province") << "-3" << "2" << -1 << -1 << 0 << "-1";
        QTest::newRow("province beyond the last row") << "34" << "0" << -1 << -1 << 0 << "-1";
        QTest::newRow("not a number") << "abc" << "" << 0 << 0 << 1 << "0";
        QTest::newRow("blanks and a tail") << "  9x" << "3y" << 9 << 3 << 14 << "9";
        QTest::newRow("city beyond the last row") << "5" << "11" << 5 << 0 << 11 << "5";
        QTest::newRow("negative city") << "5" << "-1" << 5 << -1 << 11 << "5";
        QTest::newRow("city missing") << "5" << "" << 5 << 0 << 11 << "5";
    }
    void storedRowsAtTheNextStart() {
        QFETCH(QString, province);
        QFETCH(QString, city);
        QFETCH(int, provinceRow);
        QFETCH(int, cityRow);
        QFETCH(int, cityCount);
        QFETCH(QString, written);
        std::vector<std::pair<const char*, const char*>> values;
        const QByteArray p = province.toUtf8(), c = city.toUtf8();
        if (!province.isEmpty()) values.push_back({"地区1", p.constData()});
        if (!city.isEmpty()) values.push_back({"地区2", c.constData()});
        storeBeforeStart(values);
        open();
        clickPrefixBox();
        QCOMPARE(RegionPicker::currentRow(provinces()), provinceRow);
        QCOMPARE(cities()->topLevelItemCount(), cityCount);
        QCOMPARE(RegionPicker::currentRow(cities()), cityRow);
        QCOMPARE(stored("地区1"), written);
        QCOMPARE(window->prefixBox()->text(), qs("苏州"));
    }

    // The clicks that hide the open panel.
    void clicksThatHide_data() {
        QTest::addColumn<QString>("target");
        for (const char* t : {"编辑框A1", "编辑框A2", "编辑框A3", "编辑框A4", "编辑框A5", "编辑框2", "超级列表框1",
                              "free area", "透明标签xp1", "透明标签sj", "图形按钮姓氏选择框", "city double click"})
            QTest::newRow(t) << qs(t);
    }
    void clicksThatHide() {
        QFETCH(QString, target);
        open();
        clickPrefixBox();
        clickRow(provinces(), 4);
        QVERIFY(picker()->isVisible());
        if (target == qs("超级列表框1")) {
            QTest::mouseClick(window->resultList()->viewport(), Qt::LeftButton);
        } else if (target == "free area") {
            const QPoint free(5, 100);
            QVERIFY(!window->client()->childAt(free));
            QTest::mouseClick(window->client(), Qt::LeftButton, {}, free);
        } else if (target == "city double click") {
            doubleClickRow(cities(), 3);
        } else {
            QWidget* w = window->findChild<QWidget*>(target);
            QVERIFY(w);
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3));
        }
        QVERIFY(!picker()->isVisible());
    }

    // Clicks anywhere else leave it open.
    void clicksThatKeepItOpen_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("boss strip") << qs("外形框5") << QPoint(640, 14);
        QTest::newRow("name length") << qs("组合框1") << QPoint(5, 5);
        QTest::newRow("surname") << qs("编辑框N1") << QPoint(5, 5);
        QTest::newRow("hint label") << qs("透明标签1") << QPoint(300, 5);
        QTest::newRow("panel background") << qs("外形框dq") << QPoint(8, 250);
        QTest::newRow("province list") << qs("超级列表框sj") << QPoint(-1, -1);
        QTest::newRow("city list") << qs("超级列表框cj") << QPoint(-1, -1);
        QTest::newRow("size toggle") << qs("透明标签4") << QPoint(5, 5);
        QTest::newRow("right button on a box") << qs("编辑框2") << QPoint(-2, -2);
    }
    void clicksThatKeepItOpen() {
        QFETCH(QString, target);
        QFETCH(QPoint, at);
        open();
        clickPrefixBox();
        clickRow(provinces(), 4);
        QVERIFY(picker()->isVisible());
        if (target == qs("超级列表框sj")) {
            clickRow(provinces(), 7);
        } else if (target == qs("超级列表框cj")) {
            clickRow(cities(), 2);
        } else if (target == qs("透明标签4")) {
            // The size toggle changes the window, not the panel.
            QTest::mouseClick(window->sizeToggleLabel(), Qt::LeftButton);
        } else if (at == QPoint(-2, -2)) {
            QTest::mouseClick(window->suffixBox(), Qt::RightButton);
        } else {
            QWidget* w = window->findChild<QWidget*>(target);
            QVERIFY(w);
            QTest::mouseClick(w, Qt::LeftButton, {}, at);
        }
        QVERIFY(picker()->isVisible());
    }

    void worksWhileARunIsUnderWay() {
        open();
        std::atomic<bool> stopped{false};
        std::int32_t handle = 0;
        frame::startThread(
            [&stopped](std::int32_t) {
                while (!frame::stopRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                stopped = true;
            },
            0, true, handle);
        frame::globals().generatorThreadHandle = handle;
        choose(4, 4);
        QCOMPARE(window->prefixBox()->text(), qs("苏州"));
        clickPrefixBox();
        QVERIFY(!picker()->isVisible());
        QVERIFY(frame::threadRunning(handle));  // the run goes on
        window->close();
        QVERIFY(stopped);
    }

    void grabWithThePickerOpen() {
        open();
        clickPrefixBox();
        clickRow(provinces(), 4);
        clickRow(cities(), 4);
        QVERIFY(window->grab().save(QString::fromStdString(test::binaryDir()) + "/main-window-region-picker.png"));
    }
};

TAVIMERE_QTEST_MAIN(RegionPickerTest)
#include "test_region_picker.moc"
