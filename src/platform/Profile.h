#pragma once
// Settings files in the ini form, with the semantics of the Windows profile services:
// - a value is read in one piece of at most 10,239 bytes;
// - an empty file name, section or key reads the empty text (not the default);
// - a missing file, section or key reads the default; the first matching section and key win;
// - writing no value (std::nullopt) removes the key;
// - a value is one line: a line break in a written value ends it there;
// - a write replaces the whole file atomically, the read of the old file and the replacement
//   one step for every thread and every process of the program (the folder's lock of
//   changeFileAtomically), so two processes saving at once lose nothing; lines end with
//   CR LF; bytes are kept as they are (GBK).
// A missing, empty, binary or malformed file reads as "all defaults" and never fails. So does
// a file larger than kProfileFileLimit (16 MiB), which is then never rewritten either.
// A key that stands more than once in its section reads the first; removing it removes all.
// A failed write is logged on standard error and answered false; callers may ignore it.
#include <functional>
#include <optional>
#include <vector>

#include "platform/text/Text.h"

namespace tavimere::platform {

inline constexpr std::size_t kProfileValueLimit = 10239;
inline constexpr std::size_t kProfileFileLimit = 16u * 1024 * 1024;

Text readProfileText(const Text& file, const Text& section, const Text& key,
                     const Text& defaultValue);
// The value taken as a number (readCount), with a numeric default.
int readProfileNumber(const Text& file, const Text& section, const Text& key, int defaultValue);
// True when the file was written (inside a ProfileBatch: when the write was taken up).
bool writeProfileText(const Text& file, const Text& section, const Text& key,
                      const std::optional<Text>& value);

// Several keys of one section from one reading of the file, each with the same default, in
// the order asked. Nothing when `cancelled` answers true while the file is read (it is asked
// now and then), so a stopping thread never waits for a long file.
std::optional<std::vector<Text>> readProfileTexts(const Text& file, const Text& section,
                                                  const std::vector<Text>& keys,
                                                  const Text& defaultValue,
                                                  const std::function<bool()>& cancelled = {});

// While a batch is open, the writes this thread makes are collected (and seen by this
// thread's reads) and written when the outermost batch ends: every settings file touched in
// one replacement, so a save of several keys lands whole or not at all. Batches nest; an
// inner one joins the outer.
class ProfileBatch {
public:
    ProfileBatch();
    ~ProfileBatch();
    ProfileBatch(const ProfileBatch&) = delete;
    ProfileBatch& operator=(const ProfileBatch&) = delete;
    // Writes what was collected now (the outermost batch only; an inner one answers true).
    // True when every file was written.
    bool commit();

private:
    bool outermost_;
};

// While a snapshot is open, this thread's reads of a settings file are answered from one
// reading of it (the first read), with this thread's own writes seen as they are made: a
// window restoring many keys reads the file once. Snapshots nest; an inner one joins the outer.
class ProfileSnapshot {
public:
    ProfileSnapshot();
    ~ProfileSnapshot();
    ProfileSnapshot(const ProfileSnapshot&) = delete;
    ProfileSnapshot& operator=(const ProfileSnapshot&) = delete;
};

}  // namespace tavimere::platform
