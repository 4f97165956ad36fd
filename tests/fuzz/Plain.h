#pragma once
// Plain restatements the targets compare the program's functions with: slow, obvious loops
// over bytes and character starts, written without the program's own search helpers.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavimere::fuzz::plain {

inline bool lead(char c) { return static_cast<unsigned char>(c) >= 0x80; }

// The character starts of the text (a byte of 0x80 or more and the byte after it are one
// character) and its end, as one flag a position.
struct Starts {
    std::vector<char> flag;
    bool operator[](std::size_t i) const { return i < flag.size() && flag[i]; }
};
inline Starts starts(std::string_view t) {
    Starts b;
    b.flag.assign(t.size() + 1, 0);
    for (std::size_t i = 0; i < t.size(); i += (lead(t[i]) && i + 1 < t.size()) ? 2 : 1) b.flag[i] = 1;
    b.flag[t.size()] = 1;
    return b;
}
inline bool isStart(const Starts& b, std::size_t i) { return b[i]; }

inline char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Byte i of the text holds the marker, compared exactly or with ASCII letter case folded,
// beginning and ending at character starts (with `b` the starts of the text).
inline bool matchesAt(std::string_view t, const Starts& b, std::size_t i, std::string_view m,
                      bool foldCase) {
    if (m.size() > t.size() - i || !isStart(b, i) || !isStart(b, i + m.size())) return false;
    for (std::size_t k = 0; k < m.size(); ++k) {
        // Case folds only single-byte characters: a byte behind a lead byte compares exactly.
        const bool single = isStart(b, i + k) && !(lead(t[i + k]) && i + k + 1 < t.size());
        if (foldCase && single ? foldAscii(t[i + k]) != foldAscii(m[k]) : t[i + k] != m[k]) return false;
    }
    return true;
}

// The first byte position where the marker stands as whole characters, or npos.
inline std::size_t find(std::string_view t, std::string_view m, bool foldCase = false) {
    const auto b = starts(t);
    for (std::size_t i = 0; i < t.size(); ++i)
        if (b[i] && matchesAt(t, b, i, m, foldCase)) return i;
    return std::string_view::npos;
}

// Every occurrence of the marker, left to right, not overlapping, replaced.
inline std::string replaceAll(std::string_view t, std::string_view m, std::string_view by, bool foldCase = false) {
    if (m.empty()) return std::string(t);
    const auto b = starts(t);
    std::string out;
    std::size_t i = 0;
    while (i < t.size()) {
        if (matchesAt(t, b, i, m, foldCase)) {
            out += by;
            i += m.size();
        } else {
            const std::size_t n = (lead(t[i]) && i + 1 < t.size()) ? 2 : 1;
            out.append(t.substr(i, n));
            i += n;
        }
    }
    return out;
}

// Each ASCII byte of `bytes` taken out, one after another, letter case ignored, by replaceAll.
inline std::string removeEach(std::string_view t, std::string_view bytes) {
    std::string out(t);
    for (char c : bytes) out = replaceAll(out, std::string_view(&c, 1), "", true);
    return out;
}

// The pieces between the byte pairs CR LF, empty ones included, and the rest when it is not
// empty: what a reader of lines must give whatever bytes stand before a line end.
inline std::vector<std::string> linesByBytes(std::string_view t) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] == '\r' && t[i + 1] == '\n') {
            lines.emplace_back(t.substr(from, i - from));
            from = i + 2;
            ++i;
        }
    }
    if (from < t.size()) lines.emplace_back(t.substr(from));
    return lines;
}

inline int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "%XX" as its byte; every other byte as it is.
inline std::string percentDecode(std::string_view t) {
    std::string out;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '%' && i + 2 < t.size() && hexValue(t[i + 1]) >= 0 && hexValue(t[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(t[i + 1]) * 16 + hexValue(t[i + 2]));
            i += 2;
        } else {
            out += t[i];
        }
    }
    return out;
}

// The five character references a page writes for & < > " ' back as their bytes.
inline std::string htmlUnescape(std::string_view t) {
    static const std::pair<std::string_view, char> kRefs[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
    std::string out;
    for (std::size_t i = 0; i < t.size();) {
        bool replaced = false;
        for (const auto& [ref, c] : kRefs) {
            if (t.substr(i, ref.size()) == ref) {
                out += c;
                i += ref.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += t[i++];
    }
    return out;
}

}  // namespace tavimere::fuzz::plain
