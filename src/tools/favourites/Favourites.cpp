#include "tools/favourites/Favourites.h"

#include <algorithm>
#include <optional>

#include "frame/DataDirectory.h"
#include "frame/Globals.h"
#include "platform/Files.h"

namespace tavimere::tools {

using platform::gbk;

namespace {

bool endsWithLineEnd(std::string_view text) { return text.size() >= 2 && text.substr(text.size() - 2) == "\r\n"; }

}  // namespace

Text prepareWorkDirectory() {
    return useWorkDirectory(frame::prepareDataDirectory() + frame::globals().productName + "/");
}

Text useWorkDirectory(const Text& folder) {
    platform::createDirectory(folder);
    frame::globals().workDirectory = folder;
    return folder;
}

Text favouritesFileNamePart(std::string_view text) {
    static const Text kFullWidthSlash = gbk("／");
    Text out;
    out.reserve(text.size());
    // "/" and NUL are never the trail byte of a GBK character, so a byte-wise pass keeps
    // every character whole.
    for (char c : text) {
        if (c == '/')
            out += kFullWidthSlash;
        else if (c == '\0')
            out += '_';
        else
            out += c;
    }
    return out;
}

Text favouritesFilePath(const Text& workDirectory, std::string_view suffix, std::string_view region) {
    return workDirectory + favouritesFileNamePart(suffix) + "_" + favouritesFileNamePart(region) + "__Name.txt";
}

std::vector<Text> readFavouriteLines(const Text& path) {
    const auto bytes = platform::readFileBytes(path);
    if (!bytes) return {};
    return platform::splitLines(*bytes);
}

FavouriteAddition addFavourite(const Text& path, std::string_view name) {
    bool present = false;
    const bool replaced = platform::changeFileAtomically(
        path, platform::kNoFileSizeLimit, [&](platform::FoundFile& found) -> std::optional<std::string> {
            // A list that stands there but cannot be read is kept as it is (its names would be
            // lost); the name counts as not present.
            if (found.exists && !found.readable) return std::nullopt;
            Text& text = found.bytes;
            present = platform::hasLine(text, name);
            if (present) return std::nullopt;
            if (!text.empty() && !endsWithLineEnd(text)) text += "\r\n";
            text.append(name);
            text += "\r\n";
            return std::move(text);
        });
    FavouriteAddition result;
    result.added = !present;
    result.written = present || replaced;
    return result;
}

bool removeFavourite(const Text& path, std::string_view name) {
    return platform::changeFileAtomically(
        path, platform::kNoFileSizeLimit, [&](platform::FoundFile& found) -> std::optional<std::string> {
            if (found.exists && !found.readable) return std::nullopt;
            Text next;
            next.reserve(found.bytes.size());
            platform::forEachLine(found.bytes, [&](std::string_view line) {
                if (line != name) {
                    next.append(line);
                    next += "\r\n";
                }
                return true;
            });
            return next;
        });
}

bool clearFavourites(const Text& path) { return platform::replaceFileAtomically(path, {}); }

}  // namespace tavimere::tools
