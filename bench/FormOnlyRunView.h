#pragma once
// The run view of the benchmarks: it hands a run a fixed form and drops every call but the
// two that carry the rows, which each benchmark's view takes for itself (counting, keeping,
// or queuing them to a list model).
#include <vector>

#include "engine/generation/RunView.h"

namespace tavimere::bench {

class FormOnlyRunView : public engine::RunView {
public:
    engine::RunForm form;
    engine::RunForm readForm() override { return form; }
    void writeLimitingText(int, const platform::Text&) override {}
    void writePrefix(const platform::Text&) override {}
    void writeSuffix(const platform::Text&) override {}
    bool ask(const platform::Text&) override { return false; }
    void focusFirstLimitingBox() override {}
    void setButtonVisible(engine::RunButton, bool) override {}
    void setButtonEnabled(engine::RunButton, bool) override {}
    void setGenerateCaption(const platform::Text&) override {}
    void setProgressVisible(bool) override {}
    void setProgress(int) override {}
    void setListEnabled(bool) override {}
    void setStatusText(const platform::Text&) override {}
};

}  // namespace tavimere::bench
