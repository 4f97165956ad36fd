#include "engine/generation/RunFrame.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/characters/CharacterKnowledge.h"
#include "frame/Globals.h"
#include "frame/Threads.h"

namespace tavimere::engine {

using platform::Case;
using platform::gbk;

namespace {

// The sums and the traditional form of a text's two-byte units, with one lookup (one
// corrections snapshot) for the whole text.
void addUnitAttributes(const CharacterLookup& lookup, std::string_view text, AffixAttributes& a,
                       Text* elements) {
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const std::string_view unit = text.substr(i, 2);
        CharacterFacts f;
        if (lookup.facts(unit, f)) {
            a.simplifiedStrokes += f.simplifiedStrokes;
            a.traditional.append(f.traditional, 2);
            a.kangxiStrokes += f.kangxiStrokes;
            if (elements) elements->append(f.fiveElement);
        } else {
            a.simplifiedStrokes += countSimplifiedStrokes(unit);
            lookup.appendTraditional(a.traditional, unit);
            a.kangxiStrokes += lookup.kangxiStrokes(unit);
            if (elements) elements->append(lookup.fiveElement(unit));
        }
    }
}

}  // namespace

AffixAttributes computeAffixAttributes(std::string_view text) {
    AffixAttributes a;
    a.traditional.reserve(text.size());
    const CharacterLookup lookup;
    addUnitAttributes(lookup, text, a, nullptr);
    return a;
}

NameRow buildNameRow(std::int32_t k, std::string_view prefix, std::string_view body,
                     std::string_view suffix, const AffixAttributes& prefixAttributes,
                     const AffixAttributes& suffixAttributes) {
    NameRow row;
    row[NameRow::kNumber] = platform::decimalText(k);
    Text& name = row[NameRow::kCompanyName];
    name.reserve(prefix.size() + body.size() + suffix.size());
    name.append(prefix).append(body).append(suffix);

    AffixAttributes b;
    Text& traditional = row[NameRow::kTraditional];
    traditional.reserve(name.size());
    traditional.append(prefixAttributes.traditional);
    const CharacterLookup lookup;
    addUnitAttributes(lookup, body, b, &row[NameRow::kElements]);
    traditional.append(b.traditional).append(suffixAttributes.traditional);
    const std::int32_t kangxi =
        prefixAttributes.kangxiStrokes + b.kangxiStrokes + suffixAttributes.kangxiStrokes;
    row[NameRow::kSimplifiedStrokes] = platform::decimalText(
        prefixAttributes.simplifiedStrokes + b.simplifiedStrokes + suffixAttributes.simplifiedStrokes);
    row[NameRow::kKangxiStrokes] = platform::decimalText(kangxi);
    row[NameRow::kScore] = platform::decimalText(rateNumberLuck(kangxi));
    row[NameRow::kBody] = Text(body);
    return row;
}

int progressPosition(double done, double total) {
    if (total == 0) return 0;
    return static_cast<int>(std::trunc(done / total * 100.0));
}

Text percentCaption(double done, double total) {
    double percent = total == 0 ? 0.0 : done / total * 100.0;
    return "%" + platform::decimalText(static_cast<long long>(std::round(percent)));
}

void RunProgress::setPosition(int position) {
    if (position == position_) return;
    position_ = position;
    view_.setProgress(position);
}

void RunProgress::setCaption(const Text& caption) {
    if (captionSent_ && caption == caption_) return;
    caption_ = caption;
    captionSent_ = true;
    view_.setGenerateCaption(caption);
}

Text closingHint() {
    return gbk("提示:在表格上点击鼠标右键有操作菜单；直接双击表格一行可以查看评分。");
}

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kBatchInterval = std::chrono::milliseconds(40);

// R2: the limiting boxes lose their blanks and their non-Chinese characters (when the plan
// cleans them); the non-Chinese characters of prefix and suffix are listed in table order.
struct AffixFindings {
    Text prefixList;
    Text suffixList;
};

AffixFindings cleanForm(RunView& view, const RunForm& form, bool cleanLimits) {
    std::array<Text, 4> limits = form.limits;
    const Text fullWidthBlank = "\xA1\xA1";
    if (cleanLimits) {
        for (auto& box : limits)
            box = platform::removeAll(platform::removeAll(box, " "), fullWidthBlank);
    }
    AffixFindings found;
    for (char c : nonChineseCharacters) {
        const std::string_view ch(&c, 1);
        if (cleanLimits)
            for (auto& box : limits) box = platform::removeAll(box, ch, Case::IgnoreAscii);
        if (platform::containsText(form.prefix, ch, Case::IgnoreAscii)) found.prefixList += c;
        if (platform::containsText(form.suffix, ch, Case::IgnoreAscii)) found.suffixList += c;
    }
    if (cleanLimits) {
        for (int p = 0; p < 4; ++p)
            if (limits[p] != form.limits[p]) view.writeLimitingText(p + 1, limits[p]);
    }
    return found;
}

Text withoutNonChinese(Text text) {
    for (char c : nonChineseCharacters)
        text = platform::removeAll(text, std::string_view(&c, 1), Case::IgnoreAscii);
    return text;
}

// R3.
void askAboutAffixes(RunView& view, const RunForm& form, const AffixFindings& found) {
    if (!found.prefixList.empty()) {
        if (view.ask(gbk("'地区前缀'内含非中文字符'") + found.prefixList + gbk("',是否清除?")))
            view.writePrefix(withoutNonChinese(form.prefix));
    }
    if (frame::stopRequested()) return;
    if (!found.suffixList.empty()) {
        if (view.ask(gbk("'行业后缀'内含非中文字符'") + found.suffixList + gbk("',是否清除?")))
            view.writeSuffix(withoutNonChinese(form.suffix));
    }
}

// The rows of a run on their way to the list, and the two name lists beside them.
class RowSink {
public:
    RowSink(RunView& view, bool bodiesPerRow) : view_(view), bodiesPerRow_(bodiesPerRow) {}

    void add(NameRow row) {
        companyNames_.append(row[NameRow::kCompanyName]).append("\r\n");
        if (bodiesPerRow_) bodies_.append(row.body()).append("\r\n");
        batch_.push_back(std::move(row));
        unpublished_ = true;
    }

    // Hands the batch and the latest progress over when they have waited long enough (checked
    // on every step, so rows made before a long stretch of duplicates do not wait for the end
    // of the run, and the bar moves through such a stretch).
    void flushWhenDue() {
        if (Clock::now() - lastFlush_ >= kBatchInterval) flush();
    }

    void flush() {
        lastFlush_ = Clock::now();
        if (!batch_.empty()) {
            view_.appendRows(std::move(batch_));
            batch_ = {};
            publish();
        }
        view_.showLatestDisplay();
    }

    // Publishes the two name lists when rows were added since the last time: the lines of the
    // new rows are appended to the published texts in place (no copy of what is there).
    void publish() {
        if (!unpublished_) return;
        unpublished_ = false;
        auto& g = frame::globals();
        g.generatedCompanyNames.append(companyNames_);
        companyNames_.clear();
        if (bodiesPerRow_) {
            g.generatedNameBodies.append(bodies_);
            bodies_.clear();
        }
    }

private:
    RunView& view_;
    bool bodiesPerRow_;
    std::vector<NameRow> batch_;
    Text companyNames_;  // lines of the rows not published yet
    Text bodies_;
    Clock::time_point lastFlush_ = Clock::now();
    bool unpublished_ = false;
};

// The set of bodies a run has kept. Bodies of up to seven bytes (every two- and three-character
// body) are packed into one 64-bit key, their length in the top byte, and kept in an open-
// addressed table: no allocation per body and one probe in the usual case. Longer bodies go
// to an ordinary hash set.
class BodyIndex {
public:
    static constexpr std::size_t kMostReserved = std::size_t(1) << 20;
    void reserve(std::size_t expected) {
        // The step count comes from the generation data; a huge one must not reserve gigabytes
        // up front (the table still grows as bodies arrive).
        expected = std::min<std::size_t>(expected, kMostReserved);
        std::size_t capacity = 16;
        while (capacity < expected * 2) capacity *= 2;
        if (capacity > slots_.size()) rehash(capacity);
    }
    // Inserts the body; answers false when it was already there.
    bool insert(std::string_view body) {
        if (body.size() > 7) return long_.insert(Text(body)).second;
        std::uint64_t key = std::uint64_t(body.size()) << 56;
        for (std::size_t i = 0; i < body.size(); ++i)
            key |= std::uint64_t(static_cast<unsigned char>(body[i])) << (8 * i);
        if ((count_ + 1) * 2 > slots_.size()) rehash(slots_.empty() ? 16 : slots_.size() * 2);
        return place(key);
    }

private:
    bool place(std::uint64_t key) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = (key * 0x9E3779B97F4A7C15ull) >> shift_;; i = (i + 1) & mask) {
            if (slots_[i] == key) return false;
            if (slots_[i] == 0) {
                slots_[i] = key;
                ++count_;
                return true;
            }
        }
    }
    void rehash(std::size_t capacity) {
        std::vector<std::uint64_t> old;
        old.swap(slots_);
        slots_.assign(capacity, 0);
        shift_ = 64;
        for (std::size_t c = capacity; c > 1; c >>= 1) --shift_;
        count_ = 0;
        for (std::uint64_t key : old)
            if (key != 0) place(key);
    }

    std::vector<std::uint64_t> slots_;  // 0: empty (a stored key always has its length byte)
    unsigned shift_ = 64;
    std::size_t count_ = 0;
    std::unordered_set<Text> long_;
};

// The run's body list with its O(1) duplicate test. An empty body is a duplicate as soon as
// the list holds a line (its "\r\n" occurs there). Only a run that tests for duplicates keeps
// the index, sized for its steps up front.
class BodyList {
public:
    BodyList(bool indexed, std::size_t expected) : indexed_(indexed) {
        if (indexed_) seen_.reserve(expected);
    }
    // Appends the body; with the index, only when no equal body is there yet. Answers
    // whether it was appended.
    bool add(const Text& body) {
        if (indexed_) {
            if (body.empty() ? lines_ > 0 : !seen_.insert(body)) return false;
        }
        text_.append(body).append("\r\n");
        ++lines_;
        return true;
    }
    const Text& text() const { return text_; }

private:
    bool indexed_;
    BodyIndex seen_;
    Text text_;
    std::size_t lines_ = 0;
};

}  // namespace

namespace {
// Whatever way a run ends, the latest display values reach the screen.
struct LatestDisplayAtEnd {
    RunView& view;
    ~LatestDisplayAtEnd() { view.showLatestDisplay(); }
};
}  // namespace

RunOutcome executeRun(RunView& view, const RunPlan& plan, BodySource& source) {
    LatestDisplayAtEnd displayAtEnd{view};
    RunOutcome outcome;
    auto& g = frame::globals();
    RunProgress progress(view);

    // R1.
    if (plan.hidesHelpButton) view.setButtonVisible(RunButton::Help, false);
    view.setButtonEnabled(RunButton::Generate, false);
    view.setButtonVisible(RunButton::Filter, false);
    view.setButtonVisible(RunButton::Attributes, false);

    // R2 to R4.
    if (plan.cleaning != RunPlan::Cleaning::None) {
        const RunForm form = view.readForm();
        const AffixFindings found =
            cleanForm(view, form, plan.cleaning == RunPlan::Cleaning::LimitsAndAffixes);
        askAboutAffixes(view, form, found);
        view.focusFirstLimitingBox();
    }
    if (frame::stopRequested()) {
        outcome.stopped = true;
        return outcome;
    }

    // R5.
    const RunForm form = view.readForm();
    RunContext run{view, progress, form.prefix, form.suffix, form.nameLengthIndex + 2, form.limits};

    // R6.
    view.clearRows();
    if (plan.seedsRandom) platform::threadRandom().seed();
    g.generatedNameBodies.clear();
    g.generatedCompanyNames.clear();
    if (plan.zeroesProgressBar) progress.setPosition(0);
    progress.setVisible(true);

    // R7.
    const RunSize size = source.prepare(run);
    if (frame::stopRequested()) {
        outcome.stopped = true;
        return outcome;
    }
    const std::int32_t steps = size.steps;
    const double total = size.progressTotal > 0 ? static_cast<double>(size.progressTotal)
                                                : static_cast<double>(steps);

    // R8, R9.
    const AffixAttributes prefixAttributes = computeAffixAttributes(run.prefix);
    const AffixAttributes suffixAttributes = computeAffixAttributes(run.suffix);
    if (plan.disablesList) view.setListEnabled(false);
    if (plan.zeroesProgressBar) progress.setPosition(0);

    // R10.
    RowSink sink(view, plan.bodiesList == RunPlan::BodiesList::PerRow);
    BodyList bodyList(plan.testsDuplicates && !size.bodiesDistinct,
                      steps > 0 ? static_cast<std::size_t>(steps) : 0);
    std::int32_t k = 0;
    // The counter is wider than the step count, so that a count of INT32_MAX ends after its
    // last step instead of wrapping round.
    for (std::int64_t step = 1; step <= steps; ++step) {
        const auto i = static_cast<std::int32_t>(step);
        if (frame::stopRequested()) {
            outcome.stopped = true;
            return outcome;
        }
        outcome.steps = i;
        if (plan.progress == RunPlan::Progress::PerStep) {
            progress.setPosition(progressPosition(i, total));
            if (i % 10 == 0) progress.setCaption(percentCaption(i, total));
        } else if (k % 10 == 0) {
            progress.setCaption(percentCaption(k, total));
            static const Text progressLead = gbk("进度：");
            view.setStatusText(progressLead + platform::decimalText(k) + "/" +
                               platform::decimalText(static_cast<long long>(total)));
            progress.setPosition(progressPosition(k, total));
        }

        Text body = source.body(i, run);
        if (bodyList.add(body)) {
            ++k;
            sink.add(buildNameRow(k, run.prefix, body, run.suffix, prefixAttributes, suffixAttributes));
        }
        sink.flushWhenDue();
    }
    sink.flush();
    sink.publish();
    if (plan.bodiesList == RunPlan::BodiesList::AtEnd) g.generatedNameBodies.publish(bodyList.text());
    outcome.rows = k;

    // R11.
    progress.setVisible(false);
    view.setButtonEnabled(RunButton::Generate, true);
    view.setButtonVisible(RunButton::Filter, true);
    view.setButtonVisible(RunButton::Attributes, true);
    progress.setCaption(gbk("立即起名"));
    if (plan.disablesList) view.setListEnabled(true);
    if (plan.writesClosingHint) view.setStatusText(closingHint());
    return outcome;
}

}  // namespace tavimere::engine
