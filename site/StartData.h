#pragma once
// The generation data reply: assembled from the six value files under
// <root>/P20111229/startdata/ (each file holds exactly one value, GBK; a trailing line end
// is dropped).
#include <filesystem>
#include <optional>
#include <string>

namespace tavimere::site {

inline constexpr const char* kSitePath = "P20111229";

// The reply text, or nothing when a value file is missing or a value cannot be sent in the
// reply's form (it holds the field separator).
std::optional<std::string> generationReply(const std::filesystem::path& root, std::string& problem);

}  // namespace tavimere::site
