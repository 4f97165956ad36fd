#include "tools/windows/FavouritesPanel.h"

#include <QByteArray>
#include <QUrl>
#include <QWidget>

#include "frame/Globals.h"
#include "frame/windows/DictionaryWindow.h"
#include "tools/favourites/Favourites.h"
#include "tools/favourites/FavouritesExport.h"
#include "tools/namepages/NamePages.h"
#include "ui/BrowserView.h"
#include "ui/Desktop.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"

namespace tavimere::tools {

using platform::gbk;

namespace {

Text decodedAddress(const QByteArray& encodedUrl) {
    const QByteArray bytes = ui::percentDecodedBytes(encodedUrl);
    return Text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

void openDictionaryFromLink(const Text& character) {
    frame::globals().dictionaryCharacter = character;
    frame::openDictionaryWindow(nullptr);
}

bool handlePageLink(const QByteArray& encodedUrl, const std::function<void(const Text& name)>& onName) {
    const PageLink link = classifyPageLink(decodedAddress(encodedUrl));
    switch (link.kind) {
        case PageLinkKind::Favourite:
            onName(link.query);
            return true;
        case PageLinkKind::Dictionary:
            openDictionaryFromLink(link.query);
            return true;
        case PageLinkKind::Page:
            break;
    }
    return false;
}

void bringWindowForward(QWidget* window) {
    if (window->isMinimized()) window->showMaximized();
    window->raise();
    window->activateWindow();
}

FavouritesPanel::FavouritesPanel(QWidget* window, ui::BrowserView* view, CaptionRule caption)
    : QObject(window), window_(window), view_(view), caption_(std::move(caption)) {
    view_->setLinkHandler([this](const QByteArray& encodedUrl) { return handleLink(encodedUrl); });
}

void FavouritesPanel::setFiles(const Text& workDirectory, const Text& favouritesPath) {
    workDirectory_ = workDirectory;
    favouritesPath_ = favouritesPath;
}

void FavouritesPanel::build() {
    const std::vector<Text> lines = readFavouriteLines(favouritesPath_);
    count_ = lines.size();
    const Text page = favouritesPagePath(workDirectory_);
    writePageFile(page, buildFavouritesPage(lines));
    view_->load(QUrl::fromLocalFile(ui::toQString(page)));
    window_->setWindowTitle(ui::toQString(caption_(count_)));
}

bool FavouritesPanel::handleLink(const QByteArray& encodedUrl) {
    return handlePageLink(encodedUrl, [this](const Text& name) {
        removeFavourite(favouritesPath_, name);
        build();
    });
}

void FavouritesPanel::clear() {
    if (!ui::askYesNo(window_, gbk("是否清空自选列表？"), gbk("询问"), ui::MessageIcon::Information)) return;
    clearFavourites(favouritesPath_);
    build();
}

void FavouritesPanel::exportList() {
    const bool withAttributes =
        ui::askYesNo(window_, gbk("是否同时导出拼音、笔画、五行等属性？"), gbk("询问"), ui::MessageIcon::Information);
    const Text path = exportFavourites(favouritesPath_, workDirectory_, withAttributes);
    ui::openFileInTextEditorOrTell(window_, ui::toQString(path));
}

}  // namespace tavimere::tools
