#include "tools/favourites/Favourites.h"

#include <algorithm>
#include <optional>

#include "frame/DataDirectory.h"
#include "frame/Globals.h"
#include "platform/Files.h"

namespace tavimere::tools {

using platform::gbk;

namespace {

// The file's bytes; an empty text for a missing file; nothing when a file stands there but
// cannot be read (so it must not be replaced from nothing).
std::optional<Text> readForChange(const Text& path) {
    if (auto bytes = platform::readFileBytes(path)) return std::move(*bytes);
    if (platform::fileExists(path)) return std::nullopt;
    return Text();
}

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
    return platform::splitText(*bytes, "\r\n");
}

FavouriteAddition addFavourite(const Text& path, std::string_view name) {
    FavouriteAddition result;
    const std::optional<Text> old = readForChange(path);
    const Text text = old.value_or(Text());
    bool present = false;
    platform::forEachPiece(text, "\r\n", [&](std::string_view line) {
        present = line == name;
        return !present;
    });
    if (present) {
        result.written = true;
        return result;
    }
    result.added = true;
    if (!old) return result;  // the list stands there but cannot be read: keep it as it is
    Text next = text;
    if (!next.empty() && !endsWithLineEnd(next)) next += "\r\n";
    next.append(name);
    next += "\r\n";
    result.written = platform::replaceFileAtomically(path, next);
    return result;
}

bool removeFavourite(const Text& path, std::string_view name) {
    const std::optional<Text> old = readForChange(path);
    if (!old) return false;
    Text next;
    next.reserve(old->size());
    platform::forEachPiece(*old, "\r\n", [&](std::string_view line) {
        if (line != name) {
            next.append(line);
            next += "\r\n";
        }
        return true;
    });
    return platform::replaceFileAtomically(path, next);
}

bool clearFavourites(const Text& path) { return platform::replaceFileAtomically(path, {}); }

}  // namespace tavimere::tools
