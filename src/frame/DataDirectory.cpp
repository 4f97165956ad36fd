#include "frame/DataDirectory.h"

#include "platform/Files.h"

namespace tavimere::frame {

using namespace platform;

namespace {

// Creates every missing level of a folder path, one level at a time.
void createLevels(const Text& folder) {
    for (std::size_t i = 1; i <= folder.size(); ++i)
        if (i == folder.size() || folder[i] == '/') createDirectory(folder.substr(0, i));
}

// Creates the folder and writes the notice file into it; true when the write worked.
bool writeNoticeInto(const Text& folder) {
    createDirectory(folder);
    return writeFileBytes(folder + gbk("用户注意.txt"), noticeFileText());
}

// $HOME/Vartel/
Text homeDataDirectory() { return appendBackslash(getHomeDirectory()) + "Vartel/"; }

}  // namespace

const Text& noticeFileText() {
    static const Text text =
        gbk("本目录为数据保存目录,用户请勿手动修改或删除本目录下任何文件,以免相应的软件运行出错") +
        "\r\n";
    return text;
}

Text prepareDataDirectory() {
    const Text first = homeDataDirectory();
    if (writeNoticeInto(first)) return first;
    return getFallbackDataDirectory();
}

Text getFallbackDataDirectory() {
    const Text base = getSpecialFolderPath(9);
    createLevels(base);
    const Text folder = base + "3d/";
    createDirectory(folder);
    return folder;
}

Text getSettingsIniPath() {
    if (writeNoticeInto(homeDataDirectory())) return prepareDataDirectory() + "Vartelsoft.p";
    return getFallbackSettingsIniPath();
}

Text getFallbackSettingsIniPath() {
    const Text system = getSpecialFolderPath(10);
    createLevels(system);
    return system + "Karnwell.txt";
}

}  // namespace tavimere::frame
