#pragma once
// The result list's actions, the parts without a window: the captions the pop-up menu takes
// from the right-clicked row, the limiting characters of a body, the body of a company name
// under the form's current prefix and suffix, and the export of the generated names.
#include <array>

#include "platform/text/Text.h"

namespace tavimere::tools {

using platform::Text;

// The four limiting items ("将A设置为限定词" .. "将D设置为限定词") for a body.
struct LimitItems {
    // False for a body that is not of 4, 6 or 8 bytes: the items then keep the captions and
    // the visibility of the previous pop-up, and the four characters are empty.
    bool laidOut = false;
    std::array<Text, 4> captions{};  // GBK
    std::array<bool, 4> visible{};
    std::array<Text, 4> characters{};  // limitCharacterA .. limitCharacterD
};
LimitItems limitItemsForBody(std::string_view body);

// The captions of items 1, 3, 5 and 12 while popped up (GBK).
Text copyItemCaption(std::string_view companyName);        // "复制公司名[" + name + "]"
Text evaluateItemCaption(std::string_view companyName);    // "测算公司名[" + name + "]"
Text duplicateItemCaption(std::string_view body);          // "公司重名查询[" + body + "]"
Text favouritesItemCaption(std::string_view body);         // "将[" + body + "]加入自选列表"

// The body of a company name for the evaluation: every occurrence of the prefix removed
// (exact case, whole characters), then every occurrence of the suffix; an empty prefix or
// suffix removes nothing.
Text bodyWithoutAffixes(std::string_view companyName, std::string_view prefix, std::string_view suffix);

// dataDirectory + "本次生成的所有公司名.txt".
Text generatedNamesExportPath(const Text& dataDirectory);
// Writes the names (GBK, each ended by CR LF, as generatedCompanyNames holds them) to the
// export file, replacing it atomically. Answers the path, or empty when it could not be
// written.
Text writeGeneratedNamesExport(const Text& dataDirectory, std::string_view names);

}  // namespace tavimere::tools
