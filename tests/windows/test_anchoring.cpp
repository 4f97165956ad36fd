// Control anchoring: distances recorded once, children placed on every resize of the parent.
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <memory>

#include "frame/Globals.h"
#include "support/QtTestMain.h"
#include "support/TestHome.h"
#include "ui/Anchoring.h"

using namespace tavimere;
using ui::anchorControl;
using ui::anchorControlSides;
using ui::findAnchorParent;
using ui::findAnchorRecord;

namespace {

// A top-level window of the design size with a client area of its own, as the program's
// windows have.
struct TestWindow {
    // Declared before client, whose initialiser uses it. It owns the client and, through Qt's
    // parent links, every child, so the end of a TestWindow destroys all its widgets.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget* client = new QWidget(window.get());
    TestWindow(int w = 754, int h = 553) {
        window->resize(w, h);
        client->setGeometry(0, 0, w, h);
        window->show();
        // Lets the events from showing and sizing run now, so they cannot arrive after a test has
        // anchored its controls.
        QCoreApplication::processEvents();
    }
    // The geometry is relative to the client area. The returned button belongs to client and must
    // not be kept beyond the TestWindow.
    QWidget* child(QRect geometry) {
        auto* c = new QPushButton(client);
        c->setGeometry(geometry);
        c->show();
        return c;
    }
    // Resizes the client alone, since the anchoring watches the direct parent of a control, and
    // runs the pending events before the test looks at the result.
    void resizeClient(int w, int h) {
        client->resize(w, h);
        QCoreApplication::processEvents();
    }
};

}  // namespace

class AnchoringTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row.
    void init() {
        test::resetTestHome();
        frame::initializeGlobals();
    }

    void stylesGiveTheirSides_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QList<int>>("flags");  // left, top, right, bottom; empty: nothing recorded
        QTest::newRow("1") << 1 << QList<int>{1, 1, 1, 1};
        QTest::newRow("2") << 2 << QList<int>{1, 0, 0, 1};
        QTest::newRow("3") << 3 << QList<int>{0, 0, 1, 1};
        QTest::newRow("4") << 4 << QList<int>{1, 1, 0, 1};
        QTest::newRow("5") << 5 << QList<int>{1, 0, 1, 1};
        QTest::newRow("6") << 6 << QList<int>{0, 1, 1, 1};
        QTest::newRow("7") << 7 << QList<int>{0, 1, 1, 0};
        QTest::newRow("0") << 0 << QList<int>{};
        QTest::newRow("8") << 8 << QList<int>{};
        QTest::newRow("-1") << -1 << QList<int>{};
    }
    void stylesGiveTheirSides() {
        QFETCH(int, style);
        QFETCH(QList<int>, flags);
        TestWindow t;
        QWidget* c = t.child({100, 200, 50, 30});
        // The record list is shared by the whole process, so the tests compare counts before and
        // after instead of expecting fixed numbers.
        const auto before = ui::anchoredControls().size();
        anchorControl(c, style);
        // An unknown style must leave no trace: no record, and no filter on the parent.
        if (flags.isEmpty()) {
            QCOMPARE(findAnchorRecord(c), -1);
            QCOMPARE(findAnchorParent(t.client), -1);
            QCOMPARE(ui::anchoredControls().size(), before);
            return;
        }
        const int index = findAnchorRecord(c);
        // Indexes count from 1 and -1 means not found, hence the index - 1 when reading the list.
        QVERIFY(index >= 1);
        const ui::AnchorRecord& r = ui::anchoredControls()[static_cast<std::size_t>(index - 1)];
        QCOMPARE(r.parent.data(), t.client);
        QCOMPARE(r.child.data(), c);
        QCOMPARE(QList<int>({r.leftFlag, r.topFlag, r.rightFlag, r.bottomFlag}), flags);
        QCOMPARE(r.left, 100);
        QCOMPARE(r.top, 200);
        // All distances are recorded whatever the flags say. The right edge lies at 100 + 50 =
        // 150, which leaves 604; the bottom edge at 230 leaves 323.
        QCOMPARE(r.rightMargin, 754 - 150);
        QCOMPARE(r.bottomMargin, 553 - 230);
        QCOMPARE(r.width, 50);
        QCOMPARE(r.height, 30);
    }

    // A browser anchored with style 1 keeps its four distances when the window grows and
    // returns to its design size with the window.
    void styleOneKeepsItsMargins() {
        TestWindow t;
        QWidget* browser = t.child({9, 8, 736, 482});
        anchorControl(browser, 1);
        t.window->showMaximized();
        t.resizeClient(1280, 1000);
        // The right margin is 754 - 745 = 9 and the bottom margin 553 - 490 = 63, so the size
        // becomes 1262 x 929.
        QCOMPARE(browser->geometry(), QRect(9, 8, 1280 - 9 - (754 - 745), 1000 - 8 - (553 - 490)));
        t.resizeClient(754, 553);
        QCOMPARE(browser->geometry(), QRect(9, 8, 736, 482));
    }

    // A button at 592,440 keeps its distance to the bottom-right corner and its size.
    void styleThreeFollowsTheCorner() {
        TestWindow t;
        QWidget* button = t.child({592, 440, 142, 28});
        anchorControl(button, 3);
        // Grows and shrinks in turn: each placement has to come from the recorded distances, as
        // working from the previous position could let errors add up.
        for (const QSize size : {QSize(1000, 700), QSize(760, 560), QSize(754, 553), QSize(2000, 1500)}) {
            t.resizeClient(size.width(), size.height());
            // QRect::right() is x + width - 1, hence the extra 1. The distances to keep are 20 on
            // the right and 85 at the bottom.
            QCOMPARE(t.client->width() - button->geometry().right() - 1, 754 - 734);
            QCOMPARE(t.client->height() - button->geometry().bottom() - 1, 553 - 468);
            QCOMPARE(button->size(), QSize(142, 28));
        }
    }

    void styleSevenFollowsTheRightEdgeOnly() {
        TestWindow t;
        QWidget* icon = t.child({656, 91, 80, 79});
        anchorControl(icon, 7);
        t.resizeClient(1000, 900);
        // The client grew by 246 x 347, but only the 246 reaches the control; its top stays at 91.
        QCOMPARE(icon->geometry(), QRect(656 + 246, 91, 80, 79));
    }

    // The control at 10,20 of size 30 x 40 in a 200 x 100 client has margins of 160 on the right
    // and 40 at the bottom. Left and right together stretch it to 300 - 10 - 160 = 130; right
    // alone moves it to 300 - 160 - 30 = 110. Top and bottom give a height of 150 - 20 - 40 = 90,
    // and without top it moves to 150 - 40 - 40 = 70.
    void explicitSides_data() {
        QTest::addColumn<QList<int>>("sides");
        QTest::addColumn<QRect>("expected");  // after growing the client by 100 x 50
        QTest::newRow("left top bottom") << QList<int>{1, 1, 0, 1} << QRect(10, 20, 30, 90);
        QTest::newRow("top right bottom") << QList<int>{0, 1, 1, 1} << QRect(110, 20, 30, 90);
        QTest::newRow("left right bottom") << QList<int>{1, 0, 1, 1} << QRect(10, 70, 130, 40);
        QTest::newRow("left top right") << QList<int>{1, 1, 1, 0} << QRect(10, 20, 130, 40);
        QTest::newRow("left bottom") << QList<int>{1, 0, 0, 1} << QRect(10, 70, 30, 40);
        // Without the top flag a control always follows the bottom edge.
        QTest::newRow("none") << QList<int>{0, 0, 0, 0} << QRect(10, 70, 30, 40);
    }
    void explicitSides() {
        QFETCH(QList<int>, sides);
        QFETCH(QRect, expected);
        TestWindow t(200, 100);
        QWidget* c = t.child({10, 20, 30, 40});
        // The order is left, top, right, bottom, the same as in the lists of the data rows.
        anchorControlSides(c, sides[0], sides[1], sides[2], sides[3]);
        t.resizeClient(300, 150);
        QCOMPARE(c->geometry(), expected);
    }

    // Anchoring again refreshes the one record; a resize then uses the second recording.
    void anchoringTwiceRefreshesOneRecord() {
        TestWindow t;
        QWidget* c = t.child({100, 100, 50, 20});
        anchorControl(c, 3);
        const auto count = ui::anchoredControls().size();
        const int index = findAnchorRecord(c);
        c->move(200, 300);
        anchorControl(c, 7);
        QCOMPARE(ui::anchoredControls().size(), count);
        QCOMPARE(findAnchorRecord(c), index);
        t.resizeClient(854, 653);
        // The second recording has a right margin of 754 - 250 = 504, so x becomes 854 - 504 - 50
        // = 300, and style 7 keeps y at 300. The first recording would have given 200,200.
        QCOMPARE(c->geometry(), QRect(300, 300, 50, 20));
    }

    void oneParentIsFilteredOnce() {
        TestWindow t;
        const auto parents = ui::subclassedParents().size();
        QWidget* a = t.child({10, 10, 20, 20});
        QWidget* b = t.child({30, 30, 20, 20});
        anchorControl(a, 1);
        anchorControl(b, 3);
        // Anchoring a known control again must not add a filter to the parent either.
        anchorControl(a, 2);
        QCOMPARE(ui::subclassedParents().size(), parents + 1);
        const int p = findAnchorParent(t.client);
        QVERIFY(p >= 1);
        QCOMPARE(ui::subclassedParents()[static_cast<std::size_t>(p - 1)].parent.data(), t.client);
        // The two buttons and the one object that anchoring adds to the parent; one object for
        // each of the three calls would make five.
        QCOMPARE(t.client->findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly).size(), 3);
    }

    // A client area of 0 x 0 (minimised) leaves no negative sizes; the next resize restores
    // the design geometry.
    void collapsedClientAreaLeavesNoNegativeSizes() {
        TestWindow t;
        QWidget* list = t.child({7, 179, 727, 254});
        QWidget* button = t.child({592, 440, 142, 28});
        anchorControl(list, 1);
        anchorControl(button, 3);
        // Plain subtraction would give the list a width of 0 - 7 - 20 = -27 and a height of 0 -
        // 179 - 120 = -299.
        t.resizeClient(0, 0);
        QVERIFY(list->width() >= 0);
        QVERIFY(list->height() >= 0);
        QCOMPARE(button->size(), QSize(142, 28));
        // The collapsed geometry must not have been recorded, or the list could not find its way
        // back to 727 x 254.
        t.resizeClient(754, 553);
        QCOMPARE(list->geometry(), QRect(7, 179, 727, 254));
        QCOMPARE(button->geometry(), QRect(592, 440, 142, 28));
    }

    // The records of a closed window go with it: a new window is never taken for the old
    // one, even when it gets the old one's address.
    void closedWindowsLeaveNoRecords() {
        const auto controls = ui::anchoredControls().size();
        const auto parents = ui::subclassedParents().size();
        // Repeated so that a new widget has a good chance of getting the address of a destroyed
        // one. Each round's window ends with the loop body.
        for (int round = 0; round < 20; ++round) {
            TestWindow t;
            QWidget* c = t.child({10, 10, 20, 20});
            QCOMPARE(findAnchorParent(t.client), -1);
            QCOMPARE(findAnchorRecord(c), -1);
            anchorControl(c, 3);
            QCOMPARE(ui::anchoredControls().size(), controls + 1);
            QCOMPARE(ui::subclassedParents().size(), parents + 1);
            t.resizeClient(100, 100);
            // A position may become negative, unlike a size: here it is -644,-443.
            QCOMPARE(c->pos(), QPoint(10 + (100 - 754), 10 + (100 - 553)));
        }
        QCOMPARE(ui::anchoredControls().size(), controls);
        QCOMPARE(ui::subclassedParents().size(), parents);
    }

    void aDestroyedControlLeavesItsParentFiltered() {
        TestWindow t;
        QWidget* a = t.child({10, 10, 20, 20});
        QWidget* b = t.child({40, 40, 20, 20});
        anchorControl(a, 3);
        anchorControl(b, 3);
        delete a;
        // The record of a is removed and that of b, the last one, moves up, so its index equals
        // the list's size. An index must therefore not be kept across the destruction of a
        // control.
        QCOMPARE(findAnchorRecord(b), static_cast<int>(ui::anchoredControls().size()));
        QVERIFY(findAnchorParent(t.client) >= 1);
        t.resizeClient(854, 553);
        // The parent's filter has to survive the loss of a, or b would stay at 40,40.
        QCOMPARE(b->pos(), QPoint(140, 40));
    }

    // A top-level window as the parent: border and top frame come from the window and client
    // rectangles.
    void windowMeasures_data() {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("topFrame");
        QTest::newRow("classic frame") << QRect(100, 50, 754, 553) << QSize(746, 499) << 4 << 50;
        QTest::newRow("no frame") << QRect(0, 0, 754, 553) << QSize(754, 553) << 0 << 0;
        QTest::newRow("odd difference") << QRect(0, 0, 755, 553) << QSize(746, 500) << 4 << 49;
        QTest::newRow("client wider") << QRect(0, 0, 750, 553) << QSize(753, 553) << -1 << 1;
    }
    void windowMeasures() {
        QFETCH(QRect, window);
        QFETCH(QSize, client);
        QFETCH(int, border);
        QFETCH(int, topFrame);
        ui::WindowMeasures m;
        m.left = window.x();
        m.top = window.y();
        // Right and bottom lie one past the last pixel, so width() is a plain difference;
        // QRect::right() would be 1 too small.
        m.right = window.x() + window.width();
        m.bottom = window.y() + window.height();
        m.clientWidth = client.width();
        m.clientHeight = client.height();
        QCOMPARE(m.width(), window.width());
        QCOMPARE(m.height(), window.height());
        QCOMPARE(m.border(), border);
        QCOMPARE(m.topFrame(), topFrame);
    }

    void topLevelParent() {
        QWidget window;
        window.resize(400, 300);
        auto* c = new QPushButton(&window);
        c->setGeometry(300, 250, 80, 30);
        // Anchored before the window is first shown, so the distances have to come from its size
        // of 400 x 300: 400 - 380 = 20 and 300 - 280 = 20.
        anchorControl(c, 3);
        const int index = findAnchorRecord(c);
        QVERIFY(index >= 1);
        const ui::AnchorRecord& r = ui::anchoredControls()[static_cast<std::size_t>(index - 1)];
        QCOMPARE(r.left, 300);
        QCOMPARE(r.top, 250);
        QCOMPARE(r.rightMargin, 20);
        QCOMPARE(r.bottomMargin, 20);
        window.show();
        window.resize(600, 500);
        QCoreApplication::processEvents();
        // The window grew by 200 in both directions and the button moves by the same amount, its
        // size unchanged.
        QCOMPARE(c->geometry(), QRect(500, 450, 80, 30));
    }

    // Without a parent there is no area to measure distances from, so nothing is recorded. Null is
    // accepted by the anchoring call and by both lookups, which answer -1.
    void controlWithoutParentIsIgnored() {
        QWidget lonely;
        const auto count = ui::anchoredControls().size();
        anchorControl(&lonely, 1);
        anchorControlSides(nullptr, 1, 1, 1, 1);
        QCOMPARE(ui::anchoredControls().size(), count);
        QCOMPARE(findAnchorRecord(&lonely), -1);
        QCOMPARE(findAnchorRecord(nullptr), -1);
        QCOMPARE(findAnchorParent(nullptr), -1);
    }
};

TAVIMERE_QTEST_MAIN(AnchoringTest)
#include "test_anchoring.moc"
