#include "frame/Settings.h"

#include "frame/Globals.h"
#include "platform/Profile.h"

namespace tavimere::frame {

using platform::gbk;
using platform::Text;

Text readSetting(const char* key, const Text& defaultValue) {
    const GlobalState& g = globals();
    return platform::readProfileText(g.settingsIniPath, g.productName, gbk(key), defaultValue);
}

int readSettingNumber(const char* key, const Text& defaultValue) {
    return platform::readCount(readSetting(key, defaultValue));
}

void writeSetting(const char* key, const Text& value) {
    const GlobalState& g = globals();
    platform::writeProfileText(g.settingsIniPath, g.productName, gbk(key), value);
}

}  // namespace tavimere::frame
