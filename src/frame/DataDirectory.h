#pragma once
// The data directory and the settings file.
//   first data directory    $HOME/Vartel/          (settings "Vartelsoft.p" there)
//   fallback data directory ${XDG_DATA_HOME:-$HOME/.local/share}/3d/
//   fallback settings file  ${XDG_CONFIG_HOME:-$HOME/.config}/Karnwell.txt
#include "platform/text/Text.h"

namespace tavimere::frame {

using platform::Text;

// GBK bytes of the notice file "用户注意.txt", CR LF at the end, no terminating zero.
const Text& noticeFileText();

Text prepareDataDirectory();
Text getFallbackDataDirectory();
Text getSettingsIniPath();
Text getFallbackSettingsIniPath();

}  // namespace tavimere::frame
