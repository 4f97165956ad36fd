#include "tools/windows/ResultListMenu.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <cstring>

#include "frame/Globals.h"
#include "frame/windows/MainWindow.h"
#include "tools/ResultListActions.h"
#include "tools/windows/DuplicateQueryWindow.h"
#include "tools/windows/EvaluationWindow.h"
#include "tools/windows/FavouritesActions.h"
#include "ui/Desktop.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"

namespace tavimere::tools {

using frame::MainWindow;
using platform::gbk;
using platform::Text;
using ui::qs;

namespace {

using Handler = void (*)(MainWindow&);

// The items of "隐藏菜单" in order, with their design captions ("-" a separator).
struct MenuItem {
    const char* caption;
    Handler handler;
};

const MenuItem kItems[14] = {
    {"复制公司名", &copyCompanyName},
    {"-", nullptr},
    {"测算公司名", &openEvaluationFromMenu},
    {"-", nullptr},
    {"公司重名查询", &openDuplicateQueryWindow},
    {"-", nullptr},
    {"将A设置为限定词", &applyLimitCharacterA},
    {"将B设置为限定词", &applyLimitCharacterB},
    {"将C设置为限定词", &applyLimitCharacterC},
    {"将D设置为限定词", &applyLimitCharacterD},
    {"-", nullptr},
    {"将E加入自选列表", &addSelectedNameToFavourites},
    {"-", nullptr},
    {"导出所有公司名", &exportGeneratedCompanyNames},
};
constexpr int kLimitItems[4] = {7, 8, 9, 10};

int columnOf(const char* title) {
    const auto& titles = MainWindow::resultColumnTitles();
    for (std::size_t c = 0; c < titles.size(); ++c)
        if (std::strcmp(titles[c], title) == 0) return static_cast<int>(c);
    return -1;
}

int currentRow(const MainWindow& window) {
    const QModelIndex index = window.resultList()->currentIndex();
    return index.isValid() ? index.row() : -1;
}

// A column's text of the row; the empty text for row -1.
Text cellText(const MainWindow& window, int row, const char* title) {
    const QAbstractItemModel* model = window.resultList()->model();
    if (row < 0 || !model) return {};
    return ui::fromQString(model->index(row, columnOf(title)).data(Qt::DisplayRole).toString());
}

void applyLimitCharacter(MainWindow& window, int position, const Text& character) {
    window.limitBox(position)->setText(ui::toQString(character));
}

// Fills EvaluationRequest from the form and the current row; the body by `body`.
void openEvaluation(MainWindow& window, Text (*body)(const MainWindow&, const Text& name, const Text& prefix,
                                                       const Text& suffix)) {
    frame::GlobalState& g = frame::globals();
    g.evaluationPrefix = ui::fromQString(window.prefixBox()->text());
    g.evaluationSuffix = ui::fromQString(window.suffixBox()->text());
    g.selectedCompanyName = cellText(window, currentRow(window), "公司名");
    g.evaluationNameBody = body(window, g.selectedCompanyName, g.evaluationPrefix, g.evaluationSuffix);
    if (!g.selectedCompanyName.empty())
        openEvaluationWindow(&window, g.evaluationPrefix, g.evaluationSuffix, g.evaluationNameBody);
}

}  // namespace

void installResultListActions(MainWindow& window) {
    auto* menu = new QMenu(&window);
    menu->setObjectName(qs("隐藏菜单"));
    menu->setTitle(qs("隐藏菜单"));
    for (const MenuItem& item : kItems) {
        if (!item.handler) {
            menu->addSeparator()->setObjectName(qs("-"));
            continue;
        }
        QAction* action = menu->addAction(qs(item.caption));
        action->setObjectName(qs(item.caption));
        const Handler handler = item.handler;
        QObject::connect(action, &QAction::triggered, &window, [&window, handler] { handler(window); });
    }

    QTableView* list = window.resultList();
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(list, &QWidget::customContextMenuRequested, &window, [&window] { showResultListMenu(window); });
    QObject::connect(list, &QAbstractItemView::doubleClicked, &window, [&window] { openEvaluationFromList(window); });
    if (QItemSelectionModel* selection = list->selectionModel())
        QObject::connect(selection, &QItemSelectionModel::currentRowChanged, &window,
                         [&window] { showResultListHint(window); });
}

QMenu* resultListMenu(MainWindow& window) {
    return window.findChild<QMenu*>(qs("隐藏菜单"), Qt::FindDirectChildrenOnly);
}

QAction* resultListMenuItem(MainWindow& window, int number) {
    QMenu* menu = resultListMenu(window);
    if (!menu || number < 1 || number > menu->actions().size()) return nullptr;
    return menu->actions().at(number - 1);
}

void showResultListHint(MainWindow& window) {
    if (currentRow(window) != -1)
        window.setStatusText(qs("提示:在表格上点击鼠标右键有操作菜单；直接双击表格一行可以查看评分。"));
}

void showResultListMenu(MainWindow& window) {
    frame::GlobalState& g = frame::globals();
    const int row = currentRow(window);
    const Text name = cellText(window, row, "公司名");
    if (name.empty()) return;
    resultListMenuItem(window, 1)->setText(ui::toQString(copyItemCaption(name)));
    resultListMenuItem(window, 3)->setText(ui::toQString(evaluateItemCaption(name)));
    g.selectedCompanyName = name;
    const Text body = cellText(window, row, "主体");
    g.evaluationNameBody = body;
    resultListMenuItem(window, 5)->setText(ui::toQString(duplicateItemCaption(body)));

    const LimitItems limits = limitItemsForBody(body);
    if (limits.laidOut) {
        for (int k = 0; k < 4; ++k) {
            QAction* item = resultListMenuItem(window, kLimitItems[k]);
            if (limits.visible[k]) item->setText(ui::toQString(limits.captions[k]));
            item->setVisible(limits.visible[k]);
        }
    }
    g.limitCharacterA = limits.characters[0];
    g.limitCharacterB = limits.characters[1];
    g.limitCharacterC = limits.characters[2];
    g.limitCharacterD = limits.characters[3];

    g.duplicateQueryText = body;
    resultListMenuItem(window, 12)->setText(ui::toQString(favouritesItemCaption(body)));
    resultListMenu(window)->popup(QCursor::pos() + QPoint(3, 3));
}

void copyCompanyName(MainWindow& window) {
    const Text name = cellText(window, currentRow(window), "公司名");
    QGuiApplication::clipboard()->setText(ui::toQString(name));
}

void openEvaluationFromList(MainWindow& window) {
    openEvaluation(window, [](const MainWindow& w, const Text&, const Text&, const Text&) {
        return cellText(w, currentRow(w), "主体");
    });
}

void openEvaluationFromMenu(MainWindow& window) {
    openEvaluation(window, [](const MainWindow&, const Text& name, const Text& prefix, const Text& suffix) {
        return bodyWithoutAffixes(name, prefix, suffix);
    });
}

void openDuplicateQueryWindow(MainWindow& window) { openDuplicateQueryWindow(static_cast<QWidget*>(&window)); }

void applyLimitCharacterA(MainWindow& window) { applyLimitCharacter(window, 1, frame::globals().limitCharacterA); }
void applyLimitCharacterB(MainWindow& window) { applyLimitCharacter(window, 2, frame::globals().limitCharacterB); }
void applyLimitCharacterC(MainWindow& window) { applyLimitCharacter(window, 3, frame::globals().limitCharacterC); }
void applyLimitCharacterD(MainWindow& window) { applyLimitCharacter(window, 4, frame::globals().limitCharacterD); }

void exportGeneratedCompanyNames(MainWindow& window) {
    const frame::GlobalState& g = frame::globals();
    const Text path = writeGeneratedNamesExport(g.dataDirectory, g.generatedCompanyNames.value());
    if (path.empty()) {
        // Opening the editor on a file that was not written would show an old list, or none,
        // as if it were this one.
        ui::showNotice(&window, gbk("无法写入文件：") + generatedNamesExportPath(g.dataDirectory), gbk("提示"));
        return;
    }
    ui::openFileInTextEditorOrTell(&window, ui::toQString(path));
}

}  // namespace tavimere::tools
