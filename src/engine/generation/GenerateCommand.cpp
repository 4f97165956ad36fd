/*
 * Checks whether a generation run may start, clears what the previous one left, and launches the
 * mode selected in the form. The two smart modes run on a worker thread whose handle is kept in
 * the global state, where the next call looks for a run still under way. Combination mode goes
 * through the view's own window instead.
 */
#include "engine/generation/GenerateCommand.h"

#include "engine/filter/ResultListRebuild.h"
#include "engine/generation/SmartModeOne.h"
#include "engine/generation/SmartModeTwo.h"
#include "frame/Globals.h"
#include "frame/Threads.h"

namespace tavimere::engine {

using platform::gbk;

Text incompleteBossNameQuestion() { return gbk("公司老板姓名未设置完整,是否继续？"); }
Text missingDataNotice() {
    return gbk("初始化网络数据失败,请检查您的网络是否通畅,或稍后重打开软件再试一下!");
}
Text missingDataTitle() { return gbk("提示 ErrorCode=1"); }
Text combinationLengthNotice() {
    return gbk("组合模式只支持二字名和三字名！请在<字词限定>选项里修改设置！");
}

void startGeneration(GenerateCommandView& view) {
    auto& g = frame::globals();
    // One writer of the result list at a time: a run or the filter's rebuild.
    if (frame::threadRunning(g.generatorThreadHandle) || resultListRebuildRunning()) return;

    const CommandForm form = view.readCommandForm();
    if (form.bossSurname.empty() || form.bossGivenName.empty()) {
        if (!view.ask(incompleteBossNameQuestion())) {
            view.focusBossSurname();
            return;
        }
    }
    // Tested before anything is cleared, so a refusal here leaves the present rows in place.
    if (g.twoCharNamePool.empty()) {
        view.notice(missingDataNotice(), missingDataTitle());
        return;
    }

    g.poolCharacterCache.clear();
    view.hideListPicture();
    view.clearRows();

    // The worker's lambda copies this pointer, since it can still be running after this function
    // has returned.
    RunView* runView = &view;
    switch (form.mode) {
        case GenerationMode::SmartOne:
            frame::startThread([runView](std::int32_t p) { runSmartMode1Thread(*runView, p); }, 0,
                               true, g.generatorThreadHandle);
            return;
        case GenerationMode::SmartTwo:
            frame::startThread([runView](std::int32_t p) { runSmartMode2Thread(*runView, p); }, 0,
                               true, g.generatorThreadHandle);
            return;
        case GenerationMode::Combination: {
            // The body length is the index plus 2, so index 2 means four characters.
            if (form.nameLengthIndex == 2) {
                view.notice(combinationLengthNotice(), gbk("提示"));
                return;
            }
            // The combination window comes with its own module; without it nothing more
            // happens here.
            if (!view.hasCombinationWindow()) return;
            view.setButtonEnabled(RunButton::Generate, false);
            view.setButtonEnabled(RunButton::Help, false);
            const bool started = view.runCombinationWindow();
            view.setButtonEnabled(RunButton::Help, true);
            // After a successful start the button stays disabled; executeRun enables it again when
            // a run reaches its end.
            if (!started) view.setButtonEnabled(RunButton::Generate, true);
            return;
        }
    }
}

}  // namespace tavimere::engine
