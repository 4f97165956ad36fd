#pragma once
// The favourites ("自选列表"): the name bodies a user keeps, one file per industry suffix and
// region in the work directory, one name + CR LF a line, in the order they were added.
//
// Every change reads the file whole and replaces it whole, atomically (a temporary file
// beside it, then a rename), so a crash leaves the old list or the new one, never a mix. The
// read and the replacement are one step under the folder's lock
// (platform::changeFileAtomically), so changes from several threads or several processes of
// the program at once all land, one after the other. A missing file is an empty list; a file
// that exists but cannot be read is never replaced by an add or a remove (its names would be
// lost), only by an explicit clear.
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/text/Text.h"

namespace tavimere::tools {

using platform::Text;

// The work directory: the folder named after the product in the data directory
// (prepareDataDirectory() + productName + "/"), created (one level) and stored in the
// globals' workDirectory. Answers it.
Text prepareWorkDirectory();
// The same from a folder the caller already has (the product data directory fixed at
// start-up): created, stored, answered.
Text useWorkDirectory(const Text& folder);

// The favourites file of a suffix and a region: workDirectory + suffix + "_" + region +
// "__Name.txt". The two texts come from the user's form and become part of a file name: a
// "/" in them is written as the full-width "／" and a NUL byte as "_", so the file always
// lies directly in the work directory. Every other text is taken as it stands (the empty
// suffix and region give "_" + "__Name.txt").
Text favouritesFilePath(const Text& workDirectory, std::string_view suffix, std::string_view region);
// The name part's mend on its own.
Text favouritesFileNamePart(std::string_view text);

// The lines of the file (split at CR LF; an empty file has none, nothing follows a final
// CR LF, an empty line between two line ends is a line; a line end always ends a line, even
// after a lone lead byte: platform::forEachLine). Missing or unreadable: none.
std::vector<Text> readFavouriteLines(const Text& path);

struct FavouriteAddition {
    bool added = false;    // false when a line already equals the name
    bool written = false;  // the file now holds the name (false when the write failed)
};
// Present when a whole line equals the name byte for byte; then nothing is written. Else the
// file becomes its old text + name + CR LF (a last line without its CR LF gets one first, so
// the new name stays a line of its own).
FavouriteAddition addFavourite(const Text& path, std::string_view name);
// Drops every line equal to the name; the others stay whole and in order, each ended by
// CR LF. The file is rewritten even when nothing was dropped. True when written.
bool removeFavourite(const Text& path, std::string_view name);
// The file becomes empty (0 bytes). True when written.
bool clearFavourites(const Text& path);

}  // namespace tavimere::tools
