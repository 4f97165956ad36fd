// The main window's chrome through its real menu bar and toolbar, found by caption: the
// items in their order, the usage help, the five-element window, closing, the size toggle,
// the calculator and the text editor (recorded, never started), the design size.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QTableView>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/windows/FiveElementWindow.h"
#include "frame/Globals.h"
#include "frame/Threads.h"
#include "frame/windows/MainWindow.h"
#include "frame/windows/MainWindowMenus.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/Programs.h"
#include "support/QtTestMain.h"
#include "support/TestHome.h"
#include "ui/Desktop.h"
#include "ui/FormControls.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"

using namespace tavimere;
using frame::MainWindow;
using platform::gbk;
using ui::qs;

namespace {

// The menu bar as a user sees it: every top menu with its entries, "-" for a separator.
struct MenuShape {
    const char* title;
    std::vector<const char*> entries;
};

const std::vector<MenuShape>& expectedMenuBar() {
    static const std::vector<MenuShape> shape = {
        {"[&C]快速菜单", {"公司取名", "自选列表", "-", "起名建议", "-", "退出"}},
        {"[&D]相关文档",
         {"企业名称预先核准申请书", "企业名称预先核准通知书", "中华人民共和国公司法", "-", "公司取名文章大全", "-",
          "更多下载..."}},
        {"[&M]常识知识",
         {"三十六计", "常用多音字表", "容易读错音的一些字", "中国古代的姓氏名字号", "中国主要亲属关系简表",
          "古代文化常识汇编", "中国历史朝代对照简表", "中国古代的计时法", "中国各个城市市花", "中国少数民族分布简表",
          "中外重要节日简表", "二十四节气表", "国内长途区号表", "国际长途区号表", "省自治区直辖市简表", "绕口令选集", "-",
          "万年历"}},
        {"[&P]其他功能",
         {"五行属性查询", "简体笔画查询", "康熙笔画查询", "拼音查询", "-", "商标在线查询", "-", "计算器", "记事本"}},
        {"[&H]帮助", {"软件升级", "联系我们", "软件主页"}},
    };
    return shape;
}

QString entryText(const QAction* a) { return a->isSeparator() ? QStringLiteral("-") : a->text(); }

// The usage help, line by line, as the user reads it.
std::string expectedUsageHelp() {
    const std::string sep(
        "┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄┄");
    const std::vector<std::string> lines = {
        "『Tavimere - 使用帮助』", "", sep, "",
        "【提示】：设置好您的公司信息后,请点击软件右下角的“立即起名”按钮", "", sep, "",
        "地区前缀┊如『苏州岚禾软件有限公司』的『苏州』，代表的是公司所在地区", "",
        "字词限定┊如『苏州岚禾软件有限公司』的『岚』或『禾』，如不限制任何字可留空", "",
        "行业后缀┊如『苏州岚禾软件有限公司』的『软件有限公司』，代表的是公司类别", "", sep, "",
        "生成┊按您的设置，软件将生成1000个左右的公司名称，每点一次生成，产生的结果都不同", "",
        "从结果里筛选┊对生成的结果进行筛选，有五行、笔画、拼音、文字等多种筛选方式", "",
        "查看各名称属性┊查看剩余的公司名称，五行、笔画、拼音等属性，还可查看字词解释", "", sep, "",
        "自选列表┊点查看各名称属性后，可以将选中的公司名称加入自选列表，方便统一查看、导出", "",
        "起名建议┊根据公司老板姓名、生日给出取名建议，在筛选时可以采用此建议", "", sep};
    std::string text;
    for (const std::string& l : lines) text += gbk(l) + "\r\n";
    return text;
}

// Makes an executable file (never run: the start hook records calls instead).
void makeExecutable(const QString& path) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace

class MainWindowChromeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    std::vector<ui::MessageRecord> messages;
    std::vector<platform::ProgramStart> starts;
    std::vector<ui::DesktopCall> desktopCalls;
    QByteArray savedPath;

    MainWindow* open() {
        window = std::make_unique<MainWindow>();
        window->show();
        QCoreApplication::processEvents();
        return window.get();
    }
    MainWindow* openNormal() {
        const std::string folder = test::prepareTestHome() + "home/Vartel/";
        QDir().mkpath(QString::fromStdString(folder));
        platform::writeProfileText(platform::pathFromNative(folder + "Vartelsoft.p"), gbk("Tavimere"),
                                   gbk("位置A"), gbk("0"));
        MainWindow* w = open();
        w->resize(w->designSize());
        QCoreApplication::processEvents();
        return w;
    }
    QMenu* topMenu(const char* title) const {
        for (QAction* a : window->menuBar()->actions())
            if (a->text() == qs(title)) return a->menu();
        return nullptr;
    }
    QAction* menuItem(const char* title, const char* caption) const {
        QMenu* menu = topMenu(title);
        if (!menu) return nullptr;
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->text() == qs(caption)) return a;
        return nullptr;
    }
    QList<QAction*> toolbarButtons() const {
        QList<QAction*> buttons;
        for (QAction* a : window->mainToolbar()->actions())
            if (!a->isSeparator()) buttons.append(a);
        return buttons;
    }
    // Clicks the toolbar button of that caption with the mouse.
    bool clickToolbarButton(const char* caption) {
        for (QAction* a : toolbarButtons()) {
            if (a->text() != qs(caption)) continue;
            auto* button = qobject_cast<QToolButton*>(window->mainToolbar()->widgetForAction(a));
            if (!button) return false;
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
        return false;
    }

private slots:
    void initTestCase() {
        qputenv("TAVIMERE_SITE", "http://127.0.0.1:9/");
        savedPath = qgetenv("PATH");
    }
    void init() {
        test::resetTestHome();
        frame::initializeGlobals();
        messages.clear();
        starts.clear();
        desktopCalls.clear();
        ui::setMessageHook([this](const ui::MessageRecord& m) {
            messages.push_back(m);
            return ui::MessageAnswer::Ok;
        });
        platform::setProgramStartHook([this](const platform::ProgramStart& s) {
            starts.push_back(s);
            return true;
        });
        ui::setDesktopHook([this](const ui::DesktopCall& c) {
            desktopCalls.push_back(c);
            return true;
        });
    }
    void cleanup() {
        if (auto* five = engine::openedFiveElementWindow()) delete five;
        window.reset();
        frame::stopAllThreads();
        ui::setMessageHook({});
        platform::setProgramStartHook({});
        ui::setDesktopHook({});
        qputenv("PATH", savedPath);
    }

    void menuBarHoldsEveryVisibleItemInOrder() {
        MainWindow* w = open();
        const QList<QAction*> tops = w->menuBar()->actions();
        const auto& expected = expectedMenuBar();
        QCOMPARE(tops.size(), static_cast<qsizetype>(expected.size()));
        for (std::size_t m = 0; m < expected.size(); ++m) {
            QAction* top = tops[static_cast<qsizetype>(m)];
            QCOMPARE(top->text(), qs(expected[m].title));
            QVERIFY(top->menu());
            QStringList shown, wanted;
            for (QAction* a : top->menu()->actions()) shown << entryText(a);
            for (const char* e : expected[m].entries) wanted << qs(e);
            QCOMPARE(shown, wanted);
        }
    }

    void noItemHasAShortcutAndHiddenOnesAreLeftOut() {
        MainWindow* w = open();
        QStringList all;
        for (QAction* top : w->menuBar()->actions()) {
            all << top->text();
            for (QAction* a : top->menu()->actions()) {
                QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->text()));
                QVERIFY2(!a->menu(), qPrintable(a->text()));  // no visible submenus
                all << a->text();
            }
        }
        for (const char* hidden : {"黄道吉日", "[&Z]趣味知识", "软件设置", "访问线路设置", "隐藏菜单", "开张吉日"})
            QVERIFY2(!all.contains(qs(hidden)), hidden);
    }

    void menuMnemonicsAreTheBracketedLetters() {
        MainWindow* w = open();
        // Alt + the bracketed letter opens the menu: Qt reads the "&" before it.
        const char letters[] = {'C', 'D', 'M', 'P', 'H'};
        const QList<QAction*> tops = w->menuBar()->actions();
        for (int i = 0; i < 5; ++i) {
            const QString text = tops[i]->text();
            QCOMPARE(text.mid(text.indexOf('&') + 1, 1), QString(QChar::fromLatin1(letters[i])));
        }
    }

    void toolbarHasSixButtonsWithPicturesBetweenSeparators() {
        MainWindow* w = open();
        QToolBar* bar = w->mainToolbar();
        QVERIFY(bar);
        QCOMPARE(bar->objectName(), qs("工具条1"));
        QStringList shape;
        for (QAction* a : bar->actions()) shape << entryText(a);
        QCOMPARE(shape, (QStringList{qs("使用帮助"), "-", qs("名字分析"), "-", qs("重名查询"), "-", qs("在线字典"), "-",
                                     qs("常用文档"), "-", qs("退出")}));
        for (QAction* a : toolbarButtons()) QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
        // Each button has a picture of its own.
        QSet<QByteArray> distinct;
        for (QAction* a : toolbarButtons()) {
            const QImage img = a->icon().pixmap(24, 24).toImage();
            distinct.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
        }
        QCOMPARE(distinct.size(), 6);
        // The toolbar lies in the client area's top row, above the form.
        QVERIFY(bar->isVisible());
        QVERIFY(bar->geometry().bottom() < w->findChild<QWidget*>(qs("外形框5"))->y());
    }

    void usageHelpFromTheMenuAndTheToolbar() {
        MainWindow* w = open();
        QAction* item = menuItem("[&C]快速菜单", "公司取名");
        QVERIFY(item);
        item->trigger();
        QVERIFY(clickToolbarButton("使用帮助"));
        QCOMPARE(messages.size(), std::size_t{2});
        for (const ui::MessageRecord& m : messages) {
            QCOMPARE(m.text, expectedUsageHelp());
            QCOMPARE(m.title, gbk("使用帮助"));
            QCOMPARE(m.icon, ui::MessageIcon::Question);
            QCOMPARE(m.buttons, ui::MessageButtons::Ok);
        }
        QCOMPARE(frame::usageHelpText(), expectedUsageHelp());
        QVERIFY(w->isVisible());
    }

    void toolbarChoosesByCaption() {
        MainWindow* w = open();
        QList<QAction*> buttons = toolbarButtons();
        // The second button, relabelled "使用帮助", now shows the help: the caption decides.
        buttons[1]->setText(qs("使用帮助"));
        frame::handleMainToolbarButton(*w, 1);
        QCOMPARE(messages.size(), std::size_t{1});
        // A caption without a command, and indexes without a button, do nothing.
        buttons[0]->setText(qs("开张吉日"));
        frame::handleMainToolbarButton(*w, 0);
        frame::handleMainToolbarButton(*w, 6);
        frame::handleMainToolbarButton(*w, -1);
        QCOMPARE(messages.size(), std::size_t{1});
        QVERIFY(w->isVisible());
    }

    void rowsWithoutACommandDoNothing() {
        MainWindow* w = open();
        for (const frame::MenuRow& row : frame::mainWindowMenuRows()) {
            if (row.command || row.kind == frame::MenuRowKind::Separator || row.kind == frame::MenuRowKind::Menu)
                continue;
            frame::runMenuRow(*w, row);
        }
        QVERIFY(messages.empty());
        QVERIFY(starts.empty());
        QVERIFY(w->isVisible());
    }

    void siteRowsCarryTheirPageArguments() {
        const struct {
            const char* menu;
            const char* caption;
            const char* argument;
        } rows[] = {
            {"[&D]相关文档", "企业名称预先核准申请书", "企业名称预先核准申请书.htm|doc1.htm"},
            {"[&D]相关文档", "中华人民共和国公司法", "中华人民共和国公司法.htm|Gong_Si_Fa.htm"},
            {"[&D]相关文档", "更多下载...", "相关文档下载.htm|doc888.htm"},
            {"[&M]常识知识", "三十六计", "三十六计.htm|sslj.htm"},
            {"[&M]常识知识", "省自治区直辖市简表", "省自治区直辖市简表.htm|wgszzqzxsjb.htm"},
            {"[&M]常识知识", "绕口令选集", "绕口令选集.htm|rklxj.htm"},
            {"[&P]其他功能", "五行属性查询", "0"},
            {"[&P]其他功能", "拼音查询", "3"},
        };
        for (const auto& r : rows) {
            const frame::MenuRow* row = frame::findMenuRow(r.menu, r.caption);
            QVERIFY2(row, r.caption);
            QCOMPARE(row->argumentText(), gbk(r.argument));
        }
    }

    void adviceOpensTheFiveElementWindowOnce() {
        MainWindow* w = open();
        QAction* item = menuItem("[&C]快速菜单", "起名建议");
        QVERIFY(item);
        item->trigger();
        engine::FiveElementWindow* five = engine::openedFiveElementWindow();
        QVERIFY(five);
        QVERIFY(five->isVisible());
        QCOMPARE(five->parentWidget(), static_cast<QWidget*>(w));
        QVERIFY(five->isWindow());
        QCOMPARE(five->windowModality(), Qt::NonModal);
        five->surnameBox()->setText(qs("王"));
        item->trigger();
        QCOMPARE(engine::openedFiveElementWindow(), five);
        QCOMPARE(five->surnameBox()->text(), qs("王"));  // not created again
    }

    void quitClosesAndSavesTheForm_data() {
        QTest::addColumn<bool>("fromToolbar");
        QTest::newRow("menu") << false;
        QTest::newRow("toolbar") << true;
    }
    void quitClosesAndSavesTheForm() {
        QFETCH(bool, fromToolbar);
        MainWindow* w = open();
        w->prefixBox()->setText(qs("无锡"));
        // A run under way: it is asked to stop and waited for.
        std::atomic<bool> stopped{false};
        std::int32_t handle = 0;
        frame::startThread(
            [&stopped](std::int32_t) {
                while (!frame::stopRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                stopped = true;
            },
            0, true, handle);
        frame::globals().generatorThreadHandle = handle;
        if (fromToolbar) {
            QVERIFY(clickToolbarButton("退出"));
        } else {
            QAction* item = menuItem("[&C]快速菜单", "退出");
            QVERIFY(item);
            item->trigger();
        }
        QVERIFY(!w->isVisible());
        QVERIFY(stopped);
        QVERIFY(!frame::threadRunning(handle));
        QCOMPARE(platform::readProfileText(frame::globals().settingsIniPath, gbk("Tavimere"), gbk("地区名"), gbk("?")),
                 gbk("无锡"));
    }

    void sizeToggleBothWays() {
        MainWindow* w = openNormal();
        QCOMPARE(w->placement(), 0);
        ui::ClickLabel* label = w->sizeToggleLabel();
        QVERIFY(label->isVisible());
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(w->placement(), 3);
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(w->placement(), 0);
        // A minimised window is maximised.
        w->setWindowState(Qt::WindowMinimized);
        w->toggleMainWindowMaximised();
        QCOMPARE(w->placement(), 3);
    }

    void sizeToggleIconTakesNoClicks() {
        MainWindow* w = open();
        QWidget* icon = w->findChild<QWidget*>(qs("图形按钮1"));
        QVERIFY(icon);
        QVERIFY(icon->testAttribute(Qt::WA_TransparentForMouseEvents));
        // The label lies over the icon.
        QVERIFY(icon->geometry().contains(w->sizeToggleLabel()->geometry()));
    }

    void calculatorAndEditorAreTheFirstFoundOnThePath_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("installed");  // in two folders of PATH
        QTest::addColumn<QString>("started");       // "" nothing
        QTest::newRow("calculator") << qs("计算器") << QStringList{"a/xcalc", "b/galculator"} << "b/galculator";
        QTest::newRow("first of the list wins over PATH order")
            << qs("计算器") << QStringList{"a/kcalc", "b/gnome-calculator"} << "b/gnome-calculator";
        QTest::newRow("no calculator") << qs("计算器") << QStringList{"a/gedit"} << "";
        QTest::newRow("editor") << qs("记事本") << QStringList{"a/xcalc", "b/mousepad"} << "b/mousepad";
        QTest::newRow("no editor") << qs("记事本") << QStringList{} << "";
    }
    void calculatorAndEditorAreTheFirstFoundOnThePath() {
        QFETCH(QString, caption);
        QFETCH(QStringList, installed);
        QFETCH(QString, started);
        const QString root = QString::fromStdString(test::prepareTestHome()) + "programs/";
        QDir(root).removeRecursively();
        QDir().mkpath(root + "a");
        QDir().mkpath(root + "b");
        for (const QString& p : installed) makeExecutable(root + p);
        qputenv("PATH", QFile::encodeName(root + "a:" + root + "b"));
        MainWindow* w = open();
        (void)w;
        QAction* item = menuItem("[&P]其他功能", caption.toUtf8().constData());
        QVERIFY(item);
        item->trigger();
        if (started.isEmpty()) {
            QVERIFY(starts.empty());
        } else {
            QCOMPARE(starts.size(), std::size_t{1});
            QCOMPARE(QString::fromStdString(starts[0].program), root + started);
            QVERIFY(starts[0].arguments.empty());
        }
        if (caption == qs("记事本") && started.isEmpty()) {
            // Without an editor the user is told so; the calculator keeps its silence.
            QCOMPARE(messages.size(), std::size_t{1});
            QCOMPARE(ui::toQString(messages[0].text), ui::noTextEditorText());
        } else {
            QVERIFY(messages.empty());
        }
    }

    // No program took the address (no browser, no xdg-open): the user is told the address.
    void withoutABrowserTheAddressIsShown_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("address");
        QTest::newRow("trademark search") << qs("[&P]其他功能") << qs("商标在线查询")
                                          << "http://127.0.0.1:9/shangbiaochaxun/";
        QTest::newRow("home page") << qs("[&H]帮助") << qs("软件主页") << "http://127.0.0.1:9/";
    }
    void withoutABrowserTheAddressIsShown() {
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(QString, address);
        MainWindow* w = open();
        (void)w;
        QAction* item = menuItem(menu.toUtf8().constData(), caption.toUtf8().constData());
        QVERIFY(item);
        // First a browser that takes the address: nothing to say.
        item->trigger();
        QCOMPARE(desktopCalls.size(), std::size_t{1});
        QCOMPARE(desktopCalls[0].url.toString(), address);
        QVERIFY(messages.empty());
        // Then none.
        ui::setDesktopHook([this](const ui::DesktopCall& c) {
            desktopCalls.push_back(c);
            return false;
        });
        item->trigger();
        QCOMPARE(desktopCalls.size(), std::size_t{2});
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(ui::toQString(messages[0].text), ui::noBrowserText(address));
        QVERIFY(ui::toQString(messages[0].text).endsWith(address));
    }

    void designSizeGivesTheDesignedClientArea() {
        MainWindow* w = openNormal();
        QCOMPARE(w->size(), w->designSize());
        QCOMPARE(w->client()->size(), QSize(MainWindow::kDesignClientWidth, MainWindow::kDesignClientHeight));
        // The bottom-right button stands where it was designed, the status bar below the client.
        QCOMPARE(w->generateButton()->geometry(), QRect(592, 440, 142, 28));
        QVERIFY(w->statusParts()->geometry().top() >= w->client()->geometry().bottom());
        QVERIFY(w->statusParts()->geometry().bottom() < w->height());
        QVERIFY(w->menuBar()->geometry().bottom() < w->client()->geometry().top());
    }

    // Below the minimum size the window does not go; at it nothing overlaps.
    void minimumSizeKeepsTheControlsApart() {
        MainWindow* w = openNormal();
        w->resize(600, 400);  // the size at which the buttons covered the tabs
        QCoreApplication::processEvents();
        QCOMPARE(w->width(), w->minimumSize().width());
        w->resize(600, 300);
        QCoreApplication::processEvents();
        QCOMPARE(w->size(), w->minimumSize());
        QCOMPARE(w->client()->size(), QSize(MainWindow::kMinimumClientWidth, MainWindow::kMinimumClientHeight));
        w->filterButton()->show();
        w->attributesButton()->show();
        const QRect tabs = w->findChild<QWidget*>(qs("图片框模式底"))->geometry();
        for (QWidget* b : {static_cast<QWidget*>(w->filterButton()), static_cast<QWidget*>(w->attributesButton()),
                           static_cast<QWidget*>(w->generateButton())})
            QVERIFY2(b->geometry().left() >= tabs.right() + 8, qPrintable(b->objectName()));
        QVERIFY(w->resultList()->height() >= 104);
        QVERIFY(w->resultList()->geometry().bottom() < w->generateButton()->geometry().top());
        QVERIFY(w->sizeToggleLabel()->geometry().left() > w->nameLengthList()->geometry().right());
    }

    void grabTheChrome() {
        MainWindow* w = openNormal();
        QVERIFY(w->grab().save(QString::fromStdString(test::binaryDir()) + "/main-window-chrome.png"));
        QMenu* menu = topMenu("[&M]常识知识");
        QVERIFY(menu);
        QVERIFY(menu->grab().save(QString::fromStdString(test::binaryDir()) + "/main-window-menu.png"));
    }
};

TAVIMERE_QTEST_MAIN(MainWindowChromeTest)
#include "test_main_window_chrome.moc"
