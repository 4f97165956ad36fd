#pragma once
// A run view for engine tests: keeps a form like the window would, answers questions from a
// list, and records every call in order.
#include <deque>
#include <string>
#include <vector>

#include "engine/generation/RunView.h"

namespace tavimere::test {

class RecordingRunView : public engine::GenerateCommandView {
public:
    engine::RunForm form;
    engine::CommandForm commandForm;
    std::deque<bool> answers;  // for ask(); empty answers No
    std::vector<engine::Text> questions;
    std::vector<engine::Text> notices;  // "title|text"
    std::vector<std::string> events;    // every call, in order
    std::vector<engine::NameRow> rows;  // the list as it stands
    std::vector<engine::Text> captions;
    std::vector<int> progress;
    std::vector<std::size_t> batchSizes;
    int progressPosition = -1;
    bool progressVisible = false;
    bool listEnabled = true;
    engine::Text caption;
    engine::Text status;
    bool visible[4] = {true, true, true, true};
    bool enabled[4] = {true, true, true, true};
    int combinationWindowOpened = 0;
    bool combinationStartsRun = false;
    bool offerCombinationWindow = false;

    engine::RunForm readForm() override {
        events.push_back("readForm");
        return form;
    }
    void writeLimitingText(int position, const engine::Text& text) override {
        events.push_back("writeLimit" + std::to_string(position));
        form.limits[static_cast<std::size_t>(position - 1)] = text;
    }
    void writePrefix(const engine::Text& text) override {
        events.push_back("writePrefix");
        form.prefix = text;
    }
    void writeSuffix(const engine::Text& text) override {
        events.push_back("writeSuffix");
        form.suffix = text;
    }
    bool ask(const engine::Text& question) override {
        events.push_back("ask");
        questions.push_back(question);
        if (answers.empty()) return false;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void focusFirstLimitingBox() override { events.push_back("focusA1"); }
    void setButtonVisible(engine::RunButton b, bool v) override {
        events.push_back(std::string(v ? "show" : "hide") + buttonName(b));
        visible[static_cast<int>(b)] = v;
    }
    void setButtonEnabled(engine::RunButton b, bool e) override {
        events.push_back(std::string(e ? "enable" : "disable") + buttonName(b));
        enabled[static_cast<int>(b)] = e;
    }
    void setGenerateCaption(const engine::Text& c) override {
        events.push_back("caption");
        caption = c;
        captions.push_back(c);
    }
    void setProgressVisible(bool v) override {
        events.push_back(v ? "showBar" : "hideBar");
        progressVisible = v;
    }
    void setProgress(int p) override {
        progressPosition = p;
        progress.push_back(p);
    }
    void clearRows() override {
        events.push_back("clearRows");
        rows.clear();
    }
    void appendRows(engine::PackedRows batch) override {
        events.push_back("appendRows");
        batchSizes.push_back(batch.size());
        for (std::size_t r = 0; r < batch.size(); ++r) rows.push_back(batch.row(r));
    }
    void setListEnabled(bool e) override {
        events.push_back(e ? "enableList" : "disableList");
        listEnabled = e;
    }
    void setStatusText(const engine::Text& t) override {
        events.push_back("status");
        status = t;
    }
    engine::CommandForm readCommandForm() override { return commandForm; }
    void notice(const engine::Text& text, const engine::Text& title) override {
        events.push_back("notice");
        notices.push_back(title + "|" + text);
    }
    void focusBossSurname() override { events.push_back("focusN1"); }
    void hideListPicture() override { events.push_back("hidePicture"); }
    bool hasCombinationWindow() const override { return offerCombinationWindow; }
    bool runCombinationWindow() override {
        ++combinationWindowOpened;
        return combinationStartsRun;
    }

    // The "主体" column of every row, in order.
    std::vector<engine::Text> bodies() const {
        std::vector<engine::Text> out;
        for (const auto& r : rows) out.push_back(r.body());
        return out;
    }

    static const char* buttonName(engine::RunButton b) {
        switch (b) {
            case engine::RunButton::Generate: return "Generate";
            case engine::RunButton::Filter: return "Filter";
            case engine::RunButton::Attributes: return "Attributes";
            case engine::RunButton::Help: return "Help";
        }
        return "?";
    }
};

}  // namespace tavimere::test
