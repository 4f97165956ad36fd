// The GBK text rules against plain restatements: a search finds exactly the first match that
// starts and ends on character boundaries; splitting and joining give the text back; lines
// end at every CR LF; replacing never cuts a character; numbers are read whatever the bytes.
#include <algorithm>
#include <cmath>

#include "FuzzInput.h"
#include "Plain.h"
#include "platform/text/Text.h"

using namespace tavimere::platform;
using tavimere::fuzz::fail;

namespace {

// Character starts of the text, and its end.
std::vector<std::size_t> boundaries(std::string_view t) {
    std::vector<std::size_t> b;
    for (std::size_t i = 0; i < t.size(); i += characterLength(t, i)) b.push_back(i);
    b.push_back(t.size());
    return b;
}

bool isBoundary(const std::vector<std::size_t>& b, std::size_t i) {
    return std::binary_search(b.begin(), b.end(), i);
}

unsigned char fold(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }

// The marker at i, character by character: a double-byte character of the text compares
// whole and exactly, a single byte folds ASCII case when asked.
bool plainMatch(std::string_view t, std::size_t i, std::string_view m, Case cs) {
    if (m.size() > t.size() - i) return false;
    std::size_t k = 0;
    while (k < m.size()) {
        std::size_t n = characterLength(t, i + k);
        if (n == 2) {
            if (k + 1 >= m.size() || t[i + k] != m[k] || t[i + k + 1] != m[k + 1]) return false;
        } else {
            auto a = static_cast<unsigned char>(t[i + k]);
            auto b = static_cast<unsigned char>(m[k]);
            if (cs == Case::IgnoreAscii ? fold(a) != fold(b) : a != b) return false;
        }
        k += n;
    }
    return true;
}

int plainFind(std::string_view t, std::string_view m, Case cs) {
    if (t.empty()) return -1;
    if (m.empty()) return 1;
    for (std::size_t i : boundaries(t))
        if (i < t.size() && plainMatch(t, i, m, cs)) return static_cast<int>(i) + 1;
    return -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavimere::fuzz::FuzzInput in(data, size);
    const Case cs = (in.byte() & 1) ? Case::IgnoreAscii : Case::Exact;
    const std::string text = in.text();
    const std::string marker = in.text();
    const std::string other = in.text();
    const auto b = boundaries(text);

    const int p = findText(text, marker, cs);
    if (p != plainFind(text, marker, cs)) fail("findText differs from the plain scan", text + "|" + marker);
    if (p > 0) {
        const auto start = static_cast<std::size_t>(p - 1);
        if (!isBoundary(b, start) || !isBoundary(b, start + marker.size()))
            fail("a match starts or ends inside a character", text + "|" + marker);
    }

    // Replacing: the pieces outside the matches stay whole characters, so replacing the
    // marker by itself changes nothing and counting agrees with the number of replacements.
    const std::string same = replaceAll(text, marker, marker, cs);
    if (cs == Case::Exact && same != text) fail("replacing a marker by itself changed the text", text + "|" + marker);
    if (!marker.empty() && marker.find('\x01') == std::string::npos && text.find('\x01') == std::string::npos) {
        const std::string marked = replaceAll(text, marker, "\x01", cs);
        const auto ones = static_cast<int>(std::count(marked.begin(), marked.end(), '\x01'));
        if (ones != countOccurrences(text, marker, cs)) fail("countOccurrences differs from replaceAll", text + "|" + marker);
    }

    // Splitting and joining again give the text (less a final separator).
    if (!marker.empty()) {
        const auto pieces = splitText(text, marker);
        std::string joined;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (i) joined += marker;
            joined += pieces[i];
        }
        if (joined != text && joined + marker != text) fail("split pieces do not join to the text", text + "|" + marker);
        for (std::size_t n = 0; n <= pieces.size() + 1; ++n) {
            const std::string f = getDelimitedField(text, marker, static_cast<int>(n));
            if (n >= 1 && n <= pieces.size() ? f != pieces[n - 1] : !f.empty())
                fail("getDelimitedField differs from splitText", text + "|" + marker);
        }
    }

    // Lines: a line end always ends a line, so the lines are the pieces between the byte pairs
    // CR LF; where no lead byte stands before a CR or LF in character steps they are the
    // pieces splitText cuts at CR LF.
    {
        const auto lines = splitLines(text);
        if (lines != tavimere::fuzz::plain::linesByBytes(text)) fail("splitLines differs from the byte pairs CR LF", text);
        bool leadBeforeLineByte = false;
        for (std::size_t i = 0; i + 1 < text.size(); i += characterLength(text, i))
            if (isLeadByte(text[i]) && (text[i + 1] == '\r' || text[i + 1] == '\n')) leadBeforeLineByte = true;
        if (!leadBeforeLineByte && lines != splitText(text, "\r\n")) fail("splitLines differs from splitText", text);
    }

    // takeTextBefore + marker + takeTextAfter is the text when the marker is found.
    const int q = findText(text, marker, Case::IgnoreAscii);
    if (q > 0) {
        const std::string before = takeTextBefore(text, marker);
        const std::string after = takeTextAfter(text, marker);
        if (before.size() + marker.size() + after.size() != text.size() ||
            text.compare(0, before.size(), before) != 0 || text.compare(text.size() - after.size(), after.size(), after) != 0)
            fail("takeTextBefore/After do not surround the marker", text + "|" + marker);
    } else if (!takeTextAfter(text, marker).empty() || !takeTextBefore(text, marker).empty()) {
        fail("a marker not found still cut the text", text + "|" + marker);
    }

    // Case folding touches ASCII letters of single-byte characters only.
    const std::string lower = toLowerAscii(text);
    if (lower.size() != text.size() || !equalsIgnoreAsciiCase(lower, toUpperAscii(text)))
        fail("case folding changed more than ASCII letters", text);
    if (toHalfWidth(text).size() > text.size()) fail("the half-width form grew", text);

    // Conversion survives any bytes; well-formed GBK of ASCII only comes back unchanged.
    const std::string utf8 = toUtf8(text);
    if (isWellFormedGbk(other) && other.find_first_of("\x80") == std::string::npos) {
        bool ascii = std::all_of(other.begin(), other.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (ascii && gbk(toUtf8(other)) != other) fail("ASCII text did not survive the conversion", other);
    }
    (void)utf8;

    // Numbers: always finite; a count is the number cut to its integer part.
    const double v = readNumber(other);
    if (!std::isfinite(v)) fail("readNumber answered a number that is not finite", other);
    const int c = readCount(other);
    if (std::fabs(v) < 2e9 && c != static_cast<int>(std::trunc(v))) fail("readCount is not the cut number", other);

    // Two-byte units are the text by position, an odd last byte dropped.
    std::string units;
    for (const auto& u : twoByteUnits(text)) units += u;
    if (units != text.substr(0, text.size() - text.size() % 2)) fail("twoByteUnits lost bytes", text);
    return 0;
}
