#pragma once
// The program's own settings: keys of the section `productName` in the file `settingsIniPath`
// (both globals), with the profile semantics of platform/Profile.h. Keys are given as UTF-8
// literals and stored as GBK.
#include "platform/text/Text.h"

namespace tavimere::frame {

platform::Text readSetting(const char* key, const platform::Text& defaultValue);
// The value read as a number (decimal, leading blanks skipped, no digits give 0).
int readSettingNumber(const char* key, const platform::Text& defaultValue);
void writeSetting(const char* key, const platform::Text& value);

}  // namespace tavimere::frame
