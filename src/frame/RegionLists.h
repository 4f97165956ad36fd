#pragma once
// The region picker's two lists, read from the constant texts the program carries
// (data/regions/): lines of SQL insert statements, GBK, CR LF.
#include <vector>

#include "platform/text/Text.h"

namespace tavimere::frame {

// The province text: one line "insert into r_province values(id,'name');" per province.
const platform::Text& provinceListText();
// The city text: a CR LF, then per province with cities a header line "--" + id + name
// (+ a note) and its lines "insert into r_city values(id,'name',province id);", then "--".
const platform::Text& cityListText();

// The name of every line of the text that contains "insert": the text between the line's
// first "'" and the next one. Lines without "insert" are skipped.
std::vector<platform::Text> insertedNames(const platform::Text& text);

// The rows of the city list for a province row whose name is `province`:
// - the name does not occur in the city text (the four municipalities): the one row `province`;
// - it occurs: the names of the section from the end of its first occurrence up to the next
//   "--" (an empty name occurs at the very start, before the first section: no rows).
std::vector<platform::Text> cityRowsFor(const platform::Text& cityText, const platform::Text& province);

// The region prefix of a chosen name: every "省", then every "市" removed (exact, in
// character steps); blanks stay.
platform::Text regionPrefixOf(const platform::Text& name);

}  // namespace tavimere::frame
