#pragma once
// "组合模式 (将您自行输入的字进行组合产生名字)": the user types or pastes the characters that
// combination mode combines. Opened modally over MainWindow by the generate command.
#include <QDialog>
#include <functional>

class QPlainTextEdit;

namespace tavimere::engine {

class CombinationWindow : public QDialog {
    Q_OBJECT
public:
    // `startRun` starts the combination run on its worker (the handle goes to
    // generatorThreadHandle); called when "确定(&O)" accepts the characters.
    CombinationWindow(QWidget* owner, std::function<void()> startRun);

    // Handlers.
    void restoreCombinationCharacters();
    void confirmCombinationCharacters();
    void closeCombinationWindow();

    // True once "确定(&O)" has started a run (the generate command leaves "按钮1" to it then).
    bool runStarted() const { return runStarted_; }

    static constexpr int kDesignWidth = 565;
    static constexpr int kDesignHeight = 315;

private:
    QPlainTextEdit* input_ = nullptr;
    std::function<void()> startRun_;
    bool runStarted_ = false;
};

// Opens the window modally and waits until it closes; answers whether a run was started.
bool runCombinationWindow(QWidget* owner, std::function<void()> startRun);

}  // namespace tavimere::engine
