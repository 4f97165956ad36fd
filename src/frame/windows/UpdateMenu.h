#pragma once
// "软件升级": the update check by hand.
namespace tavimere::frame {

class MainWindow;

// checkForUpdate with the versions the start-up thread stored (the information is not
// downloaded again), by hand; when the updater has been started the window waits for its
// verdict (MainWindow::awaitUpdater).
void handleUpdateMenu(MainWindow& window);

}  // namespace tavimere::frame
