#include "frame/windows/UpdateMenu.h"

#include <QTimer>

#include "frame/Globals.h"
#include "frame/UpdateCheck.h"
#include "frame/windows/MainWindow.h"

namespace tavimere::frame {

void handleUpdateMenu(MainWindow& window) {
    const GlobalState& g = globals();
    // An updater is already at work for this program: a second one would only wait for it.
    if (window.updaterWaitTimer()->isActive()) {
        window.showInformation(updateUnderWayText(), updateQuestionTitle());
        return;
    }
    const Text latest = g.latestVersion.value();
    if (checkForUpdate(latest, g.programVersion, g.productName, g.latestVersionUrl.value(), &window, 1, 0, 1) == 1)
        window.awaitUpdater(latest);
}

}  // namespace tavimere::frame
