#pragma once
// Settings files in the ini form, with the semantics of the Windows profile services:
// - a value is read in one piece of at most 10,239 bytes;
// - an empty file name, section or key reads the empty text (not the default);
// - a missing file, section or key reads the default; the first matching section and key win;
// - writing no value (std::nullopt) removes the key;
// - a value is one line: a line break in a written value ends it there;
// - a write replaces the whole file atomically; lines end with CR LF; bytes are kept as they
//   are (GBK).
// A missing, empty, binary or malformed file reads as "all defaults" and never fails.
#include <optional>

#include "platform/text/Text.h"

namespace tavimere::platform {

inline constexpr std::size_t kProfileValueLimit = 10239;

Text readProfileText(const Text& file, const Text& section, const Text& key,
                     const Text& defaultValue);
// The value taken as a number (readCount), with a numeric default.
int readProfileNumber(const Text& file, const Text& section, const Text& key, int defaultValue);
// True when the file was written.
bool writeProfileText(const Text& file, const Text& section, const Text& key,
                      const std::optional<Text>& value);

}  // namespace tavimere::platform
