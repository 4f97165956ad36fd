#pragma once
// The favourites export "导出列表.txt" in the work directory: the names alone, or each name
// with its pinyin, stroke counts and elements in columns filled with blanks.
#include <string_view>
#include <vector>

#include "platform/text/Text.h"

namespace tavimere::tools {

using platform::Text;

// The text followed by (width - byte length) blanks when it is shorter than the width, else
// the text whole (never cut).
Text padWithSpaces(std::string_view text, int width);

// The column width w of an export: 26 when the first line is a name of four characters
// (8 bytes), else 20 (also for an empty list).
int exportColumnWidth(const std::vector<Text>& lines);

// The export's text, one line per favourites line in order, each ended by CR LF. With the
// attributes a line is the name padded to 10, the pinyin column to w + 4 and the simplified,
// Kangxi and element columns to w each.
Text buildFavouritesExport(const std::vector<Text>& lines, bool withAttributes);

// workDirectory + "导出列表.txt".
Text favouritesExportPath(const Text& workDirectory);

// Writes the export of the favourites file into the work directory (replacing the old export
// atomically). Answers the export's path; `written` tells whether the write worked.
Text exportFavourites(const Text& favouritesPath, const Text& workDirectory, bool withAttributes,
                      bool* written = nullptr);

}  // namespace tavimere::tools
