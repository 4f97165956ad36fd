#pragma once
// "自选列表": the favourites of the form's suffix and region in a browser, with the remove
// links, "清空" and "导出". Opened from the main window's menu item "自选列表".
#include <QPointer>
#include <QWidget>

class QPushButton;

namespace tavimere::frame {
class MainWindow;
}
namespace tavimere::ui {
class BrowserView;
}

namespace tavimere::tools {

class FavouritesPanel;

class FavouritesWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 588;
    static constexpr int kDesignHeight = 401;

    // Creates the controls and runs the created handler (the work directory, the file from
    // the owner's form, the link-target files, the page); anchoring and maximising follow at
    // the first show.
    explicit FavouritesWindow(frame::MainWindow& owner);

    ui::BrowserView* favouritesView() const { return view_; }  // "超文本浏览框2"
    FavouritesPanel* favouritesPanel() const { return panel_; }
    QPushButton* button(const char* name) const;  // "按钮1", "按钮2", "按钮5"

protected:
    void showEvent(QShowEvent* event) override;

private:
    void handleFavouritesWindowCreated(frame::MainWindow& owner);

    ui::BrowserView* view_ = nullptr;
    FavouritesPanel* panel_ = nullptr;
    bool anchored_ = false;
};

// Opens the window, not modal, owned by the main window; an open one only comes forward.
FavouritesWindow* openFavouritesWindow(frame::MainWindow& owner);
FavouritesWindow* openedFavouritesWindow();

}  // namespace tavimere::tools
