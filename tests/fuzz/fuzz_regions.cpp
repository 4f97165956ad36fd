// The region picker's lists on any texts against plain restatements: the inserted names are
// the texts between the first two "'" of each line holding "insert"; a province's city rows
// are the province itself when the city text does not hold it, else the names of the section
// behind its first exact occurrence up to the next "--"; the region prefix loses every "省"
// and then every "市". The carried lists agree with the restatement for every province.
#include "FuzzInput.h"
#include "Plain.h"
#include "frame/RegionLists.h"

using namespace tavimere;
using platform::Text;
using tavimere::fuzz::fail;
namespace plain = tavimere::fuzz::plain;

namespace {

// Before the first occurrence of the marker; empty when there is none (or it stands first).
Text before(std::string_view t, std::string_view m) {
    const std::size_t at = plain::find(t, m);
    return at == std::string_view::npos ? Text() : Text(t.substr(0, at));
}

// The lines are cut by the program's splitting, whose own rules other targets check.
std::vector<Text> plainInsertedNames(const Text& text) {
    std::vector<Text> names;
    for (const Text& line : platform::splitText(text, "\r\n")) {
        if (plain::find(line, "insert") == std::string_view::npos) continue;
        const std::size_t quote = plain::find(line, "'");
        names.push_back(quote == std::string_view::npos ? Text() : before(std::string_view(line).substr(quote + 1), "'"));
    }
    return names;
}

std::vector<Text> plainCityRows(const Text& cities, const Text& province) {
    const std::size_t at = plain::find(cities, province);
    if (at == std::string_view::npos) return {province};
    return plainInsertedNames(before(std::string_view(cities).substr(at + province.size()), "--"));
}

Text plainPrefix(const Text& name) {
    return plain::replaceAll(plain::replaceAll(name, platform::gbk("省"), ""), platform::gbk("市"), "");
}

void checkCarriedOnce() {
    static const bool checked = [] {
        const auto provinces = frame::insertedNames(frame::provinceListText());
        if (provinces.size() < 30 || provinces != plainInsertedNames(frame::provinceListText()))
            fail("the carried province list reads otherwise");
        for (const Text& p : provinces) {
            const auto rows = frame::cityRowsFor(frame::cityListText(), p);
            if (rows.empty() || rows != plainCityRows(frame::cityListText(), p)) fail("a carried province's cities differ", p);
        }
        return true;
    }();
    (void)checked;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkCarriedOnce();
    tavimere::fuzz::FuzzInput in(data, size);
    const std::uint8_t choice = in.byte();
    const Text name = in.text();
    const Text text = (choice & 1) ? frame::cityListText() : Text(in.text());

    if (frame::insertedNames(text) != plainInsertedNames(text)) fail("the inserted names differ from the plain scan", text);
    if (frame::cityRowsFor(text, name) != plainCityRows(text, name)) fail("the city rows differ from the plain scan", name + "|" + text);
    if (frame::regionPrefixOf(name) != plainPrefix(name)) fail("the region prefix differs from the plain removal", name);
    return 0;
}
