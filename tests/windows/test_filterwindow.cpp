// FilterWindow: its controls as designed, the preparation for the name length and the limiting
// characters, the three handler families, and confirming or cancelling.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "engine/windows/FilterWindow.h"
#include "frame/Globals.h"
#include "support/QtTestMain.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"

using namespace tavimere;
using namespace tavimere::engine;
using platform::gbk;
using ui::qs;

class FilterWindowTest : public QObject {
    Q_OBJECT

    QPointer<FilterWindow> window_;
    int rebuilds_ = 0;
    bool runUnderWay_ = false;
    std::vector<ui::MessageRecord> messages_;

    FilterWindowHooks hooks() {
        return {[this] { ++rebuilds_; }, [this] { return runUnderWay_; }};
    }
    FilterWindow* open(int nameLengthIndex, std::array<Text, 4> limits = {}) {
        window_ = new FilterWindow(nullptr, {nameLengthIndex, limits}, hooks());
        window_->show();
        if (!QTest::qWaitForWindowExposed(window_)) qWarning("filter window not exposed");
        return window_;
    }
    template <typename T = QWidget>
    T* find(const char* name) {
        T* w = window_->findChild<T*>(qs(name));
        if (!w) qFatal("no control %s", name);
        return w;
    }
    QPoint placeInTabs(QWidget* w) { return w->mapTo(find<QTabWidget>("选择夹1"), QPoint(0, 0)); }

private slots:
    void init() {
        frame::initializeGlobals();
        rebuilds_ = 0;
        runUnderWay_ = false;
        messages_.clear();
        ui::setMessageHook([this](const ui::MessageRecord& m) {
            messages_.push_back(m);
            return ui::MessageAnswer::Ok;
        });
    }
    void cleanup() {
        delete window_;
        ui::setMessageHook({});
        frame::releaseGlobals();
    }

    void createdAsDesigned() {
        open(0);
        QCOMPARE(window_->windowTitle(), qs("设置筛选条件"));
        auto* tabs = find<QTabWidget>("选择夹1");
        QCOMPARE(tabs->geometry(), QRect(3, 3, 442, 240));
        QCOMPARE(tabs->count(), 4);
        const char* titles[] = {"根据五行筛选", "根据笔画数筛选", "根据拼音筛选", "根据文字筛选"};
        for (int p = 0; p < 4; ++p) QCOMPARE(tabs->tabText(p), qs(titles[p]));
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(!find("进度条1")->isVisible());
        QCOMPARE(find("进度条1")->geometry(), QRect(34, 249, 206, 19));
        QCOMPARE(find<QPushButton>("按钮1")->text(), qs("确定"));
        QCOMPARE(find<QPushButton>("按钮1")->geometry(), QRect(264, 246, 88, 24));
        QCOMPARE(find<QPushButton>("按钮2")->text(), qs("取消"));
        QCOMPARE(find<QPushButton>("按钮2")->geometry(), QRect(355, 246, 88, 24));
        QVERIFY(window_->width() <= FilterWindow::kDesignWidth && window_->height() <= FilterWindow::kDesignHeight);
        QVERIFY(window_->rect().contains(find("按钮2")->geometry()));

        // Page controls: caption, place inside the tab control, created state.
        struct C {
            const char* name;
            const char* caption;
            int x, y, w, h;
            bool enabled;
        } controls[] = {
            {"选择框33", "第一个字五行限定", 30, 60, 166, 18, true},
            {"选择框4", "第二个字五行限定", 30, 81, 166, 18, true},  // enabled by "二字"
            {"选择框5", "第三个字五行限定", 30, 102, 166, 18, false},
            {"选择框39", "第四个字五行限定", 30, 123, 166, 18, false},
            {"选择框34", "金", 202, 60, 36, 18, false},
            {"选择框38", "土", 371, 60, 36, 18, false},
            {"选择框12", "土", 371, 81, 36, 18, false},
            {"选择框13", "金", 202, 102, 36, 18, false},
            {"选择框42", "水", 286, 123, 36, 18, false},
            {"选择框19", "所有的字必须带五行", 30, 143, 167, 18, true},
            {"选择框21", "木", 244, 143, 35, 18, false},
            {"选择框25", "所有的字不能带五行", 30, 164, 166, 18, true},
            {"选择框27", "木", 244, 164, 35, 18, false},
            {"选择框30", "土", 371, 164, 36, 18, false},
            {"单选框1", "简体笔画", 29, 48, 72, 16, true},
            {"单选框2", "康熙笔画", 118, 48, 72, 16, true},
            {"选择框51", "第一个字笔画数范围", 29, 82, 176, 18, true},
            {"选择框2", "第二个字笔画数范围", 29, 104, 176, 18, true},
            {"选择框3", "第三个字笔画数范围", 29, 126, 176, 18, false},
            {"选择框52", "第四个字笔画数范围", 29, 148, 176, 18, false},
            {"选择框1", "名称总笔画数范围", 29, 170, 176, 18, true},
            {"选择框54", "第一个字拼音限定", 41, 57, 164, 18, true},
            {"选择框6", "第二个字拼音限定", 41, 81, 164, 18, true},
            {"选择框7", "第三个字拼音限定", 41, 104, 164, 18, false},
            {"选择框55", "第四个字拼音限定", 41, 129, 164, 18, false},
            {"选择框18", "所有的字含拼音", 41, 153, 165, 18, true},
        };
        for (const auto& c : controls) {
            auto* b = find<QAbstractButton>(c.name);
            QCOMPARE(b->text(), qs(c.caption));
            QCOMPARE(placeInTabs(b), QPoint(c.x, c.y));
            QCOMPARE(b->size(), QSize(c.w, c.h));
            QVERIFY2(b->isEnabled() == c.enabled, c.name);
            QVERIFY2(!b->isChecked() || qs(c.name) == qs("单选框1"), c.name);
        }
        QVERIFY(find<QRadioButton>("单选框1")->isChecked());

        struct L {
            const char* name;
            const char* text;
            int x, y, w, h;
            bool visible;
        } labels[] = {
            {"透明标签13", "到", 286, 83, 16, 16, true},   {"透明标签3", "到", 286, 170, 16, 16, true},
            {"透明标签14", "之间", 383, 84, 38, 16, true}, {"透明标签6", "之间", 383, 171, 38, 16, true},
            {"透明标签19", "请输入拼音", 302, 54, 96, 24, false},
            {"透明标签21", "请输入拼音", 302, 151, 96, 24, false},
            {"透明标签11", "名称里必须含某个字", 42, 85, 120, 32, true},
            {"透明标签10", "请输入指定的字", 292, 90, 96, 24, true},
            {"透明标签9", "提示:筛选针对的是公司主体,比如『苏州岚禾软件有限公司』的『岚禾』", 31, 202, 395, 16, true},
            {"透明标签12", "提示:筛选针对的是公司主体,比如『苏州岚禾软件有限公司』的『岚禾』", 31, 204, 395, 16, true},
            {"透明标签17", "提示:筛选针对的是公司主体,比如『苏州岚禾软件有限公司』的『岚禾』", 41, 195, 395, 16, true},
            {"透明标签18", "提示:筛选针对的是公司主体,比如『苏州岚禾软件有限公司』的『岚禾』", 42, 140, 395, 16, true},
        };
        for (const auto& l : labels) {
            auto* w = find<QLabel>(l.name);
            QCOMPARE(w->text(), qs(l.text));
            QCOMPARE(placeInTabs(w), QPoint(l.x, l.y));
            QCOMPARE(w->size(), QSize(l.w, l.h));
            QVERIFY2(w->isVisibleTo(w->parentWidget()) == l.visible, l.name);
        }

        struct R {
            const char* name;
            int x, y, items;
        } ranges[] = {{"组合框7", 213, 81, 30}, {"组合框9", 213, 147, 30}, {"组合框8", 307, 81, 30},
                      {"组合框10", 307, 147, 30}, {"组合框2", 213, 169, 60}, {"组合框1", 307, 169, 60}};
        for (const auto& r : ranges) {
            auto* c = find<QComboBox>(r.name);
            QVERIFY(c->isEditable());
            QVERIFY(!c->isEnabled());
            QCOMPARE(c->count(), r.items);
            QCOMPARE(c->itemText(0), qs("1"));
            QCOMPARE(placeInTabs(c), QPoint(r.x, r.y));
            QCOMPARE(c->size(), QSize(64, 20));
        }
        for (const char* e : {"编辑框7", "编辑框2", "编辑框3", "编辑框8", "编辑框4"}) {
            QVERIFY(!find(e)->isVisibleTo(find(e)->parentWidget()));
            QCOMPARE(find(e)->size(), QSize(73, 22));
        }
        QCOMPARE(placeInTabs(find("编辑框4")), QPoint(210, 152));
        QCOMPARE(placeInTabs(find("编辑框1")), QPoint(170, 90));
        QVERIFY(find<QLineEdit>("编辑框1")->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), find("选择框33"));

        for (int p = 0; p < 4; ++p) {
            tabs->setCurrentIndex(p);
            QVERIFY(window_->grab().save(QDir::temp().filePath(QString("filterwindow-page%1.png").arg(p))));
        }
    }

    void preparedForLengthAndLimits_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QStringList>("limits");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("disabled");
        const QStringList all = {"选择框33", "选择框51", "选择框54", "选择框4", "选择框2", "选择框6",
                                 "选择框5", "选择框3", "选择框7", "选择框39", "选择框52", "选择框55"};
        auto except = [&](QStringList on) {
            QStringList off;
            for (const auto& n : all)
                if (!on.contains(n)) off << n;
            return off;
        };
        QStringList two = {"选择框33", "选择框51", "选择框54", "选择框4", "选择框2", "选择框6"};
        QStringList three = two + QStringList{"选择框5", "选择框3", "选择框7"};
        QTest::addRow("二字") << 0 << QStringList{} << two << except(two);
        QTest::addRow("三字") << 1 << QStringList{} << three << except(three);
        QTest::addRow("四字") << 2 << QStringList{} << all << QStringList{};
        QStringList twoWithoutSecond = {"选择框33", "选择框51", "选择框54"};
        QTest::addRow("二字, A2 filled") << 0 << QStringList{"", "美", "", ""} << twoWithoutSecond
                                         << except(twoWithoutSecond);
        QTest::addRow("二字, A4 filled changes nothing") << 0 << QStringList{"", "", "", "美"} << two << except(two);
        QStringList fourWithoutFirst = all.mid(3);
        QTest::addRow("四字, A1 a blank") << 2 << QStringList{" ", "", "", ""} << fourWithoutFirst
                                          << except(fourWithoutFirst);
    }
    void preparedForLengthAndLimits() {
        QFETCH(int, length);
        QFETCH(QStringList, limits);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, disabled);
        std::array<Text, 4> l{};
        for (int i = 0; i < limits.size(); ++i) l[i] = ui::fromQString(limits[i]);
        open(length, l);
        for (const auto& n : enabled) QVERIFY2(window_->findChild<QWidget*>(n)->isEnabled(), qPrintable(n));
        for (const auto& n : disabled) QVERIFY2(!window_->findChild<QWidget*>(n)->isEnabled(), qPrintable(n));
        for (const char* low : {"组合框7", "组合框4", "组合框6", "组合框9", "组合框2"})
            QCOMPARE(find<QComboBox>(low)->currentText(), qs("1"));
        for (const char* high : {"组合框8", "组合框3", "组合框5", "组合框10"})
            QCOMPARE(find<QComboBox>(high)->currentText(), qs("30"));
        QCOMPARE(find<QComboBox>("组合框1")->currentText(), qs("60"));
    }

    void handlerFamilies() {
        open(2);
        // Element rows: the five boxes follow the row box; unchecking keeps their checks.
        QTest::mouseClick(find("选择框4"), Qt::LeftButton);
        for (int n = 8; n <= 12; ++n) QVERIFY(window_->findChild<QWidget*>(qs("选择框") + QString::number(n))->isEnabled());
        find<QCheckBox>("选择框10")->click();
        QTest::mouseClick(find("选择框4"), Qt::LeftButton);
        for (int n = 8; n <= 12; ++n) QVERIFY(!window_->findChild<QWidget*>(qs("选择框") + QString::number(n))->isEnabled());
        QVERIFY(find<QCheckBox>("选择框10")->isChecked());
        find<QCheckBox>("选择框25")->click();
        for (int n = 26; n <= 30; ++n) QVERIFY(window_->findChild<QWidget*>(qs("选择框") + QString::number(n))->isEnabled());
        QVERIFY(!find("选择框20")->isEnabled());

        // Stroke ranges: both lists follow the box; typed text stays.
        find<QTabWidget>("选择夹1")->setCurrentIndex(1);
        find<QCheckBox>("选择框52")->click();
        QVERIFY(find("组合框9")->isEnabled() && find("组合框10")->isEnabled());
        find<QComboBox>("组合框9")->setEditText("7");
        find<QCheckBox>("选择框52")->click();
        QVERIFY(!find("组合框9")->isEnabled() && !find("组合框10")->isEnabled());
        QCOMPARE(find<QComboBox>("组合框9")->currentText(), qs("7"));
        find<QCheckBox>("选择框1")->click();
        QVERIFY(find("组合框2")->isEnabled() && find("组合框1")->isEnabled());

        // Readings: the edit box and its hint follow the box.
        find<QTabWidget>("选择夹1")->setCurrentIndex(2);
        find<QCheckBox>("选择框18")->click();
        QVERIFY(find("编辑框4")->isVisible() && find("透明标签21")->isVisible());
        QVERIFY(!find("编辑框7")->isVisible());
        find<QLineEdit>("编辑框4")->setText("li");
        find<QCheckBox>("选择框18")->click();
        QVERIFY(!find("编辑框4")->isVisible() && !find("透明标签21")->isVisible());
        QCOMPARE(find<QLineEdit>("编辑框4")->text(), qs("li"));
        find<QCheckBox>("选择框54")->click();
        QVERIFY(find("编辑框7")->isVisible() && find("透明标签19")->isVisible());
        QVERIFY(window_->grab().save(QDir::temp().filePath("filterwindow-readings.png")));
    }

    void stateReadFromControls() {
        open(2);
        find<QCheckBox>("选择框33")->click();
        find<QCheckBox>("选择框34")->click();
        find<QCheckBox>("选择框36")->click();
        find<QCheckBox>("选择框19")->click();
        find<QCheckBox>("选择框22")->click();
        find<QCheckBox>("选择框19")->click();  // the must-have element keeps its check
        find<QRadioButton>("单选框2")->click();
        find<QCheckBox>("选择框2")->click();
        find<QComboBox>("组合框4")->setEditText(qs("１２"));
        find<QComboBox>("组合框3")->setEditText("abc");
        find<QCheckBox>("选择框55")->click();
        find<QLineEdit>("编辑框8")->setText("LI ");
        find<QLineEdit>("编辑框1")->setText(qs("美"));
        find<QTabWidget>("选择夹1")->setCurrentIndex(3);
        auto s = window_->readState();
        QCOMPARE(s.page, 3);
        QVERIFY(s.elementRowChecked[0] && !s.elementRowChecked[1]);
        QVERIFY(s.elementChecked[0][0] && s.elementChecked[0][2] && !s.elementChecked[0][1]);
        QVERIFY(!s.mustHaveChecked && s.mustHaveElements[2]);
        QVERIFY(!s.simplifiedStrokes);
        QVERIFY(s.rangeChecked[1] && !s.rangeChecked[0]);
        QCOMPARE(s.lowText[1], gbk("１２"));
        QCOMPARE(s.highText[1], Text("abc"));
        QCOMPARE(s.highText[3], Text("30"));
        QCOMPARE(s.totalHighText, Text("60"));
        QVERIFY(s.readingChecked[3]);
        QCOMPARE(s.readingText[3], Text("LI "));
        QCOMPARE(s.containedText, gbk("美"));
        auto c = deriveFilterConditions(s);
        QCOMPARE(c.elementSets[0], gbk("金水"));
        QCOMPARE(c.low[1], 12);
        QCOMPARE(c.high[1], 0);
        QCOMPARE(c.readings[3], Text("li "));
    }

    void confirmKeepsTheCurrentPageOnly() {
        frame::globals().generatedNameBodies.publish(gbk("美达\r\n达美\r\n威达\r\n"));
        open(0);
        // Page 0 rejects everything, but page 3 is current when confirming.
        find<QCheckBox>("选择框33")->click();
        find<QTabWidget>("选择夹1")->setCurrentIndex(3);
        find<QLineEdit>("编辑框1")->setText(qs("达美"));
        QTest::mouseClick(find("按钮1"), Qt::LeftButton);
        QCOMPARE(frame::globals().filteredNameBodies, gbk("达美\r\n"));
        QCOMPARE(rebuilds_, 1);
        QTRY_VERIFY(window_.isNull());  // closed and gone

        // A page without any checked condition passes every body.
        open(0);
        find<QCheckBox>("选择框33")->click();
        find<QCheckBox>("选择框34")->click();
        find<QTabWidget>("选择夹1")->setCurrentIndex(1);
        QTest::mouseClick(find("按钮1"), Qt::LeftButton);
        QCOMPARE(frame::globals().filteredNameBodies, gbk("美达\r\n达美\r\n威达\r\n"));
        QCOMPARE(rebuilds_, 2);
    }

    void confirmOnAnEmptyList() {
        frame::globals().filteredNameBodies = gbk("旧\r\n");
        open(0);
        QTest::mouseClick(find("按钮1"), Qt::LeftButton);
        QCOMPARE(frame::globals().filteredNameBodies, Text());
        QCOMPARE(rebuilds_, 1);
    }

    void confirmationRefusedDuringARun() {
        frame::globals().generatedNameBodies.publish(gbk("美达\r\n达美\r\n"));
        frame::globals().filteredNameBodies = gbk("旧\r\n");
        open(0);
        find<QTabWidget>("选择夹1")->setCurrentIndex(3);
        find<QLineEdit>("编辑框1")->setText(qs("美达"));
        runUnderWay_ = true;
        QTest::mouseClick(find("按钮1"), Qt::LeftButton);
        QCOMPARE(int(messages_.size()), 1);
        QCOMPARE(messages_[0].text, filterDuringRunNotice());
        QCOMPARE(messages_[0].title, gbk("提示"));
        QCOMPARE(frame::globals().filteredNameBodies, gbk("旧\r\n"));
        QCOMPARE(rebuilds_, 0);
        QVERIFY(window_ && window_->isVisible());
        QVERIFY(find("按钮1")->isEnabled());
        // Once the run has ended the same conditions apply to the new list.
        runUnderWay_ = false;
        QTest::mouseClick(find("按钮1"), Qt::LeftButton);
        QCOMPARE(frame::globals().filteredNameBodies, gbk("美达\r\n"));
        QCOMPARE(rebuilds_, 1);
    }

    void openingTwiceBringsTheOpenWindowForward() {
        auto* first = openFilterWindow(nullptr, {0, {}}, hooks());
        window_ = first;
        first->findChild<QCheckBox*>(qs("选择框33"))->click();
        auto* second = openFilterWindow(nullptr, {2, {}}, hooks());
        QCOMPARE(second, first);
        QVERIFY(first->findChild<QCheckBox*>(qs("选择框33"))->isChecked());  // not prepared again
        QVERIFY(!first->findChild<QWidget*>(qs("选择框39"))->isEnabled());
        first->closeFilterWindow();
        QTRY_VERIFY(window_.isNull());
        window_ = openFilterWindow(nullptr, {2, {}}, hooks());
        QVERIFY(window_ != nullptr);
        QVERIFY(!window_->findChild<QCheckBox*>(qs("选择框33"))->isChecked());  // created afresh
        QVERIFY(window_->findChild<QWidget*>(qs("选择框39"))->isEnabled());
    }

    void cancelChangesNothing() {
        frame::globals().generatedNameBodies.publish(gbk("美达\r\n"));
        frame::globals().filteredNameBodies = gbk("旧\r\n");
        open(0);
        find<QTabWidget>("选择夹1")->setCurrentIndex(3);
        find<QLineEdit>("编辑框1")->setText(qs("x"));
        QTest::mouseClick(find("按钮2"), Qt::LeftButton);
        QTRY_VERIFY(window_.isNull());
        QCOMPARE(frame::globals().filteredNameBodies, gbk("旧\r\n"));
        QCOMPARE(frame::globals().generatedNameBodies.value(), gbk("美达\r\n"));
        QCOMPARE(rebuilds_, 0);
    }
};

TAVIMERE_QTEST_MAIN(FilterWindowTest)
#include "test_filterwindow.moc"
