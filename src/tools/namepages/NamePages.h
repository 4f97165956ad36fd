#pragma once
// The name-list pages: every name of the current result with its pinyin, stroke counts and
// elements, 25 names to a page, as GBK HTML pages that a browser view shows from the work
// directory. The favourites pages use the same rows with a remove link in place of the add
// link.
//
// Each row carries one dictionary link per character ("zidian.htm?word=" + character) and
// one link for the whole name ("ok.htm?name=" + name). The links point at two small pages
// written beside the page; the windows cancel every navigation to them and act on the query
// instead (classifyPageLink).
//
// Everything here is a pure function of its arguments (the character lookups aside), so a
// page is built on a worker and tested without a window.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/text/Text.h"

namespace tavimere::tools {

using platform::Text;

// The texts of one name for a page row or an export line (GBK).
struct NameAttributeRow {
    Text name;
    Text links;             // per character: its dictionary link (HTML)
    Text pinyinColumn;      // per character: ch + "(" + pinyin + ")"
    Text simplifiedColumn;  // per character: ch + "(" + simplified strokes + ")"
    Text kangxiColumn;      // per character: ch + "(" + Kangxi strokes + ")"
    Text elementColumn;     // per character: traditional form + "(" + element + ")"
    std::int32_t simplifiedTotal = 0;
    std::int32_t kangxiTotal = 0;
};

// The row of one name. The name is cut into characters two bytes at a time (an odd last
// byte dropped). Without links and totals only the name and the four columns are filled
// (what the export needs).
NameAttributeRow buildNameAttributeRow(std::string_view name, bool withLinksAndTotals = true);

// --- the constant pages and pictures (data/namepages/) ----------------------------------------

const Text& okPageText();              // "ok.htm", the add and remove links' target
const Text& dictionaryStubPageText();  // "zidian.htm", the dictionary links' target
const Text& nameRowTemplate();         // one row; placeholders "替换1".."替换7", "替换A"
const Text& nameListPageTemplate();    // the page; its rows go where "表格一行" stands
// The favourites' forms: the remove picture in place of the add picture, and the header
// "删除自选" in place of "加入自选".
const Text& favouriteRowTemplate();
const Text& favouritesPageTemplate();
// 15 x 15 GIF89a pictures of the add link ("arrow_200.gif") and the remove link
// ("button_prvs.gif").
const Text& addFavouriteIcon();
const Text& removeFavouriteIcon();

// Writes "ok.htm", "zidian.htm", "arrow_200.gif" and "button_prvs.gif" into the folder (each
// replaced atomically). True when all four were written.
bool writeLinkSupportFiles(const Text& workDirectory);

// The row template with its placeholders replaced, in the order 替换1 (links), 替换A (the
// name, as the query of the name's link), 替换2..替换5 (the columns), 替换6 and 替换7 (the
// totals). Texts that an HTML page would read as markup (& < > " ') are written as character
// references; a name without such bytes stands in the row as it is.
Text fillNameRow(const Text& rowTemplate, const NameAttributeRow& row);

// The page files in the work directory: "namelist.htm" (the name-list page) and
// "namelist2.htm" (the favourites page, shared by both favourites views).
Text nameListPagePath(const Text& workDirectory);
Text favouritesPagePath(const Text& workDirectory);
// Writes a page (replaced atomically). True when written.
bool writePageFile(const Text& path, const Text& html);

// --- the name-list page ----------------------------------------------------------------------

inline constexpr int kNamesPerPage = 25;

// n div 25, plus 1 when n mod 25 is not 0.
int namePageCount(std::size_t nameCount);

// "查看各名称属性 (当前页 " + page + " / 总页数 " + count + ") " (ends with a blank).
Text nameListCaption(int page, int pageCount);

// What a page build shows: the page and the state of the controls around it.
struct NameListPage {
    std::size_t nameCount = 0;  // names in the list
    int pageCount = 0;
    int selectedItem = 0;        // index of "组合框1" to select (page - 1; page 0 counts as 1)
    bool previousEnabled = false;  // "上一页"
    bool nextEnabled = false;      // "下一页"
    Text caption;
    Text html;
};

// The page `page` (from 1) of the names: `nameBodies` is the list as the run published it,
// every body followed by CR LF. Only the names of that page are looked up, and the scan of
// the list ends after the page's last name (the rest is only counted).
//
// "上一页" is disabled on the first page, "下一页" on the last; both are disabled when there
// is no second page (also for a list without names, which has no page to go to).
NameListPage buildNameListPage(std::string_view nameBodies, int page);

// --- the favourites pages -------------------------------------------------------------------

// The most names a favourites page lists. A longer list would make a page of hundreds of
// megabytes that no browser shows; its further names are counted and named in a last row,
// and the export ("导出") still writes every one.
inline constexpr std::size_t kFavouritesPageRows = 5000;

struct FavouritesPage {
    std::size_t count = 0;  // lines of the list (all of them)
    Text html;
};
// The favourites page of a list's text (the favourites file's bytes, its lines as
// platform::forEachLine gives them): one row per line, in order, on favouritesPageTemplate,
// for the first kFavouritesPageRows lines; when there are more, a last row
// favouritesNotListedNote(listed, rest). Only the listed names are looked up, the rest is
// only counted. Nothing when `cancelled` answers true on the way (it is asked every few
// hundred rows).
std::optional<FavouritesPage> buildFavouritesPage(std::string_view listText,
                                                  const std::function<bool()>& cancelled = {});
// "只列出前 " + listed + " 个名字，另有 " + rest + " 个未列出（“导出”可得全部名字）", as the
// page's last row.
Text favouritesNotListedNote(std::size_t listed, std::size_t rest);
// "自选列表 (个数 " + count + ")".
Text favouritesTabCaption(std::size_t count);
// The same, or the hint how names get into the list when it is empty.
Text favouritesWindowCaption(std::size_t count);

// --- links -----------------------------------------------------------------------------------

enum class PageLinkKind {
    Page,        // any other address: the browser goes there
    Favourite,   // "ok.htm": add (name pages) or remove (favourites pages) the name
    Dictionary,  // "zidian.htm": open the dictionary on the character
};
struct PageLink {
    PageLinkKind kind = PageLinkKind::Page;
    Text query;  // the name after "name=" or the character after "word=" (GBK)
};
// What a navigation to `address` (its percent-decoded bytes, so a query keeps the GBK bytes
// the page wrote) means. "ok.htm" wins over "zidian.htm"; letter case is ignored.
PageLink classifyPageLink(std::string_view address);

// The notice of an add link: "提示：" + name + " 成功加入到自选列表" or
// " 已存在于自选列表中！".
Text favouriteAddedNotice(std::string_view name, bool added);

}  // namespace tavimere::tools
