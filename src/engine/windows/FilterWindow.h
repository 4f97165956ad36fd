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

class FilterWindow : public QWidget {
    Q_OBJECT
public:
    // `startRebuild` starts the rebuild of the result list from filteredNameBodies (a worker).
    FilterWindow(QWidget* owner, const FilterWindowRequest& request, std::function<void()> startRebuild);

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
    std::function<void()> startRebuild_;
    bool placed_ = false;
};

}  // namespace tavimere::engine
