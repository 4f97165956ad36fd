#include "frame/windows/MainWindowMenus.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QToolBar>
#include <cstring>
#include <map>
#include <string>

#include "engine/windows/FiveElementWindow.h"
#include "frame/windows/MainWindow.h"
#include "frame/windows/SitePageOpeners.h"
#include "frame/windows/UpdateMenu.h"
#include "platform/EmbeddedData.h"
#include "platform/Programs.h"
#include "tools/windows/EvaluationWindow.h"
#include "tools/windows/FavouritesActions.h"
#include "tools/windows/NameToolCommands.h"
#include "ui/Desktop.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"

namespace tavimere::frame {

using platform::gbk;
using platform::Text;
using ui::qs;

namespace {

using K = MenuRowKind;
constexpr const char* kQuickMenu = "[&C]快速菜单";
constexpr const char* kDocumentsMenu = "[&D]相关文档";
constexpr const char* kKnowledgeMenu = "[&M]常识知识";
constexpr const char* kOtherMenu = "[&P]其他功能";
constexpr const char* kHelpMenu = "[&H]帮助";

// The menu bar, then the toolbar. Hidden items of the menu definition ("黄道吉日", the menu
// "[&Z]趣味知识", "软件设置" with its access lines) are not here: nothing would show them.
// The result list's pop-up menu is not part of the menu bar.
// Rows with a null command are wired by the window they open.
const MenuRow kMenuRows[] = {
    {K::Menu, kQuickMenu, nullptr, nullptr},
    {K::Item, "公司取名", kQuickMenu, &showUsageHelp},
    {K::Item, "自选列表", kQuickMenu, &tools::openFavouritesFromMainWindow},
    {K::Separator, "", kQuickMenu, nullptr},
    {K::Item, "起名建议", kQuickMenu, &openFiveElementAdvice},
    {K::Separator, "", kQuickMenu, nullptr},
    {K::Item, "退出", kQuickMenu, &quitFromMenu},

    // Site pages: the argument is the page argument (window title, ".htm|", file name).
    {K::Menu, kDocumentsMenu, nullptr, nullptr},
    {K::Item, "企业名称预先核准申请书", kDocumentsMenu, &openSitePageOfRow, "企业名称预先核准申请书.htm|doc1.htm"},
    {K::Item, "企业名称预先核准通知书", kDocumentsMenu, &openSitePageOfRow, "企业名称预先核准通知书.htm|doc2.htm"},
    {K::Item, "中华人民共和国公司法", kDocumentsMenu, &openSitePageOfRow, "中华人民共和国公司法.htm|Gong_Si_Fa.htm"},
    {K::Separator, "", kDocumentsMenu, nullptr},
    {K::Item, "公司取名文章大全", kDocumentsMenu, &openArticleCollection},
    {K::Separator, "", kDocumentsMenu, nullptr},
    {K::Item, "更多下载...", kDocumentsMenu, &openSitePageOfRow, "相关文档下载.htm|doc888.htm"},

    {K::Menu, kKnowledgeMenu, nullptr, nullptr},
    {K::Item, "三十六计", kKnowledgeMenu, &openSitePageOfRow, "三十六计.htm|sslj.htm"},
    {K::Item, "常用多音字表", kKnowledgeMenu, &openSitePageOfRow, "常用多音字表.htm|cydyzb.htm"},
    {K::Item, "容易读错音的一些字", kKnowledgeMenu, &openSitePageOfRow, "容易读错音的一些字.htm|rydcydyxz.htm"},
    {K::Item, "中国古代的姓氏名字号", kKnowledgeMenu, &openSitePageOfRow, "中国古代的姓氏名字号.htm|zggddxsmzh.htm"},
    {K::Item, "中国主要亲属关系简表", kKnowledgeMenu, &openSitePageOfRow, "中国主要亲属关系简表.htm|zgzyqsgxjb.htm"},
    {K::Item, "古代文化常识汇编", kKnowledgeMenu, &openSitePageOfRow, "古代文化常识汇编.htm|gdwhcshb.htm"},
    {K::Item, "中国历史朝代对照简表", kKnowledgeMenu, &openSitePageOfRow, "中国历史朝代对照简表.htm|zglscdgydzjb.htm"},
    {K::Item, "中国古代的计时法", kKnowledgeMenu, &openSitePageOfRow, "中国古代的计时法.htm|zggddjsf.htm"},
    {K::Item, "中国各个城市市花", kKnowledgeMenu, &openSitePageOfRow, "中国各个城市市花.htm|zgggcssh.htm"},
    {K::Item, "中国少数民族分布简表", kKnowledgeMenu, &openSitePageOfRow, "中国少数民族分布简表.htm|zgssmzfbjb.htm"},
    {K::Item, "中外重要节日简表", kKnowledgeMenu, &openSitePageOfRow, "中外重要节日简表.htm|zwzyjrjb.htm"},
    {K::Item, "二十四节气表", kKnowledgeMenu, &openSitePageOfRow, "二十四节气表.htm|essjqb.htm"},
    {K::Item, "国内长途区号表", kKnowledgeMenu, &openSitePageOfRow, "国内长途区号表.htm|gnctqhb.htm"},
    {K::Item, "国际长途区号表", kKnowledgeMenu, &openSitePageOfRow, "国际长途区号表.htm|gjctqhb.htm"},
    {K::Item, "省自治区直辖市简表", kKnowledgeMenu, &openSitePageOfRow, "省自治区直辖市简表.htm|wgszzqzxsjb.htm"},
    {K::Item, "绕口令选集", kKnowledgeMenu, &openSitePageOfRow, "绕口令选集.htm|rklxj.htm"},
    {K::Separator, "", kKnowledgeMenu, nullptr},
    {K::Item, "万年历", kKnowledgeMenu, &openCalendarPage},

    // The character query: the argument is the tab the window opens on.
    {K::Menu, kOtherMenu, nullptr, nullptr},
    {K::Item, "五行属性查询", kOtherMenu, &tools::openCharacterQueryFromMenu, "0"},
    {K::Item, "简体笔画查询", kOtherMenu, &tools::openCharacterQueryFromMenu, "1"},
    {K::Item, "康熙笔画查询", kOtherMenu, &tools::openCharacterQueryFromMenu, "2"},
    {K::Item, "拼音查询", kOtherMenu, &tools::openCharacterQueryFromMenu, "3"},
    {K::Separator, "", kOtherMenu, nullptr},
    {K::Item, "商标在线查询", kOtherMenu, &openTrademarkSearch},
    {K::Separator, "", kOtherMenu, nullptr},
    {K::Item, "计算器", kOtherMenu, &openCalculator},
    {K::Item, "记事本", kOtherMenu, &openNotepad},

    {K::Menu, kHelpMenu, nullptr, nullptr},
    {K::Item, "软件升级", kHelpMenu, &handleUpdateMenu},
    {K::Item, "联系我们", kHelpMenu, &openContactFromMenu},
    {K::Item, "软件主页", kHelpMenu, &openHomePage},

    // The toolbar "工具条1", left to right.
    {K::Button, "使用帮助", kMainToolbar, &showUsageHelp, nullptr, "pictures/toolbar-help.png"},
    {K::Separator, "", kMainToolbar, nullptr},
    {K::Button, "名字分析", kMainToolbar, &tools::openEvaluationFromToolbar, nullptr, "pictures/toolbar-evaluation.png"},
    {K::Separator, "", kMainToolbar, nullptr},
    {K::Button, "重名查询", kMainToolbar, &tools::openDuplicateQueryFromToolbar, nullptr, "pictures/toolbar-duplicates.png"},
    {K::Separator, "", kMainToolbar, nullptr},
    {K::Button, "在线字典", kMainToolbar, &openOnlineDictionary, nullptr, "pictures/toolbar-dictionary.png"},
    {K::Separator, "", kMainToolbar, nullptr},
    {K::Button, "常用文档", kMainToolbar, &openDocumentList, nullptr, "pictures/toolbar-documents.png"},
    {K::Separator, "", kMainToolbar, nullptr},
    {K::Button, "退出", kMainToolbar, &quitFromMenu, nullptr, "pictures/toolbar-quit.png"},
};

// The row an action stands for.
constexpr const char* kRowProperty = "tavimereMenuRow";

QIcon pictureIcon(const char* name) {
    if (!name) return {};
    const auto bytes = platform::embeddedFile(name);
    if (!bytes) return {};
    QPixmap pixmap;
    pixmap.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<uint>(bytes->size()), "PNG");
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

void startFirstOf(const std::vector<std::string>& names) {
    const std::string program = platform::findProgramOnPath(names);
    if (!program.empty()) platform::startDetached(program, {});
}

}  // namespace

void MenuCommand::operator()(MainWindow& window, const MenuRow& row) const {
    if (withRow_)
        withRow_(window, row);
    else if (plain_)
        plain_(window);
}

Text MenuRow::argumentText() const { return argument ? gbk(argument) : Text(); }

std::span<const MenuRow> mainWindowMenuRows() { return kMenuRows; }

const MenuRow* findMenuRow(const char* parent, const char* caption) {
    for (const MenuRow& row : kMenuRows) {
        const bool sameParent = (!parent && !row.parent) ||
                                (parent && row.parent && std::strcmp(parent, row.parent) == 0);
        if (sameParent && std::strcmp(caption, row.caption) == 0) return &row;
    }
    return nullptr;
}

void buildMainWindowMenuBar(MainWindow& window, QMenuBar* bar) {
    std::map<std::string, QMenu*> menus;
    const auto rows = mainWindowMenuRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MenuRow& row = rows[i];
        if (row.parent && std::strcmp(row.parent, kMainToolbar) == 0) continue;
        QMenu* parent = row.parent ? menus[row.parent] : nullptr;
        if (row.parent && !parent) continue;  // a parent the table does not hold
        switch (row.kind) {
            case K::Menu: {
                QMenu* menu = parent ? parent->addMenu(qs(row.caption)) : bar->addMenu(qs(row.caption));
                menu->setObjectName(qs(row.caption));
                menu->menuAction()->setObjectName(qs(row.caption));
                menus[row.caption] = menu;
                break;
            }
            case K::Separator:
                parent->addSeparator();
                break;
            case K::Item:
            case K::Button: {
                QAction* action = parent->addAction(qs(row.caption));
                action->setObjectName(qs(row.caption));
                action->setProperty(kRowProperty, static_cast<qlonglong>(i));
                QObject::connect(action, &QAction::triggered, &window, [&window, &row] { runMenuRow(window, row); });
                break;
            }
        }
    }
}

QToolBar* buildMainToolbar(MainWindow& window, QWidget* parent) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName(qs(kMainToolbar));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(24, 24));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    int buttonIndex = 0;
    const auto rows = mainWindowMenuRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MenuRow& row = rows[i];
        if (!row.parent || std::strcmp(row.parent, kMainToolbar) != 0) continue;
        if (row.kind == K::Separator) {
            bar->addSeparator();
            continue;
        }
        QAction* action = bar->addAction(pictureIcon(row.picture), qs(row.caption));
        action->setObjectName(qs(row.caption));
        action->setProperty(kRowProperty, static_cast<qlonglong>(i));
        const int index = buttonIndex++;
        QObject::connect(action, &QAction::triggered, &window,
                         [&window, index] { handleMainToolbarButton(window, index); });
    }
    return bar;
}

void runMenuRow(MainWindow& window, const MenuRow& row) {
    if (row.command) row.command(window, row);
}

void handleMainToolbarButton(MainWindow& window, int index) {
    QToolBar* bar = window.mainToolbar();
    if (!bar || index < 0) return;
    int k = 0;
    for (QAction* action : bar->actions()) {
        if (action->isSeparator()) continue;
        if (k++ != index) continue;
        // The command is chosen by the caption the button shows.
        const std::string caption = action->text().toStdString();
        if (const MenuRow* row = findMenuRow(kMainToolbar, caption.c_str())) runMenuRow(window, *row);
        return;
    }
}

Text usageHelpText() {
    static const char* const kSeparator = "┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄";
    static const char* const kLines[] = {
        "『Tavimere - 使用帮助』",
        "",
        kSeparator,
        "",
        "【提示】：设置好您的公司信息后,请点击软件右下角的“立即起名”按钮",
        "",
        kSeparator,
        "",
        "地区前缀┊如『苏州岚禾软件有限公司』的『苏州』，代表的是公司所在地区",
        "",
        "字词限定┊如『苏州岚禾软件有限公司』的『岚』或『禾』，如不限制任何字可留空",
        "",
        "行业后缀┊如『苏州岚禾软件有限公司』的『软件有限公司』，代表的是公司类别",
        "",
        kSeparator,
        "",
        "生成┊按您的设置，软件将生成1000个左右的公司名称，每点一次生成，产生的结果都不同",
        "",
        "从结果里筛选┊对生成的结果进行筛选，有五行、笔画、拼音、文字等多种筛选方式",
        "",
        "查看各名称属性┊查看剩余的公司名称，五行、笔画、拼音等属性，还可查看字词解释",
        "",
        kSeparator,
        "",
        "自选列表┊点查看各名称属性后，可以将选中的公司名称加入自选列表，方便统一查看、导出",
        "",
        "起名建议┊根据公司老板姓名、生日给出取名建议，在筛选时可以采用此建议",
        "",
        kSeparator,
    };
    Text text;
    for (const char* line : kLines) text += gbk(line) + "\r\n";
    return text;
}

void showUsageHelp(MainWindow& window) {
    ui::showMessage(&window, {usageHelpText(), gbk("使用帮助"), ui::MessageIcon::Question, ui::MessageButtons::Ok});
}

void openFiveElementAdvice(MainWindow& window) { engine::openFiveElementWindow(&window); }

void quitFromMenu(MainWindow& window) { window.closeMainWindow(); }

void openCalculator(MainWindow&) { startFirstOf(ui::knownCalculators()); }

void openNotepad(MainWindow& window) { ui::startTextEditorOrTell(&window); }

}  // namespace tavimere::frame
