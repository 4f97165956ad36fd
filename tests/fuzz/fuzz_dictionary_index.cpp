// The dictionary page index on any index and any text, and on the carried index, against a
// plain scan: the number is the text behind the first place where the text and "|" stand as
// whole characters of the index, up to the next CR LF. Every key of the carried index finds
// its own line's number; a character's page address follows from its number.
#include "FuzzInput.h"
#include "Plain.h"
#include "frame/DictionaryIndex.h"
#include "frame/SiteAddress.h"
#include "tools/evaluation/DictionaryAddress.h"

using namespace tavimere;
using platform::Text;
using tavimere::fuzz::fail;
namespace plain = tavimere::fuzz::plain;

namespace {

std::optional<Text> plainNumber(std::string_view index, const plain::Starts& starts, std::string_view text) {
    const std::string key = std::string(text) + "|";
    for (std::size_t s = index.find(key); s != std::string_view::npos; s = index.find(key, s + 1)) {
        if (!starts[s] || !starts[s + text.size()]) continue;  // whole characters, the "|" one of its own
        const std::size_t from = s + key.size();
        const std::size_t end = index.find("\r\n", from);
        return Text(index.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
    }
    return std::nullopt;
}

const plain::Starts& carriedStarts() {
    static const auto s = plain::starts(frame::dictionaryPageIndex());
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavimere::fuzz::FuzzInput in(data, size);
    const std::uint8_t choice = in.byte();
    const Text text = in.text();
    const Text index = in.text();
    const std::string_view carried = frame::dictionaryPageIndex();
    if (carried.size() < 1000) fail("the carried index is missing");

    if (frame::findDictionaryPageNumber(index, text) != plainNumber(index, plain::starts(index), text))
        fail("the number differs from the plain scan", text + "|" + index);
    const auto number = frame::findDictionaryPageNumber(text);
    if (number != plainNumber(carried, carriedStarts(), text)) fail("the carried number differs from the plain scan", text);

    const Text address = tools::dictionaryPageAddress(text);
    const Text want = !text.empty() && number ? frame::siteAddress("/html3/" + *number + ".html") : frame::siteAddress("/html2/");
    if (address != want) fail("the page address does not follow from the number", text);

    // A key of the carried index, picked by the input, finds its own line.
    const std::size_t pick = (static_cast<std::size_t>(choice) * 977 + size * 131) % carried.size();
    const std::size_t line = carried.rfind("\r\n", pick);
    const std::size_t from = line == std::string_view::npos ? 0 : line + 2;
    const std::size_t end = std::min(carried.find("\r\n", from), carried.size());
    const std::string_view entry = carried.substr(from, end - from);
    const std::size_t bar = entry.rfind('|');
    if (bar != std::string_view::npos && bar > 0) {
        const auto own = frame::findDictionaryPageNumber(entry.substr(0, bar));
        if (!own || *own != entry.substr(bar + 1)) fail("a key of the index does not find its own line", entry);
    }
    return 0;
}
