#pragma once
// Versions are decimal number texts ("22.7") compared as numbers: an empty or non-numeric
// text is 0, "22.10" is the number 22.1 and so below "22.7", "22.7.1" reads as 22.7. A
// version is newer when it exceeds the other by more than 0.0000001.
//
// Header only: the updater (updater/) keeps the same rule without linking the core.
#include <string_view>

#include "platform/text/Text.h"

namespace tavimere::frame {

inline constexpr double kNewerVersionMargin = 0.0000001;

// number(latest) - number(running)
inline double versionDifference(std::string_view latest, std::string_view running) {
    return platform::readNumber(latest) - platform::readNumber(running);
}

inline bool isNewerVersion(std::string_view latest, std::string_view running) {
    return versionDifference(latest, running) > kNewerVersionMargin;
}

}  // namespace tavimere::frame
