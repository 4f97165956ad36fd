#include "frame/windows/SitePageOpeners.h"

#include "frame/ArticleList.h"
#include "frame/Globals.h"
#include "frame/SiteAddress.h"
#include "frame/windows/ContactWindow.h"
#include "frame/windows/DictionaryWindow.h"
#include "frame/windows/DocumentsWindow.h"
#include "frame/windows/KnowledgeListWindow.h"
#include "frame/windows/MainWindow.h"
#include "frame/windows/MainWindowMenus.h"
#include "frame/windows/PageViewerWindow.h"
#include "ui/BrowserView.h"
#include "ui/Desktop.h"

namespace tavimere::frame {

using platform::gbk;

namespace {

void openPageInFolder(MainWindow& window, std::string_view folder, std::string_view argument) {
    GlobalState& g = globals();
    g.browserPageTitle = platform::takeTextBefore(argument, ".");
    g.browserHomeUrl = siteAddress(Text(folder) + platform::takeTextAfter(argument, "|"));
    openPageViewerWindow(&window);
}

void openPage(MainWindow& window, const char* titleUtf8, std::string_view path) {
    GlobalState& g = globals();
    g.browserPageTitle = gbk(titleUtf8);
    g.browserHomeUrl = siteAddress(path);
    openPageViewerWindow(&window);
}

}  // namespace

void openSiteArticle(MainWindow& window, std::string_view argument) {
    openPageInFolder(window, "/qtzs/", argument);
}

void openSitePage(MainWindow& window, std::string_view argument) {
    openPageInFolder(window, "/page_gs/", argument);
}

void openCalendarPage(MainWindow& window) { openPage(window, "万年历", "/wnl2/index.html"); }

void openLuckyDaysPage(MainWindow& window) { openPage(window, "黄道吉日", "/j2011.htm"); }

void openArticleCollection(MainWindow& window) {
    GlobalState& g = globals();
    g.articleTitle = gbk("取名知识");
    g.articleList = Text(knowledgeArticleList());
    g.articleFolder = "page_Gs";
    openKnowledgeListWindow(&window);
}

// Without a browser the user is told the address, so that it can be opened by hand.
void openTrademarkSearch(MainWindow& window) {
    ui::openUrlInBrowserOrTell(&window, ui::addressUrl(siteRootAddress("shangbiaochaxun/")));
}

void openHomePage(MainWindow& window) { ui::openUrlInBrowserOrTell(&window, ui::addressUrl(getSiteBaseAddress())); }

void openOnlineDictionary(MainWindow& window) { openDictionaryWindow(&window); }

void openDocumentList(MainWindow& window) { openDocumentsWindow(&window); }

void openContactFromMenu(MainWindow&) { openContactWindow(); }

void openSitePageOfRow(MainWindow& window, const MenuRow& row) { openSitePage(window, row.argumentText()); }

}  // namespace tavimere::frame
