#pragma once
// "设置筛选条件": narrows the bodies of the result list by one page of conditions and hands the
// kept bodies to the rebuild of the list. Opened by "按钮2" of MainWindow, not modal.
#include <QWidget>
#include <array>
#include <functional>

#include "engine/filter/NameFilter.h"
#include "platform/text/Text.h"

class QTabWidget;
class QProgressBar;
class QPushButton;

namespace tavimere::engine {

// What MainWindow holds when the window opens: the current item of "组合框1" and the texts of
// the limiting boxes "编辑框A1".."编辑框A4".
struct FilterWindowRequest {
    int nameLengthIndex = 0;
    std::array<Text, 4> limits{};
};

// What the window needs of MainWindow beyond the request.
struct FilterWindowHooks {
    // Starts the rebuild of the result list from filteredNameBodies (a worker).
    std::function<void()> startRebuild;
    // True while a run writes the result list ("按钮1" disabled, or a generator or rebuild
    // thread still going): a confirmation then is refused, so that the filter never reads a
    // list that a run is still writing and never starts a second writer of the list.
    std::function<bool()> runUnderWay;
};

// The notice of a confirmation refused during a run.
platform::Text filterDuringRunNotice();

class FilterWindow : public QWidget {
    Q_OBJECT
public:
    FilterWindow(QWidget* owner, const FilterWindowRequest& request, FilterWindowHooks hooks);

    // The controls as the user left them.
    FilterWindowState readState() const;

    // Handlers.
    void prepareFilterWindow(const FilterWindowRequest& request);
    void enableElementChoices(QObject* box);
    void enableStrokeRange(QObject* box);
    void showPinyinInput(QObject* box);
    void applyNameFilter();
    void closeFilterWindow();

    // The outer size of the window as designed; the client area is what the window frame
    // leaves of it.
    static constexpr int kDesignWidth = 453;
    static constexpr int kDesignHeight = 308;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void placePageControls();
    template <typename T>
    T* control(const char* name) const;

    QTabWidget* tabs_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* confirm_ = nullptr;
    FilterWindowHooks hooks_;
    bool placed_ = false;
};

// Opens the window for MainWindow (`owner`), or brings the open one to the front without
// preparing it again. Answers the window.
FilterWindow* openFilterWindow(QWidget* owner, const FilterWindowRequest& request, FilterWindowHooks hooks);

}  // namespace tavimere::engine
