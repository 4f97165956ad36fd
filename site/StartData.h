#pragma once
// The generation data reply: assembled from the six value files under
// <root>/P20111229/startdata/ (each file holds exactly one value, GBK; a trailing line end
// is dropped).
#include <optional>
#include <string>

namespace tavimere::site {

inline constexpr const char* kSitePath = "P20111229";

// The reply text, or nothing with the reason in `problem` (naming the file): a value file
// is missing, or a value cannot be sent (see checkGenerationData).
std::optional<std::string> generationReply(int rootFolder, std::string& problem);

// Checks the value files that are there: each must be well-formed GBK (not text saved as
// UTF-8) without the field separator "/". Answers false with the reason (naming the file) for the first bad one.
// Missing files are no fault here (the route then answers 404).
bool checkGenerationData(int rootFolder, std::string& problem);

}  // namespace tavimere::site
