#pragma once
// The one place for the byte rules of GBK text.
//
// Inside the program every text is GBK bytes held in a std::string (`Text`). A Chinese
// character is a lead byte >= 0x80 followed by a trail byte. Positions and lengths count
// bytes and positions start at 1; a search that finds nothing answers -1. Searches walk the
// text one character at a time, so a match never starts on a trail byte. Case folding
// touches the ASCII letters A-Z / a-z only.
#include <cstdint>
#include <functional>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace tavimere::platform {

using Text = std::string;  // GBK bytes

enum class Case { Exact, IgnoreAscii };

inline bool isLeadByte(unsigned char b) { return b >= 0x80; }
inline bool isLeadByte(char b) { return static_cast<unsigned char>(b) >= 0x80; }

// Byte length of the character that starts at index i (0-based): 2 for a lead byte that has
// a byte after it, else 1.
inline std::size_t characterLength(std::string_view text, std::size_t i) {
    return (isLeadByte(text[i]) && i + 1 < text.size()) ? 2 : 1;
}

// --- conversion -----------------------------------------------------------------------------

// UTF-8 -> GBK. Characters GBK cannot hold become "?". Meant for literals: gbk("立即起名").
Text gbk(std::string_view utf8);
// GBK -> UTF-8. Bytes that are not valid GBK become U+FFFD.
std::string toUtf8(std::string_view gbkText);
// True when every character of the UTF-8 text can be written in GBK.
bool encodableInGbk(std::string_view utf8);

// --- searching ------------------------------------------------------------------------------

// Position (from 1) of the first occurrence of `marker` at or after byte position `from`,
// or -1. An empty marker is found at position `from` of a non-empty text; nothing is found
// in an empty text. `from` should itself be the start of a character.
int findText(std::string_view text, std::string_view marker, Case cs = Case::IgnoreAscii,
             int from = 1);
bool containsText(std::string_view text, std::string_view marker, Case cs = Case::Exact);

// Everything behind the first occurrence of the marker (ASCII case ignored); empty when absent.
Text takeTextAfter(std::string_view text, std::string_view marker);
// Everything before the first occurrence of the marker; empty when absent or at position 1.
Text takeTextBefore(std::string_view text, std::string_view marker);

// Pieces between separators (compared exactly, in character steps), empty pieces included,
// plus the rest after the last separator when it is not empty. An empty text has no pieces.
std::vector<Text> splitText(std::string_view text, std::string_view separator);
// Piece n (from 1) of splitText, or empty when there is no such piece.
Text getDelimitedField(std::string_view text, std::string_view separator, int n);
// The pieces of splitText one by one, in order, without building the list: `visit` gets each
// piece (a view into `text`) and answers false to stop the walk there. Answers the number of
// pieces visited.
std::size_t forEachPiece(std::string_view text, std::string_view separator,
                         const std::function<bool(std::string_view piece)>& visit);
// Copies n bytes, without a call for the short pieces texts are mostly made of.
inline void copyBytes(char* out, const char* in, std::size_t n) {
    if (n >= 8 && n <= 16) {
        std::memcpy(out, in, 8);
        std::memcpy(out + n - 8, in + n - 8, 8);
    } else if (n >= 4 && n < 8) {
        std::memcpy(out, in, 4);
        std::memcpy(out + n - 4, in + n - 4, 4);
    } else if (n > 16 && n <= 32) {
        std::memcpy(out, in, 16);
        std::memcpy(out + n - 16, in + n - 16, 16);
    } else if (n > 32) {
        std::memcpy(out, in, n);
    } else {
        for (std::size_t i = 0; i < n; ++i) out[i] = in[i];
    }
}

// The same walk for a visitor the compiler sees (a lambda), without a call through
// std::function per piece: long lists walked in place.
template <class Visit>
std::size_t walkPieces(std::string_view text, std::string_view separator, Visit&& visit) {
    if (text.empty()) return 0;
    if (separator.empty()) {
        visit(text);
        return 1;
    }
    const char first = separator[0];
    const std::size_t size = text.size();
    const std::size_t length = separator.size();
    std::size_t visited = 0;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < size) {
        const char c = text[i];
        bool at = c == first && i + length <= size;
        for (std::size_t j = 1; at && j < length; ++j) at = text[i + j] == separator[j];
        if (at) {
            ++visited;
            if (!visit(text.substr(start, i - start))) return visited;
            i += length;
            start = i;
        } else {
            i += (isLeadByte(c) && i + 1 < size) ? 2 : 1;
        }
    }
    if (start < size) {
        ++visited;
        visit(text.substr(start));
    }
    return visited;
}
// Whether the text is lines of one even width whose every other byte from the first is a lead
// byte (lines of double-byte characters), each followed by the separator (which does not
// begin with a lead byte): then its pieces are those lines, `width` bytes each, one after the
// other with the separator between, and a walk can step from line to line.
bool isFixedWidthLines(std::string_view text, std::string_view separator, std::size_t& width);
// The number of pieces splitText gives, counted without building them.
std::size_t countPieces(std::string_view text, std::string_view separator);

// The lines of a text whose lines end with CR LF (a file a user may have edited by hand):
// the pieces forEachPiece(text, "\r\n", visit) gives, except that a line end always ends a
// line: a lead byte whose trail would be CR or LF stands alone, as one byte, so no CR LF is
// ever taken for the second half of a character. Every other character is stepped whole
// (which, CR and LF never being trail bytes then, makes every CR LF of the text a line end).
std::size_t forEachLine(std::string_view text, const std::function<bool(std::string_view line)>& visit);
// True when forEachLine visits a line equal to `line` byte for byte. Every CR LF of a text
// being a line end, this is a search of the bytes for the line with a line end (or the text's
// start or end) on either side, without walking the lines.
bool hasLine(std::string_view text, std::string_view line);
// The lines of forEachLine as a list.
std::vector<Text> splitLines(std::string_view text);

// Replaces every occurrence (left to right, not overlapping, never starting on a trail byte).
Text replaceAll(std::string_view text, std::string_view from, std::string_view to,
                Case cs = Case::Exact);
Text removeAll(std::string_view text, std::string_view what, Case cs = Case::Exact);
// Counts occurrences the same way replaceAll finds them.
int countOccurrences(std::string_view text, std::string_view what, Case cs = Case::Exact);

// --- characters -----------------------------------------------------------------------------

// The text cut into two-byte units by position, without looking at lead and trail bytes;
// an odd last byte is dropped.
std::vector<Text> twoByteUnits(std::string_view text);
// The text cut into characters (a double-byte character or a single byte).
std::vector<Text> characters(std::string_view text);
// True when the two bytes at `p` (0-based) form a double-byte character.
inline bool isDoubleByteAt(std::string_view text, std::size_t p) {
    return p + 1 < text.size() && isLeadByte(text[p]);
}

// True when the text is well-formed GBK: single bytes 00-7F and double-byte characters of a
// lead byte 81-FE and a trail byte 40-7E or 80-FE; no byte is left over.
bool isWellFormedGbk(std::string_view text);
// True when the text holds a byte of 80 or more and is well-formed UTF-8 as a whole: text that
// was saved in UTF-8 where GBK is expected (real GBK Chinese text practically never is).
bool looksLikeUtf8(std::string_view text);

Text toLowerAscii(std::string_view text);
Text toUpperAscii(std::string_view text);
bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b);

// The text for an HTML page: the bytes & < > " ' become their character references. These
// bytes are never the trail byte of a GBK character, so every character stays whole; a text
// without them comes back unchanged.
Text escapeHtmlText(std::string_view text);

// A text for the query of a link in a page, so that the browser hands back exactly these
// bytes once the address is percent-decoded: "%", the control bytes, the blank and 0x7F
// become %XX; every other byte (GBK characters included) stays as it is.
Text escapeLinkQuery(std::string_view text);

// Removes blanks (space, tab, CR, LF) at both ends.
Text trimBlanks(std::string_view text);

// The half-width form: the full-width forms of the printable ASCII characters (full-width
// letters, digits and marks, GBK A3A1..A3FD, A1E7 "＄" and A1AB "～") and the full-width blank
// A1A1 become their ASCII bytes; every other byte and character stays as it is.
Text toHalfWidth(std::string_view text);

// --- percent-encoding -----------------------------------------------------------------------

// Every byte for which `encode` answers true written as "%" and two upper-case hex digits;
// every other byte (GBK bytes included) stays as it is.
Text percentEncode(std::string_view bytes, bool (*encode)(unsigned char));
// The bytes an HTTP request target cannot carry as they are: the blank, "#" (it would end the
// target), the control bytes 00-1F and DEL.
bool unsendableInRequestTarget(unsigned char byte);
// The ASCII bytes outside the unreserved set of RFC 3986 (letters, digits, "-", ".", "_",
// "~"): encoded, they cannot end or split a query value. Bytes 0x80 and above answer false.
bool asciiOutsideUnreserved(unsigned char byte);

// --- numbers --------------------------------------------------------------------------------

// A decimal number read from the front of a text: leading blanks skipped, optional sign,
// digits, a fraction and an exponent; reading stops at the first byte that cannot continue
// the number; no digits give 0.
double readNumber(std::string_view text);
// The same, cut to its integer part (saturated to the int range).
int readCount(std::string_view text);
Text decimalText(long long value);

// --- random numbers -------------------------------------------------------------------------

// The linear-congruential generator of the program. Each thread has its own state, 1 when
// the thread starts.
class RandomGenerator {
public:
    std::uint32_t state() const { return state_; }
    void setState(std::uint32_t s) { state_ = s; }
    // x := x * 214013 + 2531011 (mod 2^32); r = (x >> 16) & 0x7FFF.
    int next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFF);
    }
    // A position from 1 to n (1 + r mod n); n <= 0 gives 0 without drawing.
    int position(int n) { return n <= 0 ? 0 : 1 + next() % n; }
    // Seeds from the millisecond clock plus the process-wide counter.
    void seed();

private:
    std::uint32_t state_ = 1;
};

// The calling thread's generator.
RandomGenerator& threadRandom();

// The millisecond tick used for seeding (steady clock). Tests may fix it.
std::uint32_t millisecondTick();
void setMillisecondTickForTesting(std::uint32_t (*tick)());
// Sets the process-wide seeding counter (tests that replay a run from a known seed).
void setSeedCounterForTesting(std::uint32_t value);

}  // namespace tavimere::platform
