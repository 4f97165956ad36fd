#pragma once
// The main window's commands that open the site's reference pages: the article and document
// pages in the page viewer, the calendar, the collection of naming articles in the knowledge
// list, the dictionary, the document list, the contact window, and the trademark search and
// the home page in the default browser.
//
// A page argument is one text: a title, ".htm|" and a file name. The window's caption is the
// part before the first ".", the file the part after the first "|". Each opener writes the
// hand-over globals and then opens its window; a window of that kind already open is only
// brought forward and keeps its page, while the globals already hold the new values.
#include <string_view>

#include "platform/text/Text.h"

namespace tavimere::frame {

class MainWindow;
struct MenuRow;

// browserPageTitle := before(argument, "."); browserHomeUrl := base + sitePath + "/qtzs/" +
// after(argument, "|"); opens the page viewer.
void openSiteArticle(MainWindow& window, std::string_view argument);
// The same with the folder "/page_gs/".
void openSitePage(MainWindow& window, std::string_view argument);
// "万年历" (base + sitePath + "/wnl2/index.html") and "黄道吉日" (base + sitePath + "/j2011.htm").
void openCalendarPage(MainWindow& window);
void openLuckyDaysPage(MainWindow& window);
// "取名知识": the carried article list from the folder "page_Gs" in the knowledge list.
void openArticleCollection(MainWindow& window);
// The default browser: base + "shangbiaochaxun/", and the base address itself.
void openTrademarkSearch(MainWindow& window);
void openHomePage(MainWindow& window);
// The toolbar's "在线字典" (dictionaryCharacter unchanged) and "常用文档"; the menu's "联系我们".
void openOnlineDictionary(MainWindow& window);
void openDocumentList(MainWindow& window);
void openContactFromMenu(MainWindow& window);

// The menu rows' forms: the row's argument is the page argument.
void openSitePageOfRow(MainWindow& window, const MenuRow& row);

}  // namespace tavimere::frame
