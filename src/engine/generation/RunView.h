#pragma once
// What a run of the generators (and of the result filter's rebuild) needs of the main window.
//
// The run frame (RunFrame.h) runs on a worker thread and talks to the window only through
// this interface. The window implements it on the window thread through its bridge:
//  - the calls that answer something (readForm, ask) block until the window thread answered;
//    when the worker is asked to stop meanwhile they give up with an empty form / No, so a
//    window that stops its run while closing never waits for its own worker;
//  - every other call is a queued update, applied in the order the worker made it; the bar
//    position, the caption and the status text may be held until showLatestDisplay.
// Tests use a recording implementation.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/generation/NameRow.h"
#include "engine/generation/PackedRows.h"
#include "platform/text/Text.h"

namespace tavimere::engine {

using platform::Text;

// The buttons of MainWindow that a run shows, hides, enables or captions.
enum class RunButton {
    Generate,    // "按钮1" ("立即起名"), its caption shows the percentage during a run
    Filter,      // "按钮2" ("从结果里筛选")
    Attributes,  // "按钮3" ("查看各名称属性")
    Help,        // "按钮4" ("使用帮助")
};

// The input form as a run reads it.
struct RunForm {
    Text prefix;                  // "编辑框1", region prefix
    Text suffix;                  // "编辑框2", industry suffix
    std::array<Text, 4> limits;   // "编辑框A1" .. "编辑框A4", limiting characters by position
    int nameLengthIndex = 0;      // current item of "组合框1": 0 "二字", 1 "三字", 2 "四字"
};

class RunView {
public:
    virtual ~RunView() = default;

    // Form (window thread, blocking).
    virtual RunForm readForm() = 0;
    // Writes back cleaned texts: limiting box 1..4, the prefix box, the suffix box.
    virtual void writeLimitingText(int position, const Text& text) = 0;
    virtual void writePrefix(const Text& text) = 0;
    virtual void writeSuffix(const Text& text) = 0;

    // A question titled "询问" with Yes and No and the question icon (blocking); true for Yes.
    virtual bool ask(const Text& question) = 0;
    // The input focus goes to "编辑框A1".
    virtual void focusFirstLimitingBox() = 0;

    virtual void setButtonVisible(RunButton button, bool visible) = 0;
    virtual void setButtonEnabled(RunButton button, bool enabled) = 0;
    // Caption of "按钮1".
    virtual void setGenerateCaption(const Text& caption) = 0;

    // "进度条4", positions 0 to 100.
    virtual void setProgressVisible(bool visible) = 0;
    virtual void setProgress(int position) = 0;

    // "超级列表框1".
    virtual void clearRows() = 0;
    // Rows are handed over in batches, in row order, in the list's packed form.
    virtual void appendRows(PackedRows rows) = 0;
    virtual void setListEnabled(bool enabled) = 0;

    // Part 1 of the status bar "状态条1" (the part with the mode hints).
    virtual void setStatusText(const Text& text) = 0;

    // The bar position, the caption of "按钮1" and the status text are due on screen. The frame
    // calls this with every batch (about every 40 ms, rows or not) and when a run ends or stops;
    // a view may hold back those three values until then and show only the latest of each (the
    // window does, so that a fast run does not spend the window thread on repainting values
    // nobody can read). Every other call keeps its place in the order.
    virtual void showLatestDisplay() {}
};

// The selected generation mode (the radio buttons of MainWindow).
enum class GenerationMode {
    SmartOne,     // "单选框1" ("智能模式1")
    Combination,  // "单选框2" ("组合模式")
    SmartTwo,     // "单选框3" ("智能模式2")
};

// What the generate command reads before a run starts.
struct CommandForm {
    Text bossSurname;    // "编辑框N1"
    Text bossGivenName;  // "编辑框N2"
    GenerationMode mode = GenerationMode::SmartOne;
    int nameLengthIndex = 0;  // "组合框1"
};

// The window side of the generate command. startGeneration runs on the window thread, so these
// calls act at once; the RunView part is the view handed to the run's worker.
class GenerateCommandView : public RunView {
public:
    virtual CommandForm readCommandForm() = 0;
    // A notice with the information icon and the given title.
    virtual void notice(const Text& text, const Text& title) = 0;
    // The input focus goes to "编辑框N1".
    virtual void focusBossSurname() = 0;
    // Hides the picture "图片框3" that lies over the empty result list.
    virtual void hideListPicture() = 0;

    // Combination mode: runCombinationWindow opens CombinationWindow modally with MainWindow as
    // owner and answers whether its confirm button started a combination run. A view that has
    // no such window (hasCombinationWindow() false) makes the command stop after its checks.
    virtual bool hasCombinationWindow() const { return false; }
    virtual bool runCombinationWindow() { return false; }
};

}  // namespace tavimere::engine
