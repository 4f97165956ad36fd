#pragma once
// The files the stand-in site serves from its root folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavimere::site {

// The regular file that a request path (already percent-decoded) names inside the root, or
// nothing. `root` must be canonical. Refused: NUL bytes, ".." segments, and anything whose
// real location (symbolic links resolved) lies outside the root. A folder answers its
// "index.html" or "index.htm".
std::optional<std::filesystem::path> resolveUnderRoot(const std::filesystem::path& root,
                                                      std::string_view requestPath);

// Content-Type by the file's suffix; the site's texts and pages are GBK.
std::string contentTypeFor(const std::filesystem::path& file);

// The whole file, or nothing when it cannot be read as a regular file.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

}  // namespace tavimere::site
