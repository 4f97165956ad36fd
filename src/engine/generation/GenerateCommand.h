#pragma once
// The generate command: "按钮1" ("立即起名") of MainWindow.
#include "engine/generation/RunView.h"

namespace tavimere::engine {

// The click handler of "按钮1", on the window thread:
//  1. a boss name box empty: asks "公司老板姓名未设置完整,是否继续？"; No puts the focus on the
//     surname box and ends;
//  2. no generation data (`twoCharNamePool` empty): the "提示 ErrorCode=1" notice, end;
//  3. empties `poolCharacterCache`, hides the picture over the list, deletes the rows;
//  4. starts the run of the selected mode on a worker (handle in `generatorThreadHandle`), or
//     for combination mode refuses "四字" and otherwise opens CombinationWindow through the
//     view (GenerateCommandView::runCombinationWindow).
// The view must outlive the worker: the window stops the run (frame::stopThread on
// `generatorThreadHandle`) before it lets the view go. A press while the previous run or the
// filter's rebuild is still under way is ignored ("按钮1" is disabled then; this only closes
// the gap before the worker's first step has reached the window).
void startGeneration(GenerateCommandView& view);

// Texts of the command.
Text incompleteBossNameQuestion();
Text missingDataNotice();
Text missingDataTitle();
Text combinationLengthNotice();

}  // namespace tavimere::engine
