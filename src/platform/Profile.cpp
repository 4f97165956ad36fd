#include "platform/Profile.h"

#include <cstdio>
#include <mutex>

#include "platform/Files.h"

namespace tavimere::platform {

namespace {

constexpr auto npos = static_cast<std::size_t>(-1);

// Read-modify-write of a settings file is one step for every thread of the process (and,
// through changeFileAtomically, for other processes).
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

// The lines of the file. False when `cancelled` answered true on the way.
bool parse(const std::string& bytes, std::vector<Line>& lines, const std::function<bool()>& cancelled = {}) {
    std::size_t start = 0;
    std::size_t count = 0;
    while (start < bytes.size()) {
        if (cancelled && ++count % 4096 == 0 && cancelled()) return false;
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
    return true;
}

// Index range [begin, end) of the first section with that name (the lines after its
// header), or begin == npos.
std::pair<std::size_t, std::size_t> findSection(const std::vector<Line>& lines, const Text& section) {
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
    return npos;
}

Text valueOf(const Line& line) {
    std::size_t eq = line.raw.find('=');
    return trimBlanks(line.raw.substr(eq + 1));
}

Text lookup(const std::vector<Line>& lines, const Text& section, const Text& key, const Text& defaultValue) {
    Text value = defaultValue;
    auto [begin, end] = findSection(lines, section);
    if (begin != npos) {
        std::size_t k = findKey(lines, begin, end, key);
        if (k != npos) value = valueOf(lines[k]);
    }
    if (value.size() > kProfileValueLimit) value.resize(kProfileValueLimit);
    return value;
}

// One write: a value set, or (no value) the key removed.
struct Edit {
    Text file;
    Text section;
    Text key;
    std::optional<Text> value;
};

void applyEdit(std::vector<Line>& lines, const Edit& edit) {
    auto [begin, end] = findSection(lines, edit.section);
    // A value is one line of the file: a line break in it (a text pasted into a one-line box)
    // ends it, as a one-line box keeps only the first line, so it can never start a section
    // or a key of its own.
    const Text newLine =
        edit.value ? edit.key + "=" + edit.value->substr(0, edit.value->find_first_of("\r\n")) : Text();
    if (begin == npos) {
        if (!edit.value) return;  // nothing to remove
        lines.push_back({"[" + edit.section + "]", edit.section, {}, true, false});
        lines.push_back({newLine, {}, edit.key, false, true});
        return;
    }
    std::size_t k = findKey(lines, begin, end, edit.key);
    if (!edit.value) {
        // Every line of the key goes: a second one left behind would be read in its place.
        while (k != npos) {
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(k));
            --end;
            k = findKey(lines, k, end, edit.key);
        }
    } else if (k != npos) {
        lines[k].raw = newLine;
    } else {
        // After the section's last non-blank line.
        std::size_t at = end;
        while (at > begin && trimBlanks(lines[at - 1].raw).empty()) --at;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), Line{newLine, {}, edit.key, false, true});
    }
}

// The writes of this thread's open batch.
struct Batch {
    int depth = 0;
    std::vector<Edit> edits;
};
thread_local Batch batch;

void applyPending(std::vector<Line>& lines, const Text& file) {
    for (const Edit& e : batch.edits)
        if (e.file == file) applyEdit(lines, e);
}

std::optional<std::string> readSettingsFile(const Text& file) { return readFileBytes(file, kProfileFileLimit); }

// The readings of this thread's open snapshot, one a file.
struct Snapshot {
    int depth = 0;
    std::vector<std::pair<Text, std::optional<std::string>>> files;
};
thread_local Snapshot snapshot;

// The file's bytes: read now, or the snapshot's reading. Nothing when it cannot be read.
std::optional<std::string> settingsBytes(const Text& file) {
    if (snapshot.depth > 0)
        for (const auto& [name, bytes] : snapshot.files)
            if (name == file) return bytes;
    std::optional<std::string> bytes;
    {
        std::lock_guard lock(profileMutex());
        bytes = readSettingsFile(file);
    }
    if (snapshot.depth > 0) snapshot.files.emplace_back(file, bytes);
    return bytes;
}

// A file this thread has written is read anew by the snapshot.
void forgetReading(const Text& file) {
    auto& files = snapshot.files;
    for (auto it = files.begin(); it != files.end();) it = it->first == file ? files.erase(it) : it + 1;
}

void reportFailure(const Text& file, const char* why) {
    std::fprintf(stderr, "tavimere: the settings file \"%s\" was not saved: %s\n", nativePath(file).c_str(), why);
}

// Applies the edits (all of one file) to the file in one replacement. Called under the
// process's lock; the read of the old file and its replacement are one step under the
// folder's lock as well, so another process of the program saving meanwhile loses nothing.
bool writeEdits(const Text& file, const std::vector<const Edit*>& edits) {
    bool unreadable = false;
    const bool written =
        changeFileAtomically(file, kProfileFileLimit, [&](FoundFile& found) -> std::optional<std::string> {
            // A file that is there but cannot be read (or is far too long to be ours) is left
            // alone: rewriting it from nothing would lose every other key in it.
            if (found.exists && !found.readable) {
                unreadable = true;
                return std::nullopt;
            }
            std::vector<Line> lines;
            parse(found.bytes, lines);
            for (const Edit* e : edits) applyEdit(lines, *e);
            std::string out;
            for (const auto& l : lines) {
                out += l.raw;
                out += "\r\n";
            }
            return out;
        });
    if (!written) reportFailure(file, unreadable ? "it cannot be read as a settings file" : "writing it failed");
    return written;
}

bool commitPending() {
    std::vector<Edit> edits = std::move(batch.edits);
    batch.edits.clear();
    bool ok = true;
    std::vector<bool> done(edits.size(), false);
    std::lock_guard lock(profileMutex());
    for (std::size_t i = 0; i < edits.size(); ++i) {
        if (done[i]) continue;
        std::vector<const Edit*> ofFile;
        for (std::size_t j = i; j < edits.size(); ++j) {
            if (done[j] || edits[j].file != edits[i].file) continue;
            ofFile.push_back(&edits[j]);
            done[j] = true;
        }
        ok = writeEdits(edits[i].file, ofFile) && ok;
        forgetReading(edits[i].file);
    }
    return ok;
}

}  // namespace

Text readProfileText(const Text& file, const Text& section, const Text& key,
                     const Text& defaultValue) {
    if (file.empty() || section.empty() || key.empty()) return {};
    const std::optional<std::string> bytes = settingsBytes(file);
    std::vector<Line> lines;
    if (bytes) parse(*bytes, lines);
    applyPending(lines, file);
    return lookup(lines, section, key, defaultValue);
}

std::optional<std::vector<Text>> readProfileTexts(const Text& file, const Text& section,
                                                  const std::vector<Text>& keys,
                                                  const Text& defaultValue,
                                                  const std::function<bool()>& cancelled) {
    std::vector<Text> values;
    if (file.empty() || section.empty()) {
        values.assign(keys.size(), Text());
        return values;
    }
    const std::optional<std::string> bytes = settingsBytes(file);
    if (cancelled && cancelled()) return std::nullopt;
    std::vector<Line> lines;
    if (bytes && !parse(*bytes, lines, cancelled)) return std::nullopt;
    applyPending(lines, file);
    for (const Text& key : keys) values.push_back(key.empty() ? Text() : lookup(lines, section, key, defaultValue));
    return values;
}

int readProfileNumber(const Text& file, const Text& section, const Text& key, int defaultValue) {
    return readCount(readProfileText(file, section, key, decimalText(defaultValue)));
}

bool writeProfileText(const Text& file, const Text& section, const Text& key,
                      const std::optional<Text>& value) {
    if (file.empty() || section.empty() || key.empty()) return false;
    Edit edit{file, section, key, value};
    if (batch.depth > 0) {
        batch.edits.push_back(std::move(edit));
        return true;
    }
    std::lock_guard lock(profileMutex());
    const bool written = writeEdits(file, {&edit});
    forgetReading(file);
    return written;
}

ProfileBatch::ProfileBatch() : outermost_(batch.depth == 0) { ++batch.depth; }

ProfileBatch::~ProfileBatch() {
    if (outermost_) commitPending();
    --batch.depth;
}

bool ProfileBatch::commit() { return outermost_ ? commitPending() : true; }

ProfileSnapshot::ProfileSnapshot() { ++snapshot.depth; }

ProfileSnapshot::~ProfileSnapshot() {
    if (--snapshot.depth == 0) snapshot.files.clear();
}

}  // namespace tavimere::platform
