#pragma once
// The rebuild of the result list from the bodies the filter kept: one row per body, numbered
// from 1, built with the prefix and suffix the form holds now. A run of the run frame without
// cleaning, question, random numbers or duplicate test; "按钮4", the list's enabled state and
// the status bar stay as they are.
#include <cstdint>
#include <vector>

#include "engine/generation/RunFrame.h"
#include "engine/generation/RunView.h"

namespace tavimere::engine {

class RebuildSource : public BodySource {
public:
    explicit RebuildSource(Text bodies) : bodies_(std::move(bodies)) {}
    RunSize prepare(RunContext& run) override;
    std::string_view body(std::int32_t step, RunContext& run, Text& buffer) override;

private:
    Text bodies_;
    std::vector<std::string_view> items_;  // views into bodies_
};
RunPlan rebuildPlan();

// Rebuilds "超级列表框1" and the two name lists from a copy of `filteredNameBodies`.
void rebuildResultList(RunView& view);
// The same from the given copy.
void rebuildResultList(RunView& view, Text bodies);
// The thread routine; the parameter is not read.
void runResultListRebuildThread(RunView& view, Text bodies, std::int32_t parameter);

// Starts runResultListRebuildThread on a worker with a copy of `filteredNameBodies` taken on
// the calling thread (the window thread, the only writer of that value). The handle is kept
// here, not in generatorThreadHandle, so that the window can stop the rebuild before it lets
// the view go.
void startResultListRebuild(RunView& view);
// Stops a rebuild under way and waits for it (nothing when none runs).
void stopResultListRebuild();
bool resultListRebuildRunning();

}  // namespace tavimere::engine
