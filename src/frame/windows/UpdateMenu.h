#pragma once
// "软件升级": the update check by hand.
namespace tavimere::frame {

class MainWindow;

// checkForUpdate with the versions the start-up thread stored (the information is not
// downloaded again), by hand; when the updater has been started the window hides and the
// program ends one second later.
void handleUpdateMenu(MainWindow& window);

}  // namespace tavimere::frame
