#include "tools/namepages/NamePages.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/characters/CharacterKnowledge.h"
#include "platform/EmbeddedData.h"
#include "platform/Files.h"

namespace tavimere::tools {

using platform::decimalText;
using platform::gbk;

namespace {

Text carried(std::string_view name) {
    const auto bytes = platform::embeddedFile(name);
    return bytes ? Text(*bytes) : Text();
}

// A query as it stands in a link of a page: exact bytes for the browser to hand back, and
// safe inside the quoted attribute.
Text linkQuery(std::string_view text) { return platform::escapeHtmlText(platform::escapeLinkQuery(text)); }

const Text& rowsPlaceholder() {
    static const Text text = gbk("表格一行");
    return text;
}

}  // namespace

// --- rows ------------------------------------------------------------------------------------

NameAttributeRow buildNameAttributeRow(std::string_view name, bool withLinksAndTotals) {
    NameAttributeRow row;
    row.name = Text(name);
    static const Text kLinkHead = "<a href='zidian.htm?word=";
    static const Text kLinkMiddle = "'><font color='#0099CC'>";
    static const Text kLinkTail = "</font></a> ";
    for (const Text& ch : platform::twoByteUnits(name)) {
        engine::CharacterAttributes a;
        engine::getCharacterAttributes(ch, engine::kWantAll, a);
        if (withLinksAndTotals) {
            row.links += kLinkHead + linkQuery(ch) + kLinkMiddle + platform::escapeHtmlText(ch) + kLinkTail;
            row.simplifiedTotal += a.simplifiedStrokes;
            row.kangxiTotal += a.kangxiStrokes;
        }
        row.pinyinColumn += ch + "(" + a.pinyin + ")";
        row.simplifiedColumn += ch + "(" + decimalText(a.simplifiedStrokes) + ")";
        row.kangxiColumn += ch + "(" + decimalText(a.kangxiStrokes) + ")";
        row.elementColumn += a.traditional + "(" + a.fiveElement + ")";
    }
    return row;
}

Text fillNameRow(const Text& rowTemplate, const NameAttributeRow& row) {
    using platform::escapeHtmlText;
    // One pass over the template: a text put in (a hand-edited name holding "替换2", say) is
    // never read again as a placeholder.
    static const Text kHead = gbk("替换");
    const std::pair<char, Text> values[] = {
        {'1', row.links},
        {'A', linkQuery(row.name)},
        {'2', escapeHtmlText(row.pinyinColumn)},
        {'3', escapeHtmlText(row.simplifiedColumn)},
        {'4', escapeHtmlText(row.kangxiColumn)},
        {'5', escapeHtmlText(row.elementColumn)},
        {'6', decimalText(row.simplifiedTotal)},
        {'7', decimalText(row.kangxiTotal)},
    };
    Text out;
    out.reserve(rowTemplate.size() + row.links.size() + 4 * row.name.size() + 256);
    for (std::size_t i = 0; i < rowTemplate.size();) {
        if (rowTemplate.compare(i, kHead.size(), kHead) == 0 && i + kHead.size() < rowTemplate.size()) {
            const char key = rowTemplate[i + kHead.size()];
            const auto* value = std::find_if(std::begin(values), std::end(values), [key](const auto& v) { return v.first == key; });
            if (value != std::end(values)) {
                out += value->second;
                i += kHead.size() + 1;
                continue;
            }
        }
        const std::size_t n = platform::characterLength(rowTemplate, i);
        out.append(rowTemplate, i, n);
        i += n;
    }
    return out;
}

// --- constants -------------------------------------------------------------------------------

const Text& okPageText() {
    static const Text text = carried("namepages/ok.htm");
    return text;
}
const Text& dictionaryStubPageText() {
    static const Text text = carried("namepages/zidian.htm");
    return text;
}
const Text& nameRowTemplate() {
    static const Text text = carried("namepages/namerow.htm");
    return text;
}
const Text& nameListPageTemplate() {
    static const Text text = carried("namepages/namelist.htm");
    return text;
}
const Text& favouriteRowTemplate() {
    static const Text text = platform::replaceAll(nameRowTemplate(), "arrow_200.gif", "button_prvs.gif");
    return text;
}
const Text& favouritesPageTemplate() {
    static const Text text = platform::replaceAll(nameListPageTemplate(), gbk("加入自选"), gbk("删除自选"));
    return text;
}
const Text& addFavouriteIcon() {
    static const Text bytes = carried("namepages/arrow_200.gif");
    return bytes;
}
const Text& removeFavouriteIcon() {
    static const Text bytes = carried("namepages/button_prvs.gif");
    return bytes;
}

bool writeLinkSupportFiles(const Text& workDirectory) {
    bool ok = platform::replaceGeneratedFile(workDirectory + "ok.htm", okPageText());
    ok = platform::replaceGeneratedFile(workDirectory + "zidian.htm", dictionaryStubPageText()) && ok;
    ok = platform::replaceGeneratedFile(workDirectory + "arrow_200.gif", addFavouriteIcon()) && ok;
    ok = platform::replaceGeneratedFile(workDirectory + "button_prvs.gif", removeFavouriteIcon()) && ok;
    return ok;
}

Text nameListPagePath(const Text& workDirectory) { return workDirectory + "namelist.htm"; }
Text favouritesPagePath(const Text& workDirectory) { return workDirectory + "namelist2.htm"; }
bool writePageFile(const Text& path, const Text& html) { return platform::replaceGeneratedFile(path, html); }

// --- the name-list page ----------------------------------------------------------------------

int namePageCount(std::size_t nameCount) {
    const std::size_t pages = nameCount / kNamesPerPage + (nameCount % kNamesPerPage != 0 ? 1 : 0);
    return pages > static_cast<std::size_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(pages);
}

Text nameListCaption(int page, int pageCount) {
    return gbk("查看各名称属性 (当前页 ") + decimalText(page) + gbk(" / 总页数 ") + decimalText(pageCount) + ") ";
}

NameListPage buildNameListPage(std::string_view nameBodies, int page) {
    NameListPage result;
    const int shown = page < 1 ? 1 : page;
    result.selectedItem = shown - 1;

    // The page's names, looked up as the scan meets them; the scan stops after the last one.
    const std::size_t first = static_cast<std::size_t>(shown - 1) * kNamesPerPage;
    const std::size_t end = first + kNamesPerPage;
    Text rows;
    std::size_t index = 0;
    const std::size_t scanned = platform::forEachPiece(nameBodies, "\r\n", [&](std::string_view name) {
        if (index >= first) rows += fillNameRow(nameRowTemplate(), buildNameAttributeRow(name));
        return ++index < end;
    });
    // Counting the rest needs no lookups.
    result.nameCount = scanned;
    if (scanned == end) {
        const std::size_t consumed = platform::countPieces(nameBodies, "\r\n");
        result.nameCount = consumed;
    }
    result.pageCount = namePageCount(result.nameCount);

    if (result.pageCount <= 1) {
        result.previousEnabled = result.nextEnabled = false;
    } else if (page <= 1) {
        result.previousEnabled = false;
        result.nextEnabled = true;
    } else if (page >= result.pageCount) {
        result.previousEnabled = true;
        result.nextEnabled = false;
    } else {
        result.previousEnabled = result.nextEnabled = true;
    }
    result.caption = nameListCaption(page, result.pageCount);
    result.html = platform::replaceAll(nameListPageTemplate(), rowsPlaceholder(), rows);
    return result;
}

// --- the favourites pages --------------------------------------------------------------------

std::optional<FavouritesPage> buildFavouritesPage(std::string_view listText, const std::function<bool()>& cancelled) {
    FavouritesPage page;
    Text rows;
    bool stopped = false;
    const std::size_t listed = platform::forEachLine(listText, [&](std::string_view line) {
        if (cancelled && page.count % 256 == 255 && cancelled()) {
            stopped = true;
            return false;
        }
        rows += fillNameRow(favouriteRowTemplate(), buildNameAttributeRow(line));
        return ++page.count < kFavouritesPageRows;
    });
    if (stopped) return std::nullopt;
    page.count = listed;
    if (listed == kFavouritesPageRows) {
        // Counting the rest needs no lookups.
        page.count = platform::forEachLine(listText, [](std::string_view) { return true; });
        if (page.count > listed)
            rows += "\t<tr>\n\t\t<td colspan=\"6\"><font color=\"#808080\">" +
                    favouritesNotListedNote(listed, page.count - listed) + "</font></td>\n\t</tr>\n";
    }
    if (cancelled && cancelled()) return std::nullopt;
    page.html = platform::replaceAll(favouritesPageTemplate(), rowsPlaceholder(), rows);
    return page;
}

Text favouritesNotListedNote(std::size_t listed, std::size_t rest) {
    return gbk("只列出前 ") + decimalText(static_cast<long long>(listed)) + gbk(" 个名字，另有 ") +
           decimalText(static_cast<long long>(rest)) + gbk(" 个未列出（“导出”可得全部名字）");
}

Text favouritesTabCaption(std::size_t count) {
    return gbk("自选列表 (个数 ") + decimalText(static_cast<long long>(count)) + ")";
}

Text favouritesWindowCaption(std::size_t count) {
    if (count == 0) return gbk("自选列表 (点主界面上 生成 -> 查看各名称属性,可以选择看中的公司名称加入自选列表)");
    return favouritesTabCaption(count);
}

// --- links -----------------------------------------------------------------------------------

PageLink classifyPageLink(std::string_view address) {
    using platform::Case;
    PageLink link;
    if (platform::findText(address, "ok.htm", Case::IgnoreAscii) > 0) {
        link.kind = PageLinkKind::Favourite;
        link.query = platform::takeTextAfter(address, "name=");
    } else if (platform::findText(address, "zidian.htm", Case::IgnoreAscii) > 0) {
        link.kind = PageLinkKind::Dictionary;
        link.query = platform::takeTextAfter(address, "word=");
    }
    return link;
}

Text favouriteAddedNotice(std::string_view name, bool added) {
    return gbk("提示：") + Text(name) + (added ? gbk(" 成功加入到自选列表") : gbk(" 已存在于自选列表中！"));
}

}  // namespace tavimere::tools
