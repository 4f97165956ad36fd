#pragma once
// The frame of every run that fills the result list: the generators (smart mode one, smart
// mode two, combination mode) and the result filter's rebuild.
//
// A run is a body producer plugged into one fixed frame. The frame does everything around
// the bodies, in this order:
//   R1   hide "按钮4" (optional), disable "按钮1", hide "按钮2" and "按钮3";
//   R2   clean the limiting boxes (optional) and collect the non-Chinese characters of the
//        prefix and the suffix; R3 ask about them; R4 focus to "编辑框A1";
//   R5   read P (prefix), S (suffix) and L (characters per body) once;
//   R6   delete the rows, seed the thread's generator (optional), empty the two name lists,
//        show "进度条4";
//   R7   BodySource::prepare: the producer fixes what it needs and the number of steps N;
//   R8   AffixAttributes of P and S; R9 disable the list (optional);
//   R10  for i = 1..N: progress, BodySource::body(i), the duplicate test (optional), the row
//        (B1..B9: number, company name, stroke totals, traditional forms, elements, score,
//        body; the company name and the body go to the two name lists);
//   R11  hide the bar, enable "按钮1", show "按钮2" and "按钮3", caption "立即起名", enable the
//        list and write the closing hint (the last two optional).
// RunPlan says which optional steps a run takes. To add a run: derive a BodySource, choose a
// RunPlan, and call executeRun on the worker (started by frame::startThread). The loop checks
// frame::stopRequested() before every step and leaves the run at once when it is set.
//
// Rows reach the view in batches (about every 40 ms, and at the end), and the two name lists
// `generatedNameBodies` / `generatedCompanyNames` are published as finished texts at the same
// moments, so a reader on another thread always copies a complete text that matches rows the
// list shows. The rows are written straight into the packed form the list keeps
// (PackedRows.h), so a batch changes hands whole. The duplicate test costs O(1) per body (a
// hash set beside the body list).
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/generation/NameRow.h"
#include "engine/generation/PackedRows.h"
#include "engine/generation/RunView.h"
#include "platform/text/Text.h"

namespace tavimere::engine {

using platform::Text;

// The one-byte characters that the generators, the combination window and the five-element
// window remove from their inputs (ASCII letter case ignored when deleting or searching).
inline constexpr std::string_view nonChineseCharacters =
    "0123456789abcdefghijklmnopqrstuvwxyz?!.()[]{};:,<>|\\/-+=";

// Stroke sums and traditional form of a text, over its two-byte units from the first byte (an
// odd last byte is ignored; a unit that is no GB2312 hanzi counts -1 simplified strokes).
struct AffixAttributes {
    std::int32_t simplifiedStrokes = 0;
    Text traditional;
    std::int32_t kangxiStrokes = 0;
};
AffixAttributes computeAffixAttributes(std::string_view text);

class CharacterLookup;

// B1..B8 of a run's rows, written straight into packed rows: the row of body B between
// prefix P and suffix S, with one character lookup for the whole run and what it answered
// for each unit kept.
class RowWriter {
public:
    RowWriter(std::string_view prefix, std::string_view suffix, const AffixAttributes& prefixAttributes,
              const AffixAttributes& suffixAttributes);
    ~RowWriter();
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;
    // Appends row number k of the body to `rows`; answers its company name (a view into the
    // rows, valid until they change).
    std::string_view write(PackedRows& rows, std::int32_t k, std::string_view body);

private:
    struct Unit;
    struct FreeUnits {
        void operator()(Unit* units) const;
    };
    Unit& unitAt(const char* p);
    void addBody(std::string_view body, std::int32_t& simplified, std::int32_t& kangxi);
    std::string_view writeKnown(PackedRows& rows, std::int32_t k, std::string_view body, const Unit* const* units,
                                std::int32_t bodySimplified, std::int32_t bodyKangxi, std::size_t elementBytes);
    std::string_view digits(std::int32_t value, char (&buffer)[12]) const;
    std::string_view rowNumber(std::int32_t k);

    std::unique_ptr<CharacterLookup> lookup_;
    std::unique_ptr<Unit, FreeUnits> units_;  // by the two bytes of a unit
    Text prefix_, suffix_;
    AffixAttributes prefixAttributes_, suffixAttributes_;
    Text traditional_, elements_;  // the body's parts, kept for their buffers
    char numberDigits_[12] = {};
    std::size_t numberSize_ = 0;
    std::int32_t numberValue_ = 0;
};

// B1..B8 for row number k: the row of body B between prefix P and suffix S.
NameRow buildNameRow(std::int32_t k, std::string_view prefix, std::string_view body,
                     std::string_view suffix, const AffixAttributes& prefixAttributes,
                     const AffixAttributes& suffixAttributes);

// Progress texts: a bar position is i / n * 100 cut to its integer part; a caption is "%"
// followed by the same percentage rounded to the nearest whole number, halves away from zero.
int progressPosition(double done, double total);
Text percentCaption(double done, double total);

// How a run differs from the frame.
struct RunPlan {
    enum class Cleaning {
        LimitsAndAffixes,  // R2 to R4 in full (smart mode one, combination mode)
        AffixesOnly,       // limiting boxes untouched; prefix/suffix search, R3, R4 (smart mode two)
        None,              // no R2 to R4: no cleaning, no question, no focus change (filter)
    };
    enum class Progress {
        PerStep,       // R10.1: bar and caption by step i of N
        PerKeptName,   // before each step, at kept counts 0, 10, 20, ...: caption, bar and
                       // "进度：" count "/" total in the status bar (combination mode)
    };
    enum class BodiesList {
        PerRow,  // B9: each row's body joins `generatedNameBodies` as the row is made
        AtEnd,   // `generatedNameBodies` := the run's body list, once at the end
    };

    bool hidesHelpButton = true;             // R1 hides "按钮4"
    Cleaning cleaning = Cleaning::LimitsAndAffixes;
    bool seedsRandom = true;                 // R6 seeds the thread's generator
    bool zeroesProgressBar = false;          // "进度条4" := 0 before it is shown (R6) and after R9
    bool disablesList = true;                // R9 disables the list, R11 enables it again
    bool testsDuplicates = true;             // R10.3
    Progress progress = Progress::PerStep;
    BodiesList bodiesList = BodiesList::PerRow;
    bool writesClosingHint = true;           // R11 status text
};

// The number of steps a producer makes (R7). progressTotal is the denominator of the
// percentages when it differs from steps (combination mode counts names against n*n or n*n*n);
// 0 means steps.
struct RunSize {
    std::int32_t steps = 0;
    std::int64_t progressTotal = 0;
    // The producer guarantees that no body repeats (combination mode over distinct
    // characters), so the duplicate test could find nothing and is left out.
    bool bodiesDistinct = false;
};

// The progress display of a run; every part of a run that moves the bar or the caption goes
// through it, so an update that would change nothing on screen is not sent again.
class RunProgress {
public:
    explicit RunProgress(RunView& view) : view_(view) {}
    void setPosition(int position);
    void setCaption(const Text& caption);
    void setVisible(bool visible) { view_.setProgressVisible(visible); }

private:
    RunView& view_;
    int position_ = -1;
    Text caption_;
    bool captionSent_ = false;
};

// What a producer sees of its run.
struct RunContext {
    RunView& view;
    RunProgress& progress;
    Text prefix;                 // P, read at R5
    Text suffix;                 // S, read at R5
    int length = 2;              // L: "组合框1" item index + 2
    std::array<Text, 4> limits;  // "编辑框A1".."编辑框A4" as read at R5 (after R2's cleaning)
};

class BodySource {
public:
    virtual ~BodySource() = default;
    // R7: everything the steps need; answers their number (below 1: no step).
    virtual RunSize prepare(RunContext& run) = 0;
    // R10.2: the body of step i, 1 <= i <= steps: a view into the source or into `buffer`
    // (which the frame keeps from step to step), valid until the next call.
    virtual std::string_view body(std::int32_t step, RunContext& run, Text& buffer) = 0;
};

struct RunOutcome {
    std::int32_t steps = 0;  // steps made
    std::int32_t rows = 0;   // rows appended
    bool stopped = false;    // left early on a stop request (R11 not carried out)
};

// The closing hint of R11.
Text closingHint();

// One run on the calling thread (a worker started by frame::startThread).
RunOutcome executeRun(RunView& view, const RunPlan& plan, BodySource& source);

}  // namespace tavimere::engine
