#include "engine/generation/RunFrame.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <iterator>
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
struct UnitSums {
    std::int32_t simplifiedStrokes = 0;
    std::int32_t kangxiStrokes = 0;
};
void addUnitAttributes(const CharacterLookup& lookup, std::string_view text, UnitSums& a, Text& traditional,
                       Text* elements) {
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const std::string_view unit = text.substr(i, 2);
        CharacterFacts f;
        if (lookup.facts(unit, f)) {
            a.simplifiedStrokes += f.simplifiedStrokes;
            traditional.append(f.traditional, 2);
            a.kangxiStrokes += f.kangxiStrokes;
            if (elements) elements->append(f.fiveElement);
        } else {
            a.simplifiedStrokes += countSimplifiedStrokes(unit);
            lookup.appendTraditional(traditional, unit);
            a.kangxiStrokes += lookup.kangxiStrokes(unit);
            if (elements) elements->append(lookup.fiveElement(unit));
        }
    }
}

// A number's decimal digits (as platform::decimalText) in a buffer of its own.
struct Digits {
    char text[12];
    std::size_t size;
    explicit Digits(std::int32_t value) {
        size = static_cast<std::size_t>(std::to_chars(text, text + sizeof text, value).ptr - text);
    }
    std::string_view view() const { return {text, size}; }
};

}  // namespace

AffixAttributes computeAffixAttributes(std::string_view text) {
    AffixAttributes a;
    a.traditional.reserve(text.size());
    const CharacterLookup lookup;
    UnitSums sums;
    addUnitAttributes(lookup, text, sums, a.traditional, nullptr);
    a.simplifiedStrokes = sums.simplifiedStrokes;
    a.kangxiStrokes = sums.kangxiStrokes;
    return a;
}

// What the rows need of one two-byte unit, kept for the run.
// (Zero bytes are a unit not looked up yet, so the table starts as untouched zeroed memory.)
struct RowWriter::Unit {
    std::uint8_t state;  // 0: not looked up yet, 1: kept here, 2: no double-byte character
    char traditional[2];
    std::uint8_t fiveElementSize;
    std::int32_t simplifiedStrokes;
    std::int32_t kangxiStrokes;
    const char* fiveElement;  // into the tables
};

void RowWriter::FreeUnits::operator()(Unit* units) const { std::free(units); }

RowWriter::RowWriter(std::string_view prefix, std::string_view suffix, const AffixAttributes& prefixAttributes,
                     const AffixAttributes& suffixAttributes)
    : lookup_(std::make_unique<CharacterLookup>()),
      units_(static_cast<Unit*>(std::calloc(65536, sizeof(Unit)))),
      prefix_(prefix),
      suffix_(suffix),
      prefixAttributes_(prefixAttributes),
      suffixAttributes_(suffixAttributes) {
    if (!units_) throw std::bad_alloc();
}

RowWriter::~RowWriter() = default;

namespace {

// The decimal digits of small numbers, made once.
struct SmallNumbers {
    static constexpr int kCount = 1000;
    char digits[kCount][4];
    std::uint8_t sizes[kCount];
    SmallNumbers() {
        for (int v = 0; v < kCount; ++v)
            sizes[v] = static_cast<std::uint8_t>(std::to_chars(digits[v], digits[v] + 4, v).ptr - digits[v]);
    }
};
const SmallNumbers& smallNumbers() {
    static const SmallNumbers numbers;
    return numbers;
}

}  // namespace

// The decimal digits of a number (as platform::decimalText).
std::string_view RowWriter::digits(std::int32_t value, char (&buffer)[12]) const {
    if (value >= 0 && value < SmallNumbers::kCount) {
        const auto& n = smallNumbers();
        return {n.digits[value], n.sizes[value]};
    }
    return {buffer, static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer)};
}

// The row number: the digits of the last one counted on by one (rows are numbered in order).
std::string_view RowWriter::rowNumber(std::int32_t k) {
    if (k == numberValue_ + 1 && numberValue_ > 0) {
        std::size_t i = numberSize_;
        while (i > 0 && numberDigits_[i - 1] == '9') numberDigits_[--i] = '0';
        if (i == 0) {
            std::memmove(numberDigits_ + 1, numberDigits_, numberSize_);
            numberDigits_[0] = '1';
            ++numberSize_;
        } else {
            ++numberDigits_[i - 1];
        }
    } else {
        numberSize_ = static_cast<std::size_t>(
            std::to_chars(numberDigits_, numberDigits_ + sizeof numberDigits_, k).ptr - numberDigits_);
    }
    numberValue_ = k;
    return {numberDigits_, numberSize_};
}

RowWriter::Unit& RowWriter::unitAt(const char* p) {
    Unit& u = units_.get()[(static_cast<unsigned char>(p[0]) << 8) | static_cast<unsigned char>(p[1])];
    if (u.state == 0) {
        CharacterFacts f;
        if (lookup_->facts(std::string_view(p, 2), f) && f.fiveElement.size() < 256) {
            u.state = 1;
            u.traditional[0] = f.traditional[0];
            u.traditional[1] = f.traditional[1];
            u.simplifiedStrokes = f.simplifiedStrokes;
            u.kangxiStrokes = f.kangxiStrokes;
            u.fiveElement = f.fiveElement.data();
            u.fiveElementSize = static_cast<std::uint8_t>(f.fiveElement.size());
        } else {
            u.state = 2;
        }
    }
    return u;
}

void RowWriter::addBody(std::string_view body, std::int32_t& simplified, std::int32_t& kangxi) {
    for (std::size_t i = 0; i + 1 < body.size(); i += 2) {
        const std::string_view unit = body.substr(i, 2);
        const Unit& u = unitAt(unit.data());
        if (u.state == 1) {
            simplified += u.simplifiedStrokes;
            traditional_.append(u.traditional, 2);
            kangxi += u.kangxiStrokes;
            elements_.append(u.fiveElement, u.fiveElementSize);
        } else {
            simplified += countSimplifiedStrokes(unit);
            lookup_->appendTraditional(traditional_, unit);
            kangxi += lookup_->kangxiStrokes(unit);
            elements_.append(lookup_->fiveElement(unit));
        }
    }
}

std::string_view RowWriter::write(PackedRows& rows, std::int32_t k, std::string_view body) {
    // The usual row: every unit of the body a double-byte character the lookup knows, written
    // in place piece by piece.
    constexpr std::size_t kMostFastUnits = 16;
    const std::size_t unitCount = body.size() / 2;
    if (unitCount <= kMostFastUnits) {
        const Unit* units[kMostFastUnits];
        std::int32_t bodySimplified = 0, bodyKangxi = 0;
        std::size_t elementBytes = 0;
        bool known = true;
        for (std::size_t j = 0; j < unitCount; ++j) {
            units[j] = &unitAt(body.data() + 2 * j);
            known = known && units[j]->state == 1;
            bodySimplified += units[j]->simplifiedStrokes;
            bodyKangxi += units[j]->kangxiStrokes;
            elementBytes += units[j]->fiveElementSize;
        }
        if (known) return writeKnown(rows, k, body, units, bodySimplified, bodyKangxi, elementBytes);
    }
    traditional_.clear();
    elements_.clear();
    std::int32_t bodySimplified = 0, bodyKangxi = 0;
    addBody(body, bodySimplified, bodyKangxi);
    const std::int32_t kangxi = prefixAttributes_.kangxiStrokes + bodyKangxi + suffixAttributes_.kangxiStrokes;
    char simplifiedBuffer[12], kangxiBuffer[12], scoreBuffer[12];
    const std::string_view pieces[] = {
        rowNumber(k),
        prefix_,
        body,
        suffix_,
        digits(prefixAttributes_.simplifiedStrokes + bodySimplified + suffixAttributes_.simplifiedStrokes,
               simplifiedBuffer),
        prefixAttributes_.traditional,
        traditional_,
        suffixAttributes_.traditional,
        digits(kangxi, kangxiBuffer),
        elements_,
        digits(rateNumberLuck(kangxi), scoreBuffer),
        body};
    // The cell each piece ends: 编号, 公司名 (three pieces), 简体笔画, 繁体字 (three), 康熙笔画,
    // 五行属性, 评分, 主体.
    static constexpr std::size_t kCellOfPiece[] = {0, 1, 1, 1, 2, 3, 3, 3, 4, 5, 6, 7};
    std::size_t bytes = 0;
    for (const auto& piece : pieces) bytes += piece.size();
    char* out = rows.startRow(bytes);
    PackedRows::CellEnds ends{};
    std::size_t at = 0;
    for (std::size_t p = 0; p < std::size(pieces); ++p) {
        platform::copyBytes(out + at, pieces[p].data(), pieces[p].size());
        at += pieces[p].size();
        ends[kCellOfPiece[p]] = static_cast<std::uint32_t>(at);
    }
    rows.finishRow(ends);
    return {out + ends[0], ends[1] - ends[0]};
}

std::string_view RowWriter::writeKnown(PackedRows& rows, std::int32_t k, std::string_view body,
                                       const Unit* const* units, std::int32_t bodySimplified,
                                       std::int32_t bodyKangxi, std::size_t elementBytes) {
    const std::size_t unitCount = body.size() / 2;
    const std::int32_t kangxi = prefixAttributes_.kangxiStrokes + bodyKangxi + suffixAttributes_.kangxiStrokes;
    char simplifiedBuffer[12], kangxiBuffer[12], scoreBuffer[12];
    const std::string_view number = rowNumber(k);
    const std::string_view simplified = digits(
        prefixAttributes_.simplifiedStrokes + bodySimplified + suffixAttributes_.simplifiedStrokes, simplifiedBuffer);
    const std::string_view kangxiText = digits(kangxi, kangxiBuffer);
    const std::string_view score = digits(rateNumberLuck(kangxi), scoreBuffer);
    // (An odd last byte of the body is no unit: it has no traditional form and no element.)
    const std::string_view pt = prefixAttributes_.traditional;
    const std::string_view st = suffixAttributes_.traditional;
    const std::size_t bytes = number.size() + prefix_.size() + body.size() + suffix_.size() + simplified.size() +
                              pt.size() + 2 * unitCount + st.size() + kangxiText.size() + elementBytes +
                              score.size() + body.size();
    char* const out = rows.startRow(bytes);
    char* p = out;
    PackedRows::CellEnds ends;
    auto put = [&p](std::string_view piece) {
        platform::copyBytes(p, piece.data(), piece.size());
        p += piece.size();
    };
    auto end = [&](std::size_t cell) { ends[cell] = static_cast<std::uint32_t>(p - out); };
    put(number), end(NameRow::kNumber);
    put(prefix_), put(body), put(suffix_), end(NameRow::kCompanyName);
    put(simplified), end(NameRow::kSimplifiedStrokes);
    put(pt);
    for (std::size_t j = 0; j < unitCount; ++j) *p++ = units[j]->traditional[0], *p++ = units[j]->traditional[1];
    put(st), end(NameRow::kTraditional);
    put(kangxiText), end(NameRow::kKangxiStrokes);
    for (std::size_t j = 0; j < unitCount; ++j) put({units[j]->fiveElement, units[j]->fiveElementSize});
    end(NameRow::kElements);
    put(score), end(NameRow::kScore);
    put(body), end(NameRow::kBody);
    rows.finishRow(ends);
    return {out + ends[0], ends[1] - ends[0]};
}

NameRow buildNameRow(std::int32_t k, std::string_view prefix, std::string_view body,
                     std::string_view suffix, const AffixAttributes& prefixAttributes,
                     const AffixAttributes& suffixAttributes) {
    PackedRows rows;
    RowWriter(prefix, suffix, prefixAttributes, suffixAttributes).write(rows, k, body);
    return rows.row(0);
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
// The most rows the name lists get room for up front (the step count comes from the
// generation data, and a huge one must not reserve gigabytes; the lists still grow).
constexpr std::size_t kMostReservedRows = std::size_t(1) << 20;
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

// Lines (each piece followed by CR LF) written one after the other into a buffer of its own.
class LineBuffer {
public:
    void add(std::string_view piece) {
        const std::size_t need = size_ + piece.size() + 2;
        if (need > capacity_) grow(need);
        char* p = bytes_.get() + size_;
        platform::copyBytes(p, piece.data(), piece.size());
        p[piece.size()] = '\r';
        p[piece.size() + 1] = '\n';
        size_ = need;
    }
    std::string_view view() const { return {bytes_.get(), size_}; }
    void clear() { size_ = 0; }

private:
    void grow(std::size_t need) {
        const std::size_t capacity = std::max({need, 2 * capacity_, std::size_t(4096)});
        auto bigger = std::make_unique_for_overwrite<char[]>(capacity);
        if (size_) std::memcpy(bigger.get(), bytes_.get(), size_);
        bytes_ = std::move(bigger);
        capacity_ = capacity;
    }
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// The rows of a run on their way to the list, and the two name lists beside them.
class RowSink {
public:
    RowSink(RunView& view, bool bodiesPerRow, RowWriter& writer)
        : view_(view), bodiesPerRow_(bodiesPerRow), writer_(writer) {}

    // The lines of every row's body, kept to the end when they are not published per row.
    Text takeAllBodies() { return std::move(allBodies_); }
    void reserveAllBodies(std::size_t bytes) { allBodies_.reserve(bytes); }

    void add(std::int32_t k, std::string_view body) {
        companyNames_.add(writer_.write(batch_, k, body));
        bodies_.add(body);
        unpublished_ = true;
        // A fast run hands its rows over in batches of a bounded size, so that the list takes
        // them while the run goes on and the lines waiting beside them stay few.
        if (batch_.size() >= kMostBatchRows) flush();
    }

    // Hands the batch and the latest progress over when they have waited long enough. The
    // steps between two readings of the clock adapt to about one reading in a millisecond, so
    // a fast run does not read it at every step, while rows made before a long stretch of
    // slow duplicates do not wait for the end of the run, and the bar moves through it.
    void flushWhenDue() {
        if (++sinceReading_ < stride_) return;
        sinceReading_ = 0;
        const auto now = Clock::now();
        const auto since = now - lastReading_;
        lastReading_ = now;
        if (since < std::chrono::microseconds(500)) {
            stride_ = std::min<std::uint32_t>(stride_ * 2, kMostStride);
        } else if (since > std::chrono::milliseconds(2)) {
            stride_ = std::max<std::uint32_t>(stride_ / 2, 1);
        }
        if (now - lastFlush_ >= kBatchInterval) flush(now);
    }

    void flush(Clock::time_point now = Clock::now()) {
        lastFlush_ = now;
        if (!batch_.empty()) {
            view_.appendRows(std::move(batch_));
            batch_ = PackedRows();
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
        g.generatedCompanyNames.append(companyNames_.view());
        companyNames_.clear();
        if (bodiesPerRow_) g.generatedNameBodies.append(bodies_.view());
        else allBodies_.append(bodies_.view());
        bodies_.clear();
    }

private:
    static constexpr std::uint32_t kMostStride = 256;
    static constexpr std::size_t kMostBatchRows = 16384;
    RunView& view_;
    bool bodiesPerRow_;
    RowWriter& writer_;
    PackedRows batch_;
    LineBuffer companyNames_;  // lines of the rows not published yet
    LineBuffer bodies_;
    Text allBodies_;  // every line of bodies_ so far, when they are published at the end
    Clock::time_point lastFlush_ = Clock::now();
    Clock::time_point lastReading_ = lastFlush_;
    std::uint32_t stride_ = 1;
    std::uint32_t sinceReading_ = 0;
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

// The bodies a run has kept, with an O(1) duplicate test. An empty body is a duplicate as soon
// as the body list holds a line (its "\r\n" occurs there). Only a run that tests for
// duplicates keeps the index, sized for its steps up front. The list's text itself is made
// from the rows' cells as the batches go (RowSink).
class BodyList {
public:
    explicit BodyList(bool indexed, std::size_t expected) : indexed_(indexed) {
        if (indexed_) seen_.reserve(expected);
    }
    // Appends the body; with the index, only when no equal body is there yet. Answers
    // whether it was appended.
    bool add(std::string_view body) {
        if (indexed_) {
            if (body.empty() ? lines_ > 0 : !seen_.insert(body)) return false;
        }
        ++lines_;
        return true;
    }

private:
    bool indexed_;
    BodyIndex seen_;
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
    RowWriter writer(run.prefix, run.suffix, prefixAttributes, suffixAttributes);
    RowSink sink(view, plan.bodiesList == RunPlan::BodiesList::PerRow, writer);
    BodyList bodyList(plan.testsDuplicates && !size.bodiesDistinct, steps > 0 ? static_cast<std::size_t>(steps) : 0);
    // The name lists get room for the rows the steps can make (their lines have about the
    // same length), so that they grow without copies as the batches are published.
    if (steps > 0) {
        const std::size_t rows = std::min<std::size_t>(static_cast<std::size_t>(steps), kMostReservedRows);
        const std::size_t bodyLine = 2 * static_cast<std::size_t>(std::max(run.length, 0)) + 2;
        g.generatedCompanyNames.reserve(rows * (run.prefix.size() + run.suffix.size() + bodyLine));
        if (plan.bodiesList == RunPlan::BodiesList::PerRow) g.generatedNameBodies.reserve(rows * bodyLine);
        else sink.reserveAllBodies(rows * bodyLine);
    }
    std::int32_t k = 0;
    Text bodyBuffer;
    Text statusBuffer;
    static const Text progressLead = gbk("进度：");
    const Text progressTotalText = "/" + platform::decimalText(static_cast<long long>(total));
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
            statusBuffer.assign(progressLead).append(Digits(k).view()).append(progressTotalText);
            view.setStatusText(statusBuffer);
            progress.setPosition(progressPosition(k, total));
        }

        const std::string_view body = source.body(i, run, bodyBuffer);
        if (bodyList.add(body)) {
            ++k;
            sink.add(k, body);
        }
        sink.flushWhenDue();
    }
    sink.flush();
    sink.publish();
    if (plan.bodiesList == RunPlan::BodiesList::AtEnd) g.generatedNameBodies.publish(sink.takeAllBodies());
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
