#include "tools/windows/NameToolCommands.h"

#include "frame/windows/MainWindow.h"
#include "frame/windows/MainWindowMenus.h"
#include "frame/Globals.h"
#include "tools/windows/CharacterQueryWindow.h"
#include "tools/windows/DuplicateQueryWindow.h"

namespace tavimere::tools {

void openCharacterQueryFromMenu(frame::MainWindow& window, const frame::MenuRow& row) {
    openCharacterQueryWindow(&window, platform::readCount(row.argumentText()));
}

void openDuplicateQueryFromToolbar(frame::MainWindow& window) {
    frame::globals().duplicateQueryText.clear();
    openDuplicateQueryWindow(&window);
}

}  // namespace tavimere::tools
