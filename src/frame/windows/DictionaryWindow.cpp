#include "frame/windows/DictionaryWindow.h"

#include <QPointer>
#include <QToolBar>

#include "frame/DictionaryIndex.h"
#include "frame/Globals.h"
#include "frame/windows/PageWindowParts.h"
#include "ui/Anchoring.h"
#include "ui/BrowserView.h"
#include "ui/Dialogs.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"

namespace tavimere::frame {

using platform::gbk;
using platform::Text;

namespace {
QPointer<DictionaryWindow>& openDictionary() {
    static QPointer<DictionaryWindow> window;
    return window;
}
}  // namespace

DictionaryWindow::DictionaryWindow(QWidget* owner) : QMainWindow(owner, Qt::Window) {
    setObjectName(QStringLiteral("DictionaryWindow"));
    setWindowTitle(ui::qs("在线字典(收录20998个汉字,已包含全部常用字)"));
    QWidget* client = buildPageWindowClient(*this, QSize(kDesignWidth, kDesignHeight));
    const BrowserPageFrame frame = buildBrowserPageFrame(
        client, {"按拼音查字", "按部首查字", "汉字检索", "后退", "前进", "打印", "关闭"},
        [this](int index) { handleDictionaryToolbar(index); });
    toolbar_ = frame.toolbar;
    browser_ = frame.browser;
    handleDictionaryWindowCreated();
}

void DictionaryWindow::handleDictionaryWindowCreated() {
    ui::anchorControl(browser_, 1);
    const Text& character = globals().dictionaryCharacter;
    if (!character.empty()) {
        if (const auto page = findDictionaryPageNumber(character)) {
            browser_->load(ui::addressUrl(dictionaryCharacterPageAddress(*page)));
        } else {
            // The browser stays without a page.
            setWindowTitle(ui::toQString(gbk("对不起,未找到此字 -- ") + character));
        }
    } else {
        browser_->load(ui::addressUrl(dictionaryPinyinIndexAddress()));
    }
    setWindowState(Qt::WindowMaximized);
}

void DictionaryWindow::handleDictionaryToolbar(int index) {
    const Text caption = pageToolbarCaption(toolbar_, index);
    if (runBrowserPageCommand(this, browser_, caption, "打印")) return;
    if (caption == gbk("按拼音查字")) {
        browser_->load(ui::addressUrl(dictionaryPinyinIndexAddress()));
    } else if (caption == gbk("按部首查字")) {
        browser_->load(ui::addressUrl(dictionaryRadicalIndexAddress()));
    } else if (caption == gbk("汉字检索")) {
        searchCharacter();
    }
}

void DictionaryWindow::searchCharacter() {
    QPointer<DictionaryWindow> alive(this);
    const Text answer = ui::askForText(this, gbk("请输入要查找的汉字"));
    // The box runs its own event loop: the window may have closed meanwhile.
    if (answer.empty() || !alive) return;
    if (const auto page = findDictionaryPageNumber(answer)) {
        browser_->load(ui::addressUrl(dictionaryCharacterPageAddress(*page)));
    } else {
        ui::showMessage(this, {gbk("对不起,未找到此字"), gbk("信息："), ui::MessageIcon::Information,
                               ui::MessageButtons::Ok});
    }
}

DictionaryWindow* openDictionaryWindow(QWidget* owner) {
    return openSingleWindow(openDictionary(), [owner] { return new DictionaryWindow(owner); });
}

DictionaryWindow* openedDictionaryWindow() { return openDictionary().data(); }

}  // namespace tavimere::frame
