#include "frame/windows/UpdateMenu.h"

#include "frame/Globals.h"
#include "frame/UpdateCheck.h"
#include "frame/windows/MainWindow.h"

namespace tavimere::frame {

void handleUpdateMenu(MainWindow& window) {
    const GlobalState& g = globals();
    if (checkForUpdate(g.latestVersion.value(), g.programVersion, g.productName, g.latestVersionUrl.value(), &window,
                       1, 0, 1) == 1)
        window.hideAndEndSoon();
}

}  // namespace tavimere::frame
