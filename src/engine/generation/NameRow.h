#pragma once
// One row of the result list "超级列表框1": eight text columns, GBK.
#include <array>
#include <cstddef>

#include "platform/text/Text.h"

namespace tavimere::engine {

using platform::Text;

struct NameRow {
    enum Column : std::size_t {
        kNumber = 0,             // "编号": row number from 1 (the list's icon stands here)
        kCompanyName = 1,        // "公司名": prefix + body + suffix
        kSimplifiedStrokes = 2,  // "简体笔画"
        kTraditional = 3,        // "繁体字"
        kKangxiStrokes = 4,      // "康熙笔画"
        kElements = 5,           // "五行属性": the elements of the body's characters
        kScore = 6,              // "评分": luck score of the Kangxi total
        kBody = 7,               // "主体": the body (hidden column)
    };
    static constexpr std::size_t kColumnCount = 8;

    std::array<Text, kColumnCount> cells;

    const Text& operator[](std::size_t column) const { return cells[column]; }
    Text& operator[](std::size_t column) { return cells[column]; }
    const Text& body() const { return cells[kBody]; }
    bool operator==(const NameRow&) const = default;
};

// Titles (GBK) and design widths in pixels of the eight columns.
struct NameRowColumn {
    const char* titleUtf8;
    int width;
};
inline constexpr std::array<NameRowColumn, NameRow::kColumnCount> kNameRowColumns = {{
    {"编号", 55},
    {"公司名", 180},
    {"简体笔画", 75},
    {"繁体字", 180},
    {"康熙笔画", 75},
    {"五行属性", 80},
    {"评分", 60},
    {"主体", 0},
}};

}  // namespace tavimere::engine
