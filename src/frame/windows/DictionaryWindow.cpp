#include "frame/windows/DictionaryWindow.h"

#include <QPointer>
#include <QProgressBar>
#include <QToolBar>

#include "frame/DictionaryIndex.h"
#include "frame/Globals.h"
#include "frame/windows/PageWindowParts.h"
#include "ui/Anchoring.h"
#include "ui/BrowserView.h"
#include "ui/Dialogs.h"
#include "ui/FormControls.h"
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
    QProgressBar* line = ui::newProgressBar(client);
    line->setObjectName(ui::qs("进度条1"));
    line->setGeometry(-3, 34, 1500, 2);
    toolbar_ = buildPageToolbar(client, {"按拼音查字", "按部首查字", "汉字检索", "后退", "前进", "打印", "关闭"},
                                [this](int index) { handleDictionaryToolbar(index); });
    browser_ = buildPageBrowser(client, 2, 35, 624, 464);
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
    if (caption == gbk("关闭")) {
        close();
    } else if (caption == gbk("后退")) {
        browser_->back();
    } else if (caption == gbk("前进")) {
        browser_->forward();
    } else if (caption == gbk("打印")) {
        ui::printBrowserPage(this, browser_);
    } else if (caption == gbk("按拼音查字")) {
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
