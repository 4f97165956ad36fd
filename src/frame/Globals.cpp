#include "frame/Globals.h"

#include <memory>

namespace tavimere::frame {

namespace {
std::unique_ptr<GlobalState>& slot() {
    static std::unique_ptr<GlobalState> state = std::make_unique<GlobalState>();
    return state;
}
}  // namespace

GlobalState& globals() { return *slot(); }

void initializeGlobals() {
    auto state = std::make_unique<GlobalState>();
    state->inputCharFormat = {platform::gbk("宋体"), 9, 0, 0, CharFormatRecord::kAutomaticColour};
    slot() = std::move(state);
}

void releaseGlobals() { slot() = std::make_unique<GlobalState>(); }

}  // namespace tavimere::frame
