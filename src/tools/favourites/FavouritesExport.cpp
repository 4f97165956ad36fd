#include "tools/favourites/FavouritesExport.h"

#include "platform/Files.h"
#include "tools/favourites/Favourites.h"
#include "tools/namepages/NamePages.h"

namespace tavimere::tools {

Text padWithSpaces(std::string_view text, int width) {
    Text out(text);
    if (width > 0 && out.size() < static_cast<std::size_t>(width)) out.append(static_cast<std::size_t>(width) - out.size(), ' ');
    return out;
}

int exportColumnWidth(const std::vector<Text>& lines) { return !lines.empty() && lines.front().size() == 8 ? 26 : 20; }

Text buildFavouritesExport(const std::vector<Text>& lines, bool withAttributes) {
    Text out;
    if (!withAttributes) {
        for (const Text& line : lines) out += line + "\r\n";
        return out;
    }
    const int w = exportColumnWidth(lines);
    for (const Text& line : lines) {
        const NameAttributeRow row = buildNameAttributeRow(line, false);
        out += padWithSpaces(line, 10);
        out += padWithSpaces(row.pinyinColumn, w + 4);
        out += padWithSpaces(row.simplifiedColumn, w);
        out += padWithSpaces(row.kangxiColumn, w);
        out += padWithSpaces(row.elementColumn, w);
        out += "\r\n";
    }
    return out;
}

Text favouritesExportPath(const Text& workDirectory) { return workDirectory + platform::gbk("导出列表.txt"); }

Text exportFavourites(const Text& favouritesPath, const Text& workDirectory, bool withAttributes, bool* written) {
    const Text path = favouritesExportPath(workDirectory);
    const bool ok = platform::replaceFileAtomically(path, buildFavouritesExport(readFavouriteLines(favouritesPath), withAttributes));
    if (written) *written = ok;
    return path;
}

}  // namespace tavimere::tools
