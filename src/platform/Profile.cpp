#include "platform/Profile.h"

#include <mutex>
#include <vector>

#include "platform/Files.h"

namespace tavimere::platform {

namespace {

// Read-modify-write of a settings file is one step for every thread of the process.
std::mutex& profileMutex() {
    static std::mutex m;
    return m;
}

struct Line {
    Text raw;      // the line without its line end
    Text section;  // for a section header: its name
    Text key;      // for a key line: its name
    bool isSection = false;
    bool isKey = false;
};

std::vector<Line> parse(const std::string& bytes) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        Line line;
        line.raw = bytes.substr(start, end - start);
        if (!line.raw.empty() && line.raw.back() == '\r') line.raw.pop_back();
        Text t = trimBlanks(line.raw);
        if (!t.empty() && t.front() == '[') {
            std::size_t close = t.find(']');
            if (close != Text::npos) {
                line.isSection = true;
                line.section = trimBlanks(t.substr(1, close - 1));
            }
        } else if (!t.empty() && t.front() != ';') {
            std::size_t eq = t.find('=');
            if (eq != Text::npos) {
                line.isKey = true;
                line.key = trimBlanks(t.substr(0, eq));
            }
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// Index range [begin, end) of the first section with that name (the lines after its
// header), or begin == npos.
std::pair<std::size_t, std::size_t> findSection(const std::vector<Line>& lines, const Text& section) {
    constexpr auto npos = static_cast<std::size_t>(-1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].isSection || !equalsIgnoreAsciiCase(lines[i].section, section)) continue;
        std::size_t j = i + 1;
        while (j < lines.size() && !lines[j].isSection) ++j;
        return {i + 1, j};
    }
    return {npos, npos};
}

std::size_t findKey(const std::vector<Line>& lines, std::size_t begin, std::size_t end,
                    const Text& key) {
    for (std::size_t i = begin; i < end; ++i)
        if (lines[i].isKey && equalsIgnoreAsciiCase(lines[i].key, key)) return i;
    return static_cast<std::size_t>(-1);
}

Text valueOf(const Line& line) {
    std::size_t eq = line.raw.find('=');
    return trimBlanks(line.raw.substr(eq + 1));
}

}  // namespace

Text readProfileText(const Text& file, const Text& section, const Text& key,
                     const Text& defaultValue) {
    if (file.empty() || section.empty() || key.empty()) return {};
    std::optional<std::string> bytes;
    {
        std::lock_guard lock(profileMutex());
        bytes = readFileBytes(file);
    }
    Text value = defaultValue;
    if (bytes) {
        auto lines = parse(*bytes);
        auto [begin, end] = findSection(lines, section);
        if (begin != static_cast<std::size_t>(-1)) {
            std::size_t k = findKey(lines, begin, end, key);
            if (k != static_cast<std::size_t>(-1)) value = valueOf(lines[k]);
        }
    }
    if (value.size() > kProfileValueLimit) value.resize(kProfileValueLimit);
    return value;
}

int readProfileNumber(const Text& file, const Text& section, const Text& key, int defaultValue) {
    return readCount(readProfileText(file, section, key, decimalText(defaultValue)));
}

bool writeProfileText(const Text& file, const Text& section, const Text& key,
                      const std::optional<Text>& value) {
    if (file.empty() || section.empty() || key.empty()) return false;
    std::lock_guard lock(profileMutex());
    auto existing = readFileBytes(file);
    // A file that is there but cannot be read is left alone: rewriting it from nothing would
    // lose every other key in it.
    if (!existing && fileExists(file)) return false;
    auto lines = parse(existing.value_or(std::string()));
    auto [begin, end] = findSection(lines, section);
    // A value is one line of the file: a line break in it (a text pasted into a one-line box)
    // ends it, as a one-line box keeps only the first line, so it can never start a section
    // or a key of its own.
    const Text newLine = value ? key + "=" + value->substr(0, value->find_first_of("\r\n")) : Text();
    if (begin == static_cast<std::size_t>(-1)) {
        if (!value) return true;  // nothing to remove
        lines.push_back({"[" + section + "]", section, {}, true, false});
        lines.push_back({newLine, {}, key, false, true});
    } else {
        std::size_t k = findKey(lines, begin, end, key);
        if (k != static_cast<std::size_t>(-1)) {
            if (value)
                lines[k].raw = newLine;
            else
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(k));
        } else if (value) {
            // After the section's last non-blank line.
            std::size_t at = end;
            while (at > begin && trimBlanks(lines[at - 1].raw).empty()) --at;
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                         Line{newLine, {}, key, false, true});
        }
    }
    std::string out;
    for (const auto& l : lines) {
        out += l.raw;
        out += "\r\n";
    }
    return replaceFileAtomically(file, out);
}

}  // namespace tavimere::platform
