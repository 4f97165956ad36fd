#pragma once
// The main window's menu items and toolbar buttons that open the name tools' query windows.
namespace tavimere::frame {
class MainWindow;
struct MenuRow;
}  // namespace tavimere::frame

namespace tavimere::tools {

// "五行属性查询", "简体笔画查询", "康熙笔画查询", "拼音查询": the row's argument is the page
// ("0".."3"); requestedQueryTab := that page, then the character query window opens.
void openCharacterQueryFromMenu(frame::MainWindow& window, const frame::MenuRow& row);

// Toolbar "重名查询": duplicateQueryText := empty, then the duplicate query window opens (an
// open one is brought forward as it stands).
void openDuplicateQueryFromToolbar(frame::MainWindow& window);

}  // namespace tavimere::tools
