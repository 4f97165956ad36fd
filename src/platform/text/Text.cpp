#include "platform/text/Text.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include <iconv.h>

#include <atomic>
#include <charconv>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace tavimere::platform {

namespace {

// One converter per thread and direction: iconv_t is not safe to share.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in`; on an invalid or unconvertible sequence writes `replacement` and skips
    // `skip(in, pos)` bytes. Answers whether every sequence converted.
    template <typename Skip>
    bool convert(std::string_view in, std::string& out, std::string_view replacement, Skip skip) {
        out.clear();
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            out.assign(in);
            return false;
        }
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        bool clean = true;
        char buffer[1024];
        auto* src = const_cast<char*>(in.data());
        std::size_t left = in.size();
        while (left > 0) {
            char* dst = buffer;
            std::size_t room = sizeof buffer;
            std::size_t r = iconv(cd_, &src, &left, &dst, &room);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            if (r != static_cast<std::size_t>(-1)) continue;
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL (a cut sequence at the end): replace and step over it.
            clean = false;
            out.append(replacement);
            std::size_t n = skip(std::string_view(src, left));
            src += n;
            left -= n;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return clean;
    }

private:
    iconv_t cd_;
};

std::size_t utf8SequenceLength(std::string_view s) {
    auto b = static_cast<unsigned char>(s[0]);
    std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    if (b >= 0x80 && b < 0xC0) n = 1;
    std::size_t i = 1;
    while (i < n && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

Converter& utf8ToGbk() {
    thread_local Converter c("GBK", "UTF-8");
    return c;
}
Converter& gbkToUtf8() {
    thread_local Converter c("UTF-8", "GBK");
    return c;
}

inline unsigned char foldAscii(unsigned char b) {
    return (b >= 'A' && b <= 'Z') ? static_cast<unsigned char>(b + ('a' - 'A')) : b;
}

// Does `marker` match `text` at byte index i (a character start)? Double-byte characters of
// the text compare exactly; single bytes fold ASCII case when asked.
bool matchesAt(std::string_view text, std::size_t i, std::string_view marker, Case cs) {
    if (marker.size() > text.size() - i) return false;
    std::size_t k = 0;
    while (k < marker.size()) {
        auto t = static_cast<unsigned char>(text[i + k]);
        auto m = static_cast<unsigned char>(marker[k]);
        if (isLeadByte(t) && i + k + 1 < text.size()) {
            // A double-byte character of the text is matched whole or not at all: a marker
            // that ends on its lead byte would leave half a character behind the match.
            if (k + 1 >= marker.size()) return false;
            if (t != m ||
                static_cast<unsigned char>(text[i + k + 1]) != static_cast<unsigned char>(marker[k + 1]))
                return false;
            k += 2;
            continue;
        }
        if (cs == Case::IgnoreAscii ? foldAscii(t) != foldAscii(m) : t != m) return false;
        ++k;
    }
    return true;
}

// Index (0-based) of the first match at or after the character start `from`, or npos.
// The next index at or after `from` that holds `byte` (or, folding, either case of it).
class ByteFinder {
public:
    ByteFinder(std::string_view text, unsigned char byte, bool fold)
        : text_(text), a_(fold ? static_cast<unsigned char>(byte | 0x20) : byte),
          b_(fold ? static_cast<unsigned char>(byte & ~0x20) : byte) {}
    std::size_t next(std::size_t from) {
        if (!started_ || nextA_ < from) nextA_ = find(a_, from);
        if (!started_ || nextB_ < from) nextB_ = a_ == b_ ? nextA_ : find(b_, from);
        started_ = true;
        return std::min(nextA_, nextB_);
    }

private:
    std::size_t find(unsigned char byte, std::size_t from) const {
        if (from >= text_.size()) return std::string_view::npos;
        const void* hit = std::memchr(text_.data() + from, byte, text_.size() - from);
        return hit ? static_cast<const char*>(hit) - text_.data() : std::string_view::npos;
    }
    std::string_view text_;
    unsigned char a_, b_;
    std::size_t nextA_ = 0, nextB_ = 0;
    bool started_ = false;
};

// The first byte below 0x80 in [from, limit), or limit; eight bytes at a time.
std::size_t nextSingleByte(std::string_view text, std::size_t from, std::size_t limit) {
    std::size_t i = from;
    for (; i + 8 <= limit; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        const std::uint64_t low = ~word & 0x8080808080808080ull;
        if (low) return i + (static_cast<std::size_t>(__builtin_ctzll(low)) >> 3);
    }
    while (i < limit && isLeadByte(text[i])) ++i;
    return i;
}

// Walks the character steps from the character start i (< p <= size - 1, so every lead byte
// met has its trail byte) and answers the first character start at or after p. Bytes of 0x80
// and above pair off from a character start, so a run of them is jumped at once: the byte
// below 0x80 that ends a run is a one-byte character or the trail of the run's last lead,
// and either way the next character starts right after it.
std::size_t stepTowards(std::string_view text, std::size_t i, std::size_t p) {
    while (i < p) {
        const std::size_t q = nextSingleByte(text, i, p);
        if (q == p) return i + (p - i + 1) / 2 * 2;
        i = q + 1;
    }
    return i;
}

// The first character start at or after `from` (itself a character start) where `marker`
// matches. Only bytes that can begin a match are looked at closely: memchr finds them, and
// the character steps are walked up to each to see whether it starts a character.
std::size_t findIndex(std::string_view text, std::string_view marker, Case cs, std::size_t from) {
    if (text.empty() || from >= text.size()) return std::string_view::npos;
    if (marker.empty()) return from;
    const auto first = static_cast<unsigned char>(marker[0]);
    const bool fold = cs == Case::IgnoreAscii && ((first | 0x20) >= 'a' && (first | 0x20) <= 'z');
    ByteFinder candidates(text, first, fold);
    std::size_t i = from;
    while (i < text.size()) {
        const std::size_t p = candidates.next(i);
        if (p == std::string_view::npos) return p;
        i = stepTowards(text, i, p);
        if (i != p) continue;  // a trail byte: look on from the next character
        if (matchesAt(text, i, marker, cs)) return i;
        i += characterLength(text, i);
    }
    return std::string_view::npos;
}

}  // namespace

Text gbk(std::string_view utf8) {
    Text out;
    utf8ToGbk().convert(utf8, out, "?", utf8SequenceLength);
    return out;
}

std::string toUtf8(std::string_view gbkText) {
    std::string out;
    gbkToUtf8().convert(gbkText, out, "\xEF\xBF\xBD", [](std::string_view) { return 1; });
    return out;
}

bool encodableInGbk(std::string_view utf8) {
    Text out;
    return utf8ToGbk().convert(utf8, out, "?", utf8SequenceLength);
}

int findText(std::string_view text, std::string_view marker, Case cs, int from) {
    if (from < 1) from = 1;
    std::size_t i = findIndex(text, marker, cs, static_cast<std::size_t>(from - 1));
    return i == std::string_view::npos ? -1 : static_cast<int>(i) + 1;
}

bool containsText(std::string_view text, std::string_view marker, Case cs) {
    return findIndex(text, marker, cs, 0) != std::string_view::npos;
}

Text takeTextAfter(std::string_view text, std::string_view marker) {
    std::size_t i = findIndex(text, marker, Case::IgnoreAscii, 0);
    if (i == std::string_view::npos) return {};
    return Text(text.substr(i + marker.size()));
}

Text takeTextBefore(std::string_view text, std::string_view marker) {
    std::size_t i = findIndex(text, marker, Case::IgnoreAscii, 0);
    if (i == std::string_view::npos) return {};
    return Text(text.substr(0, i));
}

std::size_t forEachPiece(std::string_view text, std::string_view separator,
                         const std::function<bool(std::string_view piece)>& visit) {
    return walkPieces(text, separator, [&visit](std::string_view piece) { return visit(piece); });
}

std::size_t forEachLine(std::string_view text, const std::function<bool(std::string_view line)>& visit) {
    // A lead byte before CR or LF is a character of its own, so every CR is a character
    // start and every CR LF ends a line: the walk is a search for CR LF.
    std::size_t visited = 0;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string_view::npos; start = end + 2) {
        ++visited;
        if (!visit(text.substr(start, end - start))) return visited;
    }
    if (start < text.size()) {
        ++visited;
        visit(text.substr(start));
    }
    return visited;
}

bool hasLine(std::string_view text, std::string_view line) {
    // A line never holds a CR LF.
    if (line.find("\r\n") != std::string_view::npos) return false;
    // An empty text has no line, and nothing follows a final CR LF.
    auto endsLine = [&](std::size_t end) {
        return end == text.size() ? end > 0 && !line.empty() : text.compare(end, 2, "\r\n") == 0;
    };
    if (text.size() >= line.size() && text.compare(0, line.size(), line) == 0 && endsLine(line.size())) return true;
    // A later line: CR LF + the line, then a line end or the end of the text.
    const std::string needle = "\r\n" + std::string(line);
    const char* const begin = text.data();
    for (std::size_t from = 0; from + needle.size() <= text.size();) {
        const void* found = ::memmem(begin + from, text.size() - from, needle.data(), needle.size());
        if (!found) return false;
        const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(found) - begin);
        if (endsLine(at + needle.size())) return true;
        from = at + 1;
    }
    return false;
}

std::vector<Text> splitLines(std::string_view text) {
    std::vector<Text> lines;
    forEachLine(text, [&lines](std::string_view line) {
        lines.emplace_back(line);
        return true;
    });
    return lines;
}

bool isFixedWidthLines(std::string_view text, std::string_view separator, std::size_t& width) {
    width = 0;
    if (text.empty() || separator.empty() || isLeadByte(separator[0])) return false;
    std::size_t first = 0;
    walkPieces(text, separator, [&first](std::string_view piece) {
        first = piece.size();
        return false;
    });
    const std::size_t line = first + separator.size();
    if (first == 0 || first % 2 != 0 || text.size() % line != 0) return false;
    const char* p = text.data();
    const char* end = p + text.size();
    if (first == 6 && separator.size() == 2 && std::endian::native == std::endian::little) {
        // Three characters and a two-byte separator: one load a line.
        const std::uint64_t mask = 0xFFFF008000800080ull;
        const std::uint64_t expected = 0x0000008000800080ull |
                                       std::uint64_t(static_cast<unsigned char>(separator[0])) << 48 |
                                       std::uint64_t(static_cast<unsigned char>(separator[1])) << 56;
        for (; p < end; p += 8) {
            std::uint64_t x;
            std::memcpy(&x, p, 8);
            if ((x & mask) != expected) return false;
        }
        width = first;
        return true;
    }
    const auto* s = separator.data();
    const std::size_t sn = separator.size();
    for (; p < end; p += line) {
        unsigned char leads = 0xFF;  // keeps the top bit while every lead byte has it
        for (std::size_t b = 0; b < first; b += 2) leads &= static_cast<unsigned char>(p[b]);
        bool at = (leads & 0x80) != 0;
        for (std::size_t j = 0; j < sn; ++j) at = at && p[first + j] == s[j];
        if (!at) return false;
    }
    width = first;
    return true;
}

std::size_t countPieces(std::string_view text, std::string_view separator) {
    return walkPieces(text, separator, [](std::string_view) { return true; });
}

std::vector<Text> splitText(std::string_view text, std::string_view separator) {
    std::vector<Text> pieces;
    walkPieces(text, separator, [&pieces](std::string_view piece) {
        pieces.emplace_back(piece);
        return true;
    });
    return pieces;
}

Text getDelimitedField(std::string_view text, std::string_view separator, int n) {
    if (n < 1) return {};
    auto pieces = splitText(text, separator);
    if (static_cast<std::size_t>(n) > pieces.size()) return {};
    return pieces[static_cast<std::size_t>(n - 1)];
}

Text replaceAll(std::string_view text, std::string_view from, std::string_view to, Case cs) {
    if (from.empty()) return Text(text);
    std::size_t match = findIndex(text, from, cs, 0);
    if (match == std::string_view::npos) return Text(text);
    Text out;
    out.reserve(text.size());
    std::size_t kept = 0;  // the search goes on where a match ended, as from a character start
    while (match != std::string_view::npos) {
        out.append(text.substr(kept, match - kept));
        out.append(to);
        kept = match + from.size();
        match = findIndex(text, from, cs, kept);
    }
    out.append(text.substr(std::min(kept, text.size())));
    return out;
}

Text removeAll(std::string_view text, std::string_view what, Case cs) {
    return replaceAll(text, what, {}, cs);
}

int countOccurrences(std::string_view text, std::string_view what, Case cs) {
    if (what.empty()) return 0;
    int count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (matchesAt(text, i, what, cs)) {
            ++count;
            i += what.size();
        } else {
            i += characterLength(text, i);
        }
    }
    return count;
}

std::vector<Text> twoByteUnits(std::string_view text) {
    std::vector<Text> units;
    units.reserve(text.size() / 2);
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) units.emplace_back(text.substr(i, 2));
    return units;
}

std::vector<Text> characters(std::string_view text) {
    std::vector<Text> chars;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = characterLength(text, i);
        chars.emplace_back(text.substr(i, n));
        i += n;
    }
    return chars;
}

bool isWellFormedGbk(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        if (b == 0x80 || b == 0xFF || i + 1 >= text.size()) return false;
        auto t = static_cast<unsigned char>(text[i + 1]);
        if (t < 0x40 || t == 0x7F || t == 0xFF) return false;
        i += 2;
    }
    return true;
}

bool looksLikeUtf8(std::string_view text) {
    bool high = false;
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        high = true;
        std::size_t n = (b >= 0xC2 && b <= 0xDF) ? 2 : (b >= 0xE0 && b <= 0xEF) ? 3 : (b >= 0xF0 && b <= 0xF4) ? 4 : 0;
        if (n == 0 || i + n > text.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return high;
}

namespace {
// Shifts the single-byte letters from..from+25 by `delta`; double-byte characters stay.
Text shiftAsciiLetters(std::string_view text, char from, int delta) {
    Text out(text);
    for (std::size_t i = 0; i < out.size();) {
        std::size_t n = characterLength(out, i);
        if (n == 1 && out[i] >= from && out[i] <= from + 25) out[i] = static_cast<char>(out[i] + delta);
        i += n;
    }
    return out;
}
}  // namespace

Text toLowerAscii(std::string_view text) { return shiftAsciiLetters(text, 'A', 'a' - 'A'); }
Text toUpperAscii(std::string_view text) { return shiftAsciiLetters(text, 'a', 'A' - 'a'); }

bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && matchesAt(a, 0, b, Case::IgnoreAscii);
}

Text escapeHtmlText(std::string_view text) {
    Text out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

Text escapeLinkQuery(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    Text out;
    out.reserve(text.size());
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '%' || b <= 0x20 || b == 0x7F) {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

Text trimBlanks(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t b = 0, e = text.size();
    while (b < e && blank(text[b])) ++b;
    while (e > b && blank(text[e - 1])) --e;
    return Text(text.substr(b, e - b));
}

Text toHalfWidth(std::string_view text) {
    Text out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = characterLength(text, i);
        if (n == 2) {
            auto lead = static_cast<unsigned char>(text[i]);
            auto trail = static_cast<unsigned char>(text[i + 1]);
            char ascii = 0;
            // A3A4 is the full-width yen sign and A3FE the full-width macron: no ASCII form.
            if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFD && trail != 0xA4)
                ascii = static_cast<char>(trail - 0x80);
            else if (lead == 0xA1 && trail == 0xA1)
                ascii = ' ';
            else if (lead == 0xA1 && trail == 0xE7)
                ascii = '$';
            else if (lead == 0xA1 && trail == 0xAB)
                ascii = '~';
            if (ascii) {
                out.push_back(ascii);
                i += 2;
                continue;
            }
        }
        out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

Text percentEncode(std::string_view bytes, bool (*encode)(unsigned char)) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    Text out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (encode(b)) {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

bool asciiOutsideUnreserved(unsigned char byte) {
    if (byte >= 0x80) return false;
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                            byte == '~';
    return !unreserved;
}

bool unsendableInRequestTarget(unsigned char byte) {
    return byte <= 0x20 || byte == '#' || byte == 0x7F;
}

double readNumber(std::string_view text) {
    std::size_t i = 0;
    auto digit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n'))
        ++i;
    std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (digit(i)) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        std::size_t frac = 0;
        while (digit(j)) ++j, ++frac;
        if (frac > 0 || digits > 0) i = j;
        digits += frac;
    }
    if (digits == 0) return 0.0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (digit(j)) {
            while (digit(j)) ++j;
            i = j;
        }
    }
    // from_chars reads with the C locale's decimal point whatever the user's locale is (strtod
    // would read "22.8" as 22 under a locale with a decimal comma). It takes no "+" sign.
    std::string_view number = text.substr(start, i - start);
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    double v = 0.0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), v);
    (void)end;
    if (error != std::errc()) return 0.0;  // beyond the range of a double
    return std::isfinite(v) ? v : 0.0;
}

int readCount(std::string_view text) {
    double v = std::trunc(readNumber(text));
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

Text decimalText(long long value) { return std::to_string(value); }

namespace {
std::atomic<std::uint32_t> seedCounter{0};
std::atomic<std::uint32_t (*)()> tickOverride{nullptr};
}  // namespace

std::uint32_t millisecondTick() {
    if (auto f = tickOverride.load()) return f();
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void setMillisecondTickForTesting(std::uint32_t (*tick)()) { tickOverride.store(tick); }

void setSeedCounterForTesting(std::uint32_t value) { seedCounter.store(value); }

void RandomGenerator::seed() {
    std::uint32_t tick = millisecondTick();
    std::uint32_t counter = seedCounter.load();
    // The counter grows by ((tick + counter) mod 256) + 100, so that two seedings within one
    // millisecond differ.
    while (!seedCounter.compare_exchange_weak(counter, counter + ((tick + counter) % 256u) + 100u)) {
    }
    state_ = tick + counter;
}

RandomGenerator& threadRandom() {
    thread_local RandomGenerator generator;
    return generator;
}

}  // namespace tavimere::platform
