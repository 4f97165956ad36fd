#pragma once
// The favourites commands that other windows call: the result list's pop-up item
// "将E加入自选列表", and the openers of the name-list window ("按钮3" "查看各名称属性") and of
// the favourites window (the menu item "自选列表").
namespace tavimere::frame {
class MainWindow;
}

namespace tavimere::tools {

// Adds evaluationNameBody (the body of the row last right-clicked) to the favourites file of
// the suffix and region the form shows now, on the main window's favourites worker
// (FavouriteAdds). When it was added, part 1 of the status bar then says
// body + "-加入自选列表成功"; a name already in the list changes nothing.
void addSelectedNameToFavourites(frame::MainWindow& window);

// "按钮3" "查看各名称属性": the name-list window of the last run's names.
void openNameAttributesFromMainWindow(frame::MainWindow& window);
// The menu item "自选列表": the favourites window of the form's suffix and region.
void openFavouritesFromMainWindow(frame::MainWindow& window);

}  // namespace tavimere::tools
