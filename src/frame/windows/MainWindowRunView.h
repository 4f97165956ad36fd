#pragma once
// MainWindow as the generators see it: the run view of the generate command and of every run
// that fills the result list (src/engine/generation/RunView.h), on the window's bridge.
//
// Calls from a worker are queued to the window thread in the order they were made; the two
// that answer something (the form, the Yes/No questions) wait for the window thread and give
// up with an empty form / No when the worker is asked to stop meanwhile, so closing the window
// during a run never waits for a worker that waits for the window. Calls made on the window
// thread act at once. The view also owns the result list's model.
//
// The bar position, the caption of "按钮1" and the status text that a worker sets are held
// until the run's next batch (showLatestDisplay, about every 40 ms) or the next call of any
// other kind, whichever comes first; then only the latest of each goes to the window, and a
// value the window already shows is not sent again. So the bar repaints at most once per
// batch however fast the run goes, and the final values always arrive in their place.
//
// Lifetime: a child of MainWindow. MainWindow's closing steps stop the generator thread; the
// destructor stops it and the filter's rebuild too, so no worker outlives the view it writes to.
#include <QObject>
#include <QPointer>
#include <functional>
#include <mutex>
#include <optional>

#include "engine/generation/RunView.h"

namespace tavimere::ui {
class ResultListModel;
}

namespace tavimere::frame {

class MainWindow;

class MainWindowRunView : public QObject, public engine::GenerateCommandView {
    Q_OBJECT
public:
    // Puts the result model on the window's list and handles "按钮1" clicks (startGeneration).
    explicit MainWindowRunView(MainWindow* window);
    ~MainWindowRunView() override;

    // The run view of a main window, or nullptr.
    static MainWindowRunView* of(const QObject* window);

    ui::ResultListModel* model() const { return model_; }

    // Combination mode: opens CombinationWindow modally and answers whether its confirm button
    // started a run. Until one is set, the generate command stops after its checks.
    using CombinationWindowOpener = std::function<bool()>;
    void setCombinationWindowOpener(CombinationWindowOpener opener) { opener_ = std::move(opener); }

    // RunView.
    engine::RunForm readForm() override;
    void writeLimitingText(int position, const platform::Text& text) override;
    void writePrefix(const platform::Text& text) override;
    void writeSuffix(const platform::Text& text) override;
    bool ask(const platform::Text& question) override;
    void focusFirstLimitingBox() override;
    void setButtonVisible(engine::RunButton button, bool visible) override;
    void setButtonEnabled(engine::RunButton button, bool enabled) override;
    void setGenerateCaption(const platform::Text& caption) override;
    void setProgressVisible(bool visible) override;
    void setProgress(int position) override;
    void clearRows() override;
    void appendRows(engine::PackedRows rows) override;
    void setListEnabled(bool enabled) override;
    void setStatusText(const platform::Text& text) override;
    void showLatestDisplay() override;

    // GenerateCommandView (window thread).
    engine::CommandForm readCommandForm() override;
    void notice(const platform::Text& text, const platform::Text& title) override;
    void focusBossSurname() override;
    void hideListPicture() override;
    bool hasCombinationWindow() const override { return static_cast<bool>(opener_); }
    bool runCombinationWindow() override { return opener_ ? opener_() : false; }

private:
    // Runs `work` on the window thread: at once there, queued from a worker; dropped when the
    // window has gone.
    void onWindow(std::function<void(MainWindow&)> work);

    // The display values a worker has set and not yet sent, and the last ones sent in this
    // run (cleared when a run deletes the rows, as every run does before it shows progress).
    struct Display {
        std::optional<int> progress;
        std::optional<platform::Text> caption;
        std::optional<platform::Text> status;
    };
    template <typename T>
    void hold(std::optional<T> Display::*field, const T& value);

    std::mutex displayMutex_;
    Display pending_;
    Display sent_;

    QPointer<MainWindow> window_;
    ui::ResultListModel* model_ = nullptr;
    CombinationWindowOpener opener_;
};

}  // namespace tavimere::frame
