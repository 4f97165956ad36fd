#include "tools/windows/NameToolCommands.h"

#include "frame/windows/MainWindow.h"
#include "frame/windows/MainWindowMenus.h"
#include "tools/windows/CharacterQueryWindow.h"

namespace tavimere::tools {

void openCharacterQueryFromMenu(frame::MainWindow& window, const frame::MenuRow& row) {
    openCharacterQueryWindow(&window, platform::readCount(row.argumentText()));
}

}  // namespace tavimere::tools
