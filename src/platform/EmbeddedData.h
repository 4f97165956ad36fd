#pragma once
// The files of data/ carried inside the program (see cmake/Embed.cmake).
#include <optional>
#include <string_view>

namespace tavimere::platform {

// The bytes of data/<name> ("tables/strokes.txt"), or nothing when the program carries no
// such file. The bytes live as long as the program; each file is followed by one zero byte.
std::optional<std::string_view> embeddedFile(std::string_view name);

}  // namespace tavimere::platform
