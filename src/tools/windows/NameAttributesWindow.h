#pragma once
// "查看各名字属性": the names of the current result with their attributes, 25 names to a page,
// on tab 0; the favourites of the form's suffix and region on tab 1, with print preview,
// "清空" and "导出".
//
// A page is built on a worker, one build at a time: "上一页" and "下一页" are disabled while it
// runs, and a page asked for meanwhile (a jump in "组合框1") is remembered, the latest request
// replacing an earlier one; when the running build ends its page is dropped unseen and the
// remembered page is built next, so the page shown is always the one last asked for and
// "namelist.htm" never has two writers. Closing the window waits for a running build to end.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "platform/text/Text.h"
#include "tools/namepages/NamePages.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;

namespace tavimere::frame {
class MainWindow;
}
namespace tavimere::ui {
class BrowserView;
}

namespace tavimere::tools {

class FavouritesPanel;

class NameAttributesWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 588;
    static constexpr int kDesignHeight = 421;

    // Creates the controls and runs the created handler: the work directory and the
    // favourites file from the owner's form, the link-target files, then the build of page 1.
    // Anchoring and maximising follow when the window is first shown.
    explicit NameAttributesWindow(frame::MainWindow& owner);
    ~NameAttributesWindow() override;

    QTabWidget* tabs() const { return tabs_; }                 // "选择夹1"
    ui::BrowserView* namePageView() const { return names_; }    // "超文本浏览框1"
    ui::BrowserView* favouritesView() const { return favourites_; }  // "超文本浏览框2"
    QPushButton* previousButton() const;  // "按钮3" "上一页"
    QPushButton* nextButton() const;      // "按钮4" "下一页"
    QComboBox* pageList() const;          // "组合框1"
    QFrame* noticeFrame() const;          // "外形框1"
    QLabel* noticeLabel() const;          // "透明标签5"
    QTimer* noticeTimer() const { return noticeTimer_; }  // "时钟2"
    FavouritesPanel* favouritesPanel() const { return panel_; }

    // The commands.
    void showPreviousNamePage();
    void showNextNamePage();
    void jumpToNamePage();
    void switchNameAttributesTab();
    bool handleNamePageLink(const QByteArray& encodedUrl);
    void hideFavouritesNotice();
    void previewFavouritesPrint();

    // True from the start of a page build until its page is shown.
    bool namePageBuildRunning() const { return buildRunning_; }

signals:
    // A page build's page is in the browser's hands (its caption and buttons set).
    void namePageShown(int page);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void handleNameAttributesWindowCreated(frame::MainWindow& owner);
    void anchorAndMaximise();
    void startNamePageBuild(int page);
    void showNamePage(int page, const NameListPage& built);

    QTabWidget* tabs_ = nullptr;
    ui::BrowserView* names_ = nullptr;
    ui::BrowserView* favourites_ = nullptr;
    QTimer* noticeTimer_ = nullptr;
    FavouritesPanel* panel_ = nullptr;
    Text workDirectory_;
    bool anchored_ = false;
    bool buildRunning_ = false;
    bool focusNextAfterBuild_ = false;
    std::optional<int> pendingPage_;
    std::int32_t buildThread_ = 0;
};

// "按钮3" "查看各名称属性" of the main window: opens the window, not modal, owned by the main
// window; an open one only comes forward (nothing in it is rebuilt).
NameAttributesWindow* openNameAttributesWindow(frame::MainWindow& owner);
// The open window, or nullptr.
NameAttributesWindow* openedNameAttributesWindow();

}  // namespace tavimere::tools
