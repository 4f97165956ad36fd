#pragma once
// The collection of naming articles that the knowledge list shows: a GBK text carried with the
// program (data/pages/articleList.txt), one line per article of a title, "|" and the file name
// of the article under the site's article folder, each line ended by CR LF.
#include <string_view>
#include <vector>

#include "platform/text/Text.h"

namespace tavimere::frame {

using platform::Text;

// The carried list.
std::string_view knowledgeArticleList();

struct ArticleRow {
    Text title;  // the text before the first "|" (empty when the line has none)
    Text file;   // the text after the first "|"
};

// The rows of a list: split at CR LF, no row after the final CR LF.
std::vector<ArticleRow> splitArticleList(std::string_view list);

// base + sitePath + "/" + folder + "/" + file.
Text knowledgeArticleAddress(std::string_view folder, std::string_view file);

}  // namespace tavimere::frame
