#include "tools/windows/FavouritesActions.h"

#include <QLineEdit>

#include "frame/Globals.h"
#include "frame/windows/MainWindow.h"
#include "tools/favourites/Favourites.h"
#include "tools/windows/FavouriteAdds.h"
#include "tools/windows/FavouritesWindow.h"
#include "tools/windows/NameAttributesWindow.h"
#include "ui/Gbk.h"

namespace tavimere::tools {

void addSelectedNameToFavourites(frame::MainWindow& window) {
    const Text workDirectory = prepareWorkDirectory();
    const Text path = favouritesFilePath(workDirectory, ui::fromQString(window.suffixBox()->text()),
                                         ui::fromQString(window.prefixBox()->text()));
    const Text body = frame::globals().evaluationNameBody;
    // On the window's favourites worker; the status bar says so when the add is made.
    FavouriteAdds::of(&window).add(path, body, [&window, body](const FavouriteAddition& result) {
        if (result.added) window.setStatusText(ui::toQString(body + platform::gbk("-加入自选列表成功")));
    });
}

void openNameAttributesFromMainWindow(frame::MainWindow& window) { openNameAttributesWindow(window); }

void openFavouritesFromMainWindow(frame::MainWindow& window) { openFavouritesWindow(window); }

}  // namespace tavimere::tools
