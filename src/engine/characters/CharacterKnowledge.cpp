// The character lookups of the program: the index of the embedded tables for one double-byte
// character, the plain scans for any other argument, and the Kangxi corrections that the
// start-up thread publishes.
#include "engine/characters/CharacterKnowledge.h"

#include "engine/characters/CharacterTables.h"
#include "frame/Globals.h"

namespace tavimere::engine {

namespace characters {

CharacterKnowledge::CharacterKnowledge(const TableTexts& tables)
    : tables_(tables),
      owned_(std::make_unique<CharacterIndex>(tables)),
      index_(owned_.get()),
      units_(std::make_unique<UnitAnswers>()) {}

CharacterKnowledge::CharacterKnowledge(const TableTexts& tables, const CharacterIndex& index)
    : tables_(tables), index_(&index), units_(std::make_unique<UnitAnswers>()) {}

std::int32_t CharacterKnowledge::unitKangxiFromTables(std::string_view unit) const {
    return units_->answer(UnitAnswers::kKangxiFromTables, characterKey(unit),
                          [&] { return reference::countKangxiStrokes(tables_, {}, unit); });
}

std::int32_t CharacterKnowledge::countSimplifiedStrokes(std::string_view text) const {
    return index_->simplifiedStrokes(text);
}

Text CharacterKnowledge::toTraditionalChinese(std::string_view text) const {
    static const Text zhong = platform::gbk("钟");
    static const Text zhongTraditional = platform::gbk("鍾");
    if (text == zhong) return zhongTraditional;
    Text out(text);
    for (std::size_t i = 0; i < out.size(); i += platform::characterLength(out, i)) {
        if (!platform::isDoubleByteAt(out, i)) continue;
        std::uint16_t key = characterKey(std::string_view(out).substr(i, 2));
        std::uint16_t t = index_->traditional(key);
        if (t != key) {
            out[i] = static_cast<char>(t >> 8);
            out[i + 1] = static_cast<char>(t & 0xFF);
        }
    }
    return out;
}

std::int32_t CharacterKnowledge::countKangxiStrokes(std::string_view character,
                                                    std::string_view overrides) const {
    if (overrides.empty() || !isOneDoubleByteCharacter(character))
        return countKangxiStrokes(character, nullptr, overrides);
    OverrideIndex index(overrides);
    return countKangxiStrokes(character, &index, overrides);
}

std::int32_t CharacterKnowledge::countKangxiStrokes(std::string_view character,
                                                    const OverrideIndex* overrides,
                                                    std::string_view overridesText) const {
    if (!isOneDoubleByteCharacter(character)) {
        if (!isTwoByteUnit(character)) return reference::countKangxiStrokes(tables_, overridesText, character);
        // The corrections first, as for a character; the index tells the units no item can be
        // keyed by, and only the others need the corrections text searched.
        if (!overridesText.empty() && (!overrides || overrides->mayCorrectUnit(characterKey(character))))
            if (auto corrected = reference::correctedKangxiStrokes(overridesText, character)) return *corrected;
        return unitKangxiFromTables(character);
    }
    std::uint16_t key = characterKey(character);
    if (overrides)
        if (const std::int32_t* count = overrides->find(key)) return *count;
    return index_->kangxiFromTables(key);
}

std::int32_t CharacterKnowledge::lookupKangxiStrokeList(std::string_view character) const {
    if (!isOneDoubleByteCharacter(character)) {
        if (!isTwoByteUnit(character)) return reference::lookupKangxiStrokeList(tables_, character);
        return units_->answer(UnitAnswers::kKangxiStrokeList, characterKey(character),
                              [&] { return reference::lookupKangxiStrokeList(tables_, character); });
    }
    return index_->kangxiStrokeList(characterKey(character));
}

std::int32_t CharacterKnowledge::lookupKangxiStrokeGroups(std::string_view character) const {
    if (!isOneDoubleByteCharacter(character)) {
        if (!isTwoByteUnit(character)) return reference::lookupKangxiStrokeGroups(tables_, character);
        return units_->answer(UnitAnswers::kKangxiStrokeGroups, characterKey(character),
                              [&] { return reference::lookupKangxiStrokeGroups(tables_, character); });
    }
    return index_->kangxiStrokeGroups(characterKey(character));
}

Text CharacterKnowledge::findFiveElement(std::string_view character) const {
    if (!isOneDoubleByteCharacter(character)) {
        if (!isTwoByteUnit(character)) return reference::findFiveElement(tables_, character);
        // Kept as the element's place in 金 木 水 火 土, 5 for "未".
        const auto& elements = elementCharacters();
        std::int32_t e = units_->answer(UnitAnswers::kFiveElement, characterKey(character), [&] {
            const Text found = reference::findFiveElement(tables_, character);
            std::int32_t i = 0;
            while (i < 5 && found != elements[i]) ++i;
            return i;
        });
        return e < 5 ? elements[e] : noElement();
    }
    return index_->fiveElement(characterKey(character));
}

std::int32_t CharacterKnowledge::rateNumberLuck(std::int32_t total) const {
    return index_->numberLuck(reduceLuckNumber(total));
}

Text CharacterKnowledge::pinyinOf(std::string_view text, int reading) const {
    if (text.size() < 2) return {};
    return Text(index_->pinyin(characterKey(text), reading));
}

int CharacterKnowledge::getCharacterAttributes(std::string_view character, unsigned wanted,
                                               CharacterAttributes& out,
                                               const OverrideIndex* overrides,
                                               std::string_view overridesText) const {
    if (wanted & kWantSimplifiedStrokes) out.simplifiedStrokes = countSimplifiedStrokes(character);
    if (wanted & kWantKangxiStrokes)
        out.kangxiStrokes = countKangxiStrokes(character, overrides, overridesText);
    if (wanted & kWantPinyin) out.pinyin = pinyinOf(character, 1);
    if (wanted & kWantFiveElement) out.fiveElement = findFiveElement(character);
    if (wanted & kWantTraditional) out.traditional = toTraditionalChinese(character);
    return 1;
}

}  // namespace characters

namespace {

using characters::CharacterKnowledge;
using characters::OverrideIndex;

const CharacterKnowledge& knowledge() {
    static const CharacterKnowledge k(characters::embeddedTables(), characters::embeddedIndex());
    return k;
}

// The corrections as one finished text, with its index. Each thread keeps the index of the
// text it saw last and rebuilds it when another text has been published since.
struct Corrections {
    frame::PublishedText::Snapshot text;
    const OverrideIndex* index = nullptr;
    std::shared_ptr<const OverrideIndex> owner;  // keeps index alive for a lookup that holds it
};

Corrections currentCorrections(bool keepIndex = false) {
    Corrections c;
    c.text = frame::globals().kangxiStrokeOverrides.snapshot();
    if (!c.text || c.text->empty()) return c;
    thread_local frame::PublishedText::Snapshot cachedText;
    thread_local std::shared_ptr<const OverrideIndex> cachedIndex;
    if (cachedText != c.text) {
        cachedIndex = std::make_shared<const OverrideIndex>(*c.text);
        cachedText = c.text;
    }
    c.index = cachedIndex.get();
    if (keepIndex) c.owner = cachedIndex;
    return c;
}

std::string_view textOf(const Corrections& c) {
    return c.text ? std::string_view(*c.text) : std::string_view();
}

}  // namespace

std::int32_t countSimplifiedStrokes(std::string_view text) {
    return knowledge().countSimplifiedStrokes(text);
}

Text toTraditionalChinese(std::string_view text) { return knowledge().toTraditionalChinese(text); }

std::int32_t countKangxiStrokes(std::string_view character) {
    Corrections c = currentCorrections();
    return knowledge().countKangxiStrokes(character, c.index, textOf(c));
}

std::int32_t lookupKangxiStrokeList(std::string_view character) {
    return knowledge().lookupKangxiStrokeList(character);
}

std::int32_t lookupKangxiStrokeGroups(std::string_view character) {
    return knowledge().lookupKangxiStrokeGroups(character);
}

Text findFiveElement(std::string_view character) { return knowledge().findFiveElement(character); }

std::int32_t rateNumberLuck(std::int32_t total) { return knowledge().rateNumberLuck(total); }

int getCharacterAttributes(std::string_view character, unsigned wanted, CharacterAttributes& out) {
    if (!(wanted & kWantKangxiStrokes))
        return knowledge().getCharacterAttributes(character, wanted, out, nullptr, {});
    Corrections c = currentCorrections();
    return knowledge().getCharacterAttributes(character, wanted, out, c.index, textOf(c));
}

Text pinyinOf(std::string_view text, int reading) { return knowledge().pinyinOf(text, reading); }

CharacterLookup::CharacterLookup() {
    Corrections c = currentCorrections(true);
    corrections_ = std::move(c.text);
    index_ = c.index;
    indexOwner_ = std::move(c.owner);
}

CharacterLookup::~CharacterLookup() = default;

bool CharacterLookup::facts(std::string_view character, CharacterFacts& out) const {
    if (!characters::isOneDoubleByteCharacter(character)) return false;
    const auto& k = knowledge();
    const auto& index = k.index();
    const std::uint16_t key = characters::characterKey(character);
    out.simplifiedStrokes = index.simplifiedStrokes(character);
    const std::int32_t* corrected = index_ ? index_->find(key) : nullptr;
    out.kangxiStrokes = corrected ? *corrected : index.kangxiFromTables(key);
    out.pinyin = index.pinyin(key, 1);
    out.fiveElement = index.fiveElement(key);
    static const std::uint16_t zhong = characters::characterKey(platform::gbk("钟"));
    static const std::uint16_t zhongTraditional = characters::characterKey(platform::gbk("鍾"));
    const std::uint16_t t = key == zhong ? zhongTraditional : index.traditional(key);
    out.traditional[0] = static_cast<char>(t >> 8);
    out.traditional[1] = static_cast<char>(t & 0xFF);
    return true;
}

std::int32_t CharacterLookup::kangxiStrokes(std::string_view character) const {
    return knowledge().countKangxiStrokes(character, index_,
                                          corrections_ ? std::string_view(*corrections_) : std::string_view());
}

std::string_view CharacterLookup::fiveElement(std::string_view character) const {
    if (characters::isOneDoubleByteCharacter(character))
        return knowledge().index().fiveElement(characters::characterKey(character));
    scratch_ = knowledge().findFiveElement(character);
    return scratch_;
}

void CharacterLookup::appendTraditional(Text& out, std::string_view text) const {
    CharacterFacts f;
    if (facts(text, f)) {
        out.append(f.traditional, 2);
        return;
    }
    out += knowledge().toTraditionalChinese(text);
}

}  // namespace tavimere::engine
