#include "frame/windows/PageWindowParts.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <cstring>

#include "ui/BrowserView.h"
#include "ui/Dialogs.h"
#include "ui/FormControls.h"
#include "ui/DesignSize.h"
#include "ui/Gbk.h"

namespace tavimere::frame {

namespace {

// The buttons' pictures: the desktop theme's where it has one, else the style's own.
QIcon toolbarPicture(const char* caption) {
    struct Picture {
        const char* caption;
        const char* theme;
        QStyle::StandardPixmap fallback;
    };
    static const Picture kPictures[] = {
        {"返回首页", "go-home", QStyle::SP_DirHomeIcon},
        {"后退", "go-previous", QStyle::SP_ArrowBack},
        {"前进", "go-next", QStyle::SP_ArrowForward},
        {"打印本页", "document-print", QStyle::SP_FileDialogDetailedView},
        {"打印", "document-print", QStyle::SP_FileDialogDetailedView},
        {"关闭", "window-close", QStyle::SP_DialogCloseButton},
        {"按拼音查字", "view-list-text", QStyle::SP_FileDialogListView},
        {"按部首查字", "view-list-details", QStyle::SP_FileDialogInfoView},
        {"汉字检索", "edit-find", QStyle::SP_FileDialogContentsView},
    };
    for (const Picture& p : kPictures)
        if (std::strcmp(p.caption, caption) == 0)
            return QIcon::fromTheme(QString::fromLatin1(p.theme), QApplication::style()->standardIcon(p.fallback));
    // A caption missing from the table gets a null icon, so its button shows text alone.
    return {};
}

// The index is stored on the action because actions() lists separators too: the second button has
// index 1 but stands at position 2 there.
constexpr const char* kIndexProperty = "tavimerePageButton";

}  // namespace

QWidget* buildPageWindowClient(QMainWindow& window, QSize outer) {
    auto* client = new QWidget(&window);
    client->setObjectName(QStringLiteral("客户区"));
    window.setCentralWidget(client);
    auto* status = new QStatusBar(&window);
    status->setObjectName(ui::qs("状态条1"));
    status->setSizeGripEnabled(true);
    window.setStatusBar(status);
    window.resize(ui::designWindowSize(&window, outer, ui::DesignFrame::Sizable));
    const QSize c = ui::designClientSize(outer, ui::DesignFrame::Sizable, false, true);
    // Sized by hand because the main window's layout has not yet placed the central widget;
    // positions anchored before the first show are measured against this size.
    client->setGeometry(0, 0, c.width(), c.height());
    return client;
}

QToolBar* buildPageToolbar(QWidget* client, std::initializer_list<const char*> captions,
                           std::function<void(int)> clicked) {
    auto* bar = new QToolBar(client);
    bar->setObjectName(ui::qs("工具条1"));
    bar->setGeometry(0, 1, 1500, 30);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    int index = 0;
    for (const char* caption : captions) {
        if (index > 0) bar->addSeparator();
        QAction* action = bar->addAction(toolbarPicture(caption), ui::qs(caption));
        action->setObjectName(ui::qs(caption));
        action->setProperty(kIndexProperty, index);
        // Each connection keeps its own copy of the callback and index, and ends when the toolbar
        // is destroyed.
        QObject::connect(action, &QAction::triggered, bar, [clicked, index] { clicked(index); });
        ++index;
    }
    return bar;
}

platform::Text pageToolbarCaption(QToolBar* toolbar, int index) {
    if (!toolbar || index < 0) return {};
    for (QAction* action : toolbar->actions())
        if (!action->isSeparator() && action->property(kIndexProperty).toInt() == index)
            return ui::fromQString(action->text());
    return {};
}

ui::BrowserView* buildPageBrowser(QWidget* client, int x, int y, int w, int h) {
    ui::BrowserView* browser = ui::createBrowserView(client);
    browser->setObjectName(ui::qs("超文本浏览框1"));
    browser->setGeometry(x, y, w, h);
    return browser;
}

BrowserPageFrame buildBrowserPageFrame(QWidget* client, std::initializer_list<const char*> captions,
                                       std::function<void(int)> clicked) {
    // Created before its siblings, so it lies beneath them: the line covers rows 34 and 35, and
    // the browser, starting at 35, hides the lower row where they overlap.
    QProgressBar* line = ui::newProgressBar(client);
    line->setObjectName(ui::qs("进度条1"));
    line->setGeometry(-3, 34, 1500, 2);
    BrowserPageFrame frame;
    frame.toolbar = buildPageToolbar(client, captions, std::move(clicked));
    frame.browser = buildPageBrowser(client, 2, 35, 624, 464);
    return frame;
}

// Returns true once a command has been matched, whether or not it had an effect. The fixed
// captions are tested before printCaption, so a printCaption equal to one of them would never
// print. The browser must exist for all commands but closing.
bool runBrowserPageCommand(QWidget* window, ui::BrowserView* browser, const platform::Text& caption,
                           const char* printCaption) {
    if (caption == platform::gbk("关闭")) {
        window->close();
    } else if (caption == platform::gbk("后退")) {
        browser->back();
    } else if (caption == platform::gbk("前进")) {
        browser->forward();
    } else if (caption == platform::gbk(printCaption)) {
        ui::printBrowserPage(window, browser);
    } else {
        return false;
    }
    return true;
}

}  // namespace tavimere::frame
