/*
 * Reads the embedded article list, splits it into title and file rows, and builds article
 * addresses.
 */
#include "frame/ArticleList.h"

#include "frame/SiteAddress.h"
#include "platform/EmbeddedData.h"

namespace tavimere::frame {

std::string_view knowledgeArticleList() {
    static const std::string_view list =
        platform::embeddedFile("pages/articleList.txt").value_or(std::string_view());
    return list;
}

std::vector<ArticleRow> splitArticleList(std::string_view list) {
    std::vector<ArticleRow> rows;
    std::size_t start = 0;
    // For "a|1\r\nb|2\r\n" the first end is 3 and start moves to 5; the second end is 8 and start
    // becomes 10, the size, so no empty row follows. A last line without CR LF still gives a row.
    while (start < list.size()) {
        std::size_t end = list.find("\r\n", start);
        const std::string_view piece =
            list.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        rows.push_back({platform::takeTextBefore(piece, "|"), platform::takeTextAfter(piece, "|")});
        if (end == std::string_view::npos) break;
        start = end + 2;
    }
    return rows;
}

Text knowledgeArticleAddress(std::string_view folder, std::string_view file) {
    return siteAddress("/" + Text(folder) + "/" + Text(file));
}

}  // namespace tavimere::frame
