#include "engine/filter/ResultListRebuild.h"

#include <atomic>

#include "frame/Globals.h"
#include "frame/Threads.h"

namespace tavimere::engine {

namespace {
std::atomic<std::int32_t> rebuildHandle{0};
}

RunSize RebuildSource::prepare(RunContext&) {
    items_.clear();
    platform::walkPieces(bodies_, "\r\n", [this](std::string_view item) {
        items_.push_back(item);
        return true;
    });
    RunSize size;
    size.steps = static_cast<std::int32_t>(items_.size());
    return size;
}

std::string_view RebuildSource::body(std::int32_t step, RunContext&, Text&) {
    return items_[static_cast<std::size_t>(step - 1)];
}

RunPlan rebuildPlan() {
    RunPlan plan;
    plan.hidesHelpButton = false;
    plan.cleaning = RunPlan::Cleaning::None;
    plan.seedsRandom = false;
    plan.disablesList = false;
    plan.testsDuplicates = false;
    plan.progress = RunPlan::Progress::PerStep;
    plan.bodiesList = RunPlan::BodiesList::PerRow;
    plan.writesClosingHint = false;
    return plan;
}

void rebuildResultList(RunView& view) { rebuildResultList(view, frame::globals().filteredNameBodies); }

void rebuildResultList(RunView& view, Text bodies) {
    RebuildSource source(std::move(bodies));
    executeRun(view, rebuildPlan(), source);
}

void runResultListRebuildThread(RunView& view, Text bodies, std::int32_t) {
    rebuildResultList(view, std::move(bodies));
}

void startResultListRebuild(RunView& view) {
    RunView* v = &view;
    std::int32_t handle = 0;
    frame::startThread(
        [v, bodies = frame::globals().filteredNameBodies](std::int32_t p) {
            runResultListRebuildThread(*v, bodies, p);
        },
        0, true, handle);
    rebuildHandle.store(handle);
}

void stopResultListRebuild() { frame::stopThread(rebuildHandle.exchange(0)); }

bool resultListRebuildRunning() { return frame::threadRunning(rebuildHandle.load()); }

}  // namespace tavimere::engine
