// The result list's pop-up menu "隐藏菜单" and its actions on a main window offscreen: the
// captions by body length, the values the pop-up leaves, each item's action (clipboard, the
// evaluation and duplicate query windows, the limiting boxes, the favourites, the export
// through the text-editor seam), the hint, the double click and "按钮2".
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "engine/generation/NameRow.h"
#include "engine/windows/FilterWindow.h"
#include "frame/Globals.h"
#include "platform/Files.h"
#include "support/EventWait.h"
#include "support/MainWindowCase.h"
#include "tools/ResultListActions.h"
#include "tools/windows/DuplicateQueryWindow.h"
#include "tools/windows/EvaluationWindow.h"
#include "tools/windows/ResultListMenu.h"
#include "ui/Desktop.h"
#include "ui/Gbk.h"

using namespace tavimere;
using frame::MainWindow;
using platform::gbk;
using platform::Text;
using ui::qs;

namespace {

engine::NameRow row(int number, const char* prefix, const char* body, const char* suffix) {
    engine::NameRow r;
    r[engine::NameRow::kNumber] = platform::decimalText(number);
    r[engine::NameRow::kCompanyName] = gbk(prefix) + gbk(body) + gbk(suffix);
    r[engine::NameRow::kBody] = gbk(body);
    return r;
}

}  // namespace

class ResultListMenuTest : public QObject {
    Q_OBJECT

    test::MainWindowCase case_;
    std::vector<ui::DesktopCall> desktop_;

    MainWindow* openWithRows(std::vector<engine::NameRow> rows) {
        MainWindow* w = case_.openWindow();
        case_.fillInForm();
        case_.model()->appendRows(std::move(rows));
        return w;
    }
    MainWindow* openWithSampleRows() {
        return openWithRows({row(1, "苏州", "岚禾", "软件有限公司"), row(2, "苏州", "朔棠星", "软件有限公司"),
                             row(3, "苏州", "宏达兴业", "软件有限公司"), row(4, "苏州", "华盛达信远", "软件有限公司"),
                             row(5, "", "", "")});
    }
    static void setCurrent(MainWindow* w, int r) {
        w->resultList()->setCurrentIndex(r < 0 ? QModelIndex() : w->resultList()->model()->index(r, 1));
    }
    static QString caption(MainWindow* w, int item) { return tools::resultListMenuItem(*w, item)->text(); }
    static bool shown(MainWindow* w, int item) { return tools::resultListMenuItem(*w, item)->isVisible(); }
    static QMenu* menu(MainWindow* w) { return tools::resultListMenu(*w); }
    static void popUp(MainWindow* w, int r) {
        setCurrent(w, r);
        tools::showResultListMenu(*w);
    }
    static void choose(MainWindow* w, int item) {
        menu(w)->hide();
        tools::resultListMenuItem(*w, item)->trigger();
    }

private slots:
    void init() {
        case_.start(test::yesToQuestions);
        desktop_.clear();
        ui::setDesktopHook([this](const ui::DesktopCall& c) {
            desktop_.push_back(c);
            return true;
        });
    }
    void cleanup() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != case_.window.get() && top->isWindow() && top->isVisible()) top->close();
        case_.finish();
        ui::setDesktopHook({});
    }

    void theMenuHoldsTheFourteenItems() {
        MainWindow* w = case_.openWindow();
        QMenu* m = menu(w);
        QVERIFY(m);
        const char* captions[14] = {"复制公司名", "-", "测算公司名", "-", "公司重名查询", "-", "将A设置为限定词",
                                    "将B设置为限定词", "将C设置为限定词", "将D设置为限定词", "-", "将E加入自选列表",
                                    "-", "导出所有公司名"};
        QCOMPARE(m->actions().size(), 14);
        for (int i = 0; i < 14; ++i) {
            QAction* a = m->actions().at(i);
            if (qstrcmp(captions[i], "-") == 0) {
                QVERIFY(a->isSeparator());
            } else {
                QCOMPARE(a->text(), qs(captions[i]));
            }
        }
        // The pop-up is no menu of the menu bar.
        for (QAction* top : w->menuBar()->actions()) QVERIFY(top->text() != qs("隐藏菜单"));
    }

    void noCurrentRowOrNoNameShowsNothingAndChangesNothing() {
        MainWindow* w = openWithSampleRows();
        frame::GlobalState& g = frame::globals();
        g.selectedCompanyName = gbk("旧");
        g.limitCharacterA = gbk("旧");
        g.duplicateQueryText = gbk("旧");
        for (int r : {-1, 4}) {
            popUp(w, r);
            QVERIFY(!menu(w)->isVisible());
            QCOMPARE(g.selectedCompanyName, gbk("旧"));
            QCOMPARE(g.limitCharacterA, gbk("旧"));
            QCOMPARE(g.duplicateQueryText, gbk("旧"));
            QCOMPARE(caption(w, 1), qs("复制公司名"));
        }
    }

    void captionsAndValuesByBodyLength_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("captions");  // items 7 to 10; empty for a hidden item
        QTest::addColumn<QStringList>("limits");
        QTest::addRow("two characters") << 0 << QStringList{qs("将[岚]设置为限定词1"), qs("将[禾]设置为限定词2"), "", ""}
                                        << QStringList{qs("岚"), qs("禾"), "", ""};
        QTest::addRow("three characters")
            << 1 << QStringList{qs("将[朔]设置为限定词1"), qs("将[棠]设置为限定词2"), qs("将[星]设置为限定词3"), ""}
            << QStringList{qs("朔"), qs("棠"), qs("星"), ""};
        QTest::addRow("four characters")
            << 2
            << QStringList{qs("将[宏]设为限定词1"), qs("将[达]设为限定词2"), qs("将[兴]设为限定词3"),
                           qs("将[业]设为限定词4")}
            << QStringList{qs("宏"), qs("达"), qs("兴"), qs("业")};
    }
    void captionsAndValuesByBodyLength() {
        QFETCH(int, row);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, limits);
        MainWindow* w = openWithSampleRows();
        QCursor::setPos(200, 150);
        popUp(w, row);
        const frame::GlobalState& g = frame::globals();
        const Text name = case_.model()->cellText(row, 1), body = case_.model()->cellText(row, 7);
        QVERIFY(menu(w)->isVisible());
        QCOMPARE(menu(w)->pos(), QCursor::pos() + QPoint(3, 3));
        QCOMPARE(caption(w, 1), ui::toQString(gbk("复制公司名[") + name + "]"));
        QCOMPARE(caption(w, 3), ui::toQString(gbk("测算公司名[") + name + "]"));
        QCOMPARE(caption(w, 5), ui::toQString(gbk("公司重名查询[") + body + "]"));
        QCOMPARE(caption(w, 12), ui::toQString(gbk("将[") + body + gbk("]加入自选列表")));
        QCOMPARE(caption(w, 14), qs("导出所有公司名"));
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(shown(w, 7 + k), !captions[k].isEmpty());
            if (!captions[k].isEmpty()) QCOMPARE(caption(w, 7 + k), captions[k]);
        }
        const Text* values[4] = {&g.limitCharacterA, &g.limitCharacterB, &g.limitCharacterC, &g.limitCharacterD};
        for (int k = 0; k < 4; ++k) QCOMPARE(ui::toQString(*values[k]), limits[k]);
        QCOMPARE(g.selectedCompanyName, name);
        QCOMPARE(g.evaluationNameBody, body);
        QCOMPARE(g.duplicateQueryText, body);
    }

    void aLongerBodyKeepsTheItemsOfThePreviousPopUpAndEmptiesTheLimits() {
        MainWindow* w = openWithSampleRows();
        popUp(w, 1);  // three characters
        menu(w)->hide();
        popUp(w, 3);  // five characters
        const frame::GlobalState& g = frame::globals();
        QCOMPARE(caption(w, 9), qs("将[星]设置为限定词3"));
        QVERIFY(shown(w, 9));
        QVERIFY(!shown(w, 10));
        for (const Text* v : {&g.limitCharacterA, &g.limitCharacterB, &g.limitCharacterC, &g.limitCharacterD})
            QVERIFY(v->empty());
        QCOMPARE(g.duplicateQueryText, gbk("华盛达信远"));
        // Choosing a limiting item now empties its box.
        w->limitBox(1)->setText(qs("甲"));
        choose(w, 7);
        QVERIFY(w->limitBox(1)->text().isEmpty());
    }

    void theLimitingItemsWriteTheirBoxes() {
        MainWindow* w = openWithSampleRows();
        w->nameLengthList()->setCurrentIndex(2);
        w->layoutLimitBoxes();
        popUp(w, 2);
        for (int k = 0; k < 4; ++k) choose(w, 7 + k);
        QCOMPARE(w->limitBox(1)->text(), qs("宏"));
        QCOMPARE(w->limitBox(2)->text(), qs("达"));
        QCOMPARE(w->limitBox(3)->text(), qs("兴"));
        QCOMPARE(w->limitBox(4)->text(), qs("业"));
        // After a three-character row the fourth item writes an empty box.
        popUp(w, 1);
        choose(w, 10);
        QVERIFY(w->limitBox(4)->text().isEmpty());
    }

    void copyPutsTheCurrentRowsNameOnTheClipboard() {
        MainWindow* w = openWithSampleRows();
        popUp(w, 0);
        choose(w, 1);
        QCOMPARE(QGuiApplication::clipboard()->text(), qs("苏州岚禾软件有限公司"));
        // Read when chosen: the row current then counts.
        popUp(w, 0);
        setCurrent(w, 1);
        choose(w, 1);
        QCOMPARE(QGuiApplication::clipboard()->text(), qs("苏州朔棠星软件有限公司"));
    }

    void evaluateFromTheMenuTakesTheBodyOutOfTheNameWithTheCurrentBoxes() {
        MainWindow* w = openWithSampleRows();
        popUp(w, 0);
        choose(w, 3);
        const frame::GlobalState& g = frame::globals();
        QCOMPARE(g.selectedCompanyName, gbk("苏州岚禾软件有限公司"));
        QCOMPARE(g.evaluationNameBody, gbk("岚禾"));
        QCOMPARE(g.evaluationPrefix, gbk("苏州"));
        QCOMPARE(g.evaluationSuffix, gbk("软件有限公司"));
        QPointer<tools::EvaluationWindow> evaluation = tools::openedEvaluationWindow();
        QVERIFY(evaluation);
        QCOMPARE(evaluation->parentWidget(), static_cast<QWidget*>(w));
        evaluation->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(evaluation.isNull());
        // The prefix box emptied since the run: the body keeps the region.
        w->prefixBox()->clear();
        popUp(w, 0);
        choose(w, 3);
        QCOMPARE(g.evaluationNameBody, gbk("苏州岚禾"));
        QCOMPARE(g.evaluationPrefix, Text());
    }

    void aDoubleClickEvaluatesTheRowsBody() {
        MainWindow* w = openWithSampleRows();
        w->prefixBox()->clear();  // the body comes from the "主体" column, not from the boxes
        setCurrent(w, 1);
        emit w->resultList()->doubleClicked(w->resultList()->currentIndex());
        const frame::GlobalState& g = frame::globals();
        QCOMPARE(g.selectedCompanyName, gbk("苏州朔棠星软件有限公司"));
        QCOMPARE(g.evaluationNameBody, gbk("朔棠星"));
        QVERIFY(tools::openedEvaluationWindow());
        // No current row: nothing opens.
        tools::openedEvaluationWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!tools::openedEvaluationWindow());
        setCurrent(w, -1);
        tools::openEvaluationFromList(*w);
        QVERIFY(!tools::openedEvaluationWindow());
        QVERIFY(g.selectedCompanyName.empty());
    }

    void theDuplicateItemOpensTheQueryWithTheBody() {
        MainWindow* w = openWithSampleRows();
        popUp(w, 1);
        QCOMPARE(caption(w, 5), qs("公司重名查询[朔棠星]"));
        choose(w, 5);
        tools::DuplicateQueryWindow* query = tools::openedDuplicateQueryWindow();
        QVERIFY(query);
        QCOMPARE(query->parentWidget(), static_cast<QWidget*>(w));
        QCOMPARE(query->queryBox()->text(), qs("朔棠星"));
        QTRY_VERIFY(query->queryBox()->hasFocus());
        QCOMPARE(frame::globals().duplicateQueryPaused, 0);  // nothing sent yet
    }

    void theFavouritesItemAddsTheBody() {
        MainWindow* w = openWithSampleRows();
        popUp(w, 0);
        choose(w, 12);
        QVERIFY(tavimere::test::waitFor([&] { return w->statusText() == qs("岚禾-加入自选列表成功"); }, 10000));
    }

    void exportWritesTheListAndOpensItInTheEditor() {
        MainWindow* w = openWithSampleRows();
        const Text names = gbk("苏州岚禾软件有限公司\r\n苏州朔棠星软件有限公司\r\n");
        frame::globals().generatedCompanyNames.publish(names);
        popUp(w, 0);
        choose(w, 14);
        const Text path = frame::globals().dataDirectory + gbk("本次生成的所有公司名.txt");
        QCOMPARE(platform::readFileBytes(path).value_or("(none)"), names);
        QCOMPARE(desktop_.size(), std::size_t(1));
        QCOMPARE(desktop_[0].kind, ui::DesktopCall::Kind::TextFile);
        QCOMPARE(desktop_[0].path, ui::toQString(path));
        // A second export (after a filter, say) replaces the file.
        frame::globals().generatedCompanyNames.publish(gbk("苏州岚禾软件有限公司\r\n"));
        choose(w, 14);
        QCOMPARE(platform::readFileBytes(path).value_or("(none)"), gbk("苏州岚禾软件有限公司\r\n"));
        QCOMPARE(desktop_.size(), std::size_t(2));
        QVERIFY(case_.messages.empty());
    }

    // The list is written; without a program to show it the user is told where it lies.
    void anExportWithoutAnEditorNamesTheFile() {
        MainWindow* w = openWithSampleRows();
        const Text names = gbk("苏州岚禾软件有限公司\r\n");
        frame::globals().generatedCompanyNames.publish(names);
        ui::setDesktopHook([this](const ui::DesktopCall& c) {
            desktop_.push_back(c);
            return false;
        });
        popUp(w, 0);
        choose(w, 14);
        const Text path = frame::globals().dataDirectory + gbk("本次生成的所有公司名.txt");
        QCOMPARE(platform::readFileBytes(path).value_or("(none)"), names);
        QCOMPARE(desktop_.size(), std::size_t(1));
        QCOMPARE(case_.messages.size(), std::size_t(1));
        QCOMPARE(ui::toQString(case_.messages[0].text), ui::noTextEditorForFileText(ui::toQString(path)));
        QVERIFY(case_.messages[0].text.find(path) != Text::npos);
    }

    void anExportThatCannotBeWrittenOpensNoEditor() {
        MainWindow* w = openWithSampleRows();
        frame::globals().dataDirectory = gbk("/nonexistent-folder-of-the-test/");
        frame::globals().generatedCompanyNames.publish(gbk("甲\r\n"));
        tools::exportGeneratedCompanyNames(*w);
        QVERIFY(desktop_.empty());
        QCOMPARE(case_.messages.size(), std::size_t(1));
        QVERIFY(case_.messages[0].text.find(gbk("本次生成的所有公司名.txt")) != Text::npos);
    }

    void aCurrentRowShowsTheHint() {
        MainWindow* w = openWithSampleRows();
        w->setStatusText(qs("别的"));
        setCurrent(w, 2);
        QCOMPARE(w->statusText(), qs("提示:在表格上点击鼠标右键有操作菜单；直接双击表格一行可以查看评分。"));
    }

    void aRightClickOnTheListPopsTheMenuUp() {
        MainWindow* w = openWithSampleRows();
        QTableView* list = w->resultList();
        setCurrent(w, 0);
        const QPoint at = list->visualRect(list->model()->index(0, 1)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list->viewport(), &event);
        QTRY_VERIFY(menu(w)->isVisible());
        QCOMPARE(caption(w, 1), qs("复制公司名[苏州岚禾软件有限公司]"));
        menu(w)->hide();
    }

    // In a window wider than its design the last column stretches to the list's right edge,
    // so a click beside the other columns lands on the row: the right click there makes that
    // row current and pops the menu up for it, the double click evaluates it.
    void theWholeLineOfARowBelongsToTheRow() {
        MainWindow* w = openWithSampleRows();
        w->resize(1280, 900);
        QTableView* list = w->resultList();
        QTRY_VERIFY(list->viewport()->width() > 1000);
        QHeaderView* header = list->horizontalHeader();
        QCOMPARE(header->sectionViewportPosition(6) + header->sectionSize(6), list->viewport()->width());
        setCurrent(w, 0);
        const int designEnd = 55 + 180 + 75 + 180 + 75 + 80 + 60;
        auto pointOnRow = [&](int r) {
            return QPoint(list->viewport()->width() - 4, list->visualRect(list->model()->index(r, 1)).center().y());
        };
        QVERIFY(pointOnRow(1).x() > designEnd + 100);

        const QPoint at = pointOnRow(1);
        QTest::mousePress(list->viewport(), Qt::RightButton, {}, at);
        QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list->viewport(), &event);
        QCOMPARE(list->currentIndex().row(), 1);
        QTRY_VERIFY(menu(w)->isVisible());
        QCOMPARE(caption(w, 1), qs("复制公司名[苏州朔棠星软件有限公司]"));
        menu(w)->hide();

        // A double click as the window system delivers it: press, release, double click, release.
        const QPoint second = pointOnRow(2);
        const QPointF global = list->viewport()->mapToGlobal(QPointF(second));
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            const bool down = type != QEvent::MouseButtonRelease;
            QMouseEvent e(type, QPointF(second), global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, {});
            QCoreApplication::sendEvent(list->viewport(), &e);
        }
        QCOMPARE(list->currentIndex().row(), 2);
        QTRY_VERIFY(tools::openedEvaluationWindow());
        QCOMPARE(frame::globals().selectedCompanyName, gbk("苏州宏达兴业软件有限公司"));
    }

    void theFilterButtonOpensTheFilterWindowAndComesBack() {
        MainWindow* w = openWithSampleRows();
        w->filterButton()->show();
        QTest::mouseClick(w->filterButton(), Qt::LeftButton);
        QVERIFY(w->filterButton()->isEnabled());
        bool found = false;
        for (QWidget* top : QApplication::topLevelWidgets())
            found = found || (qobject_cast<engine::FilterWindow*>(top) && top->isVisible());
        QVERIFY(found);
    }

    void grab() {
        MainWindow* w = openWithSampleRows();
        popUp(w, 1);
        const QString dir = QString::fromLocal8Bit(qgetenv("TMPDIR"));
        QVERIFY(menu(w)->grab().save(dir + "/result-list-menu.png"));
        menu(w)->hide();
    }
};

TAVIMERE_QTEST_MAIN(ResultListMenuTest)
#include "test_result_list_menu.moc"
