#pragma once
// The main window's chrome: the menu bar and the toolbar "工具条1", both built from one table
// of rows (kMenuRows in MainWindowMenus.cpp), the usage help and the commands the chrome owns.
//
// A row is a top menu, an item, a separator or a toolbar button; each names its parent by
// caption and carries its command as a plain function. A row without a command does nothing
// when chosen, like a caption without a command. Wiring a window to its menu item or toolbar
// button is filling in the command of its row, nothing else.
#include <cstddef>
#include <span>
#include <string>

#include "platform/text/Text.h"

class QAction;
class QMenuBar;
class QToolBar;
class QWidget;

namespace tavimere::frame {

class MainWindow;
struct MenuRow;

// A command takes the window and, when it needs it, the row (for the row's argument).
using MenuHandler = void (*)(MainWindow&, const MenuRow&);
using PlainMenuHandler = void (*)(MainWindow&);

// Either kind of command, or none.
class MenuCommand {
public:
    constexpr MenuCommand() = default;
    constexpr MenuCommand(std::nullptr_t) {}
    constexpr MenuCommand(MenuHandler handler) : withRow_(handler) {}
    constexpr MenuCommand(PlainMenuHandler handler) : plain_(handler) {}
    constexpr explicit operator bool() const { return withRow_ || plain_; }
    void operator()(MainWindow& window, const MenuRow& row) const;

private:
    MenuHandler withRow_ = nullptr;
    PlainMenuHandler plain_ = nullptr;
};

enum class MenuRowKind {
    Menu,       // a top menu (parent nullptr) or a submenu
    Item,       // a menu item
    Separator,  // in a menu or in the toolbar
    Button,     // a toolbar button (parent kMainToolbar)
};

struct MenuRow {
    MenuRowKind kind;
    // UTF-8 as shown; "&" marks the keyboard mnemonic. Empty for separators.
    const char* caption;
    // Caption of the menu the row belongs to, kMainToolbar for the toolbar, nullptr for a top
    // menu.
    const char* parent;
    MenuCommand command;
    // A text the command needs (UTF-8), e.g. the page argument of a site page: title, ".htm|"
    // and file name. nullptr when none.
    const char* argument = nullptr;
    // Toolbar buttons: the name of the button's picture among the embedded files.
    const char* picture = nullptr;

    // The argument as GBK text (empty when none).
    platform::Text argumentText() const;
};

inline constexpr const char* kMainToolbar = "工具条1";

// Every row, menus in menu-bar order and then the toolbar's buttons left to right.
std::span<const MenuRow> mainWindowMenuRows();
// The row of that caption under that parent (captions as in the table), or nullptr.
const MenuRow* findMenuRow(const char* parent, const char* caption);

// Builds the menu bar of the window from the table. Every action carries its row's caption
// as text and as objectName.
void buildMainWindowMenuBar(MainWindow& window, QMenuBar* bar);
// Builds "工具条1" from the table, as a child of `parent`.
QToolBar* buildMainToolbar(MainWindow& window, QWidget* parent);

// Runs the row's command (nothing for a row without one).
void runMenuRow(MainWindow& window, const MenuRow& row);
// A toolbar button was clicked: reads the caption of the button at index (0 the first
// button, separators not counted) and runs the command of that caption. A caption without a
// command does nothing; an index without a button does nothing.
void handleMainToolbarButton(MainWindow& window, int index);

// --- the commands of the chrome ------------------------------------------------------------

// "使用帮助": the usage help message (returns when it is closed).
void showUsageHelp(MainWindow& window);
// The message's text, GBK, every line ended by CR LF.
platform::Text usageHelpText();
// "起名建议": the five-element window, not modal, owned by the main window; an open one is
// brought forward.
void openFiveElementAdvice(MainWindow& window);
// "退出" of the menu and of the toolbar: the window closes (the closing steps run first).
void quitFromMenu(MainWindow& window);
// "计算器" and "记事本": the first well-known calculator or plain-text editor found on PATH,
// started detached. None found: nothing happens.
void openCalculator(MainWindow& window);
void openNotepad(MainWindow& window);

}  // namespace tavimere::frame
