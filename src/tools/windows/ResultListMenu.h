#pragma once
// The result list "超级列表框1" of MainWindow: the hint when a row becomes current, the double
// click that evaluates the row's name, and the pop-up menu "隐藏菜单" whose fourteen items are
// captioned from the right-clicked row and act on it. Every handler runs on the window thread.
class QAction;
class QMenu;

namespace tavimere::frame {
class MainWindow;
}

namespace tavimere::tools {

// Builds "隐藏菜单" and connects the list's current-row change, right click and double click.
// Called once by MainWindow after the list has its model.
void installResultListActions(frame::MainWindow& window);

// The pop-up menu (a child of the window, objectName "隐藏菜单").
QMenu* resultListMenu(frame::MainWindow& window);
// Its item number 1 to 14 (separators counted), or nullptr.
QAction* resultListMenuItem(frame::MainWindow& window, int number);

// Handlers.
void showResultListHint(frame::MainWindow& window);
// Captions and values from the current row, then the menu at the cursor + (3, 3). A list
// without a current row, or a row without a name, shows nothing and changes nothing.
void showResultListMenu(frame::MainWindow& window);
void copyCompanyName(frame::MainWindow& window);
void openEvaluationFromList(frame::MainWindow& window);
void openEvaluationFromMenu(frame::MainWindow& window);
void openDuplicateQueryWindow(frame::MainWindow& window);
void applyLimitCharacterA(frame::MainWindow& window);
void applyLimitCharacterB(frame::MainWindow& window);
void applyLimitCharacterC(frame::MainWindow& window);
void applyLimitCharacterD(frame::MainWindow& window);
void exportGeneratedCompanyNames(frame::MainWindow& window);

}  // namespace tavimere::tools
