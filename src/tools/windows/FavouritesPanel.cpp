#include "tools/windows/FavouritesPanel.h"

#include <QByteArray>
#include <QUrl>
#include <QWidget>

#include "frame/Globals.h"
#include "frame/Threads.h"
#include "platform/Files.h"
#include "ui/Bridge.h"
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

namespace {

void applyChanges(const Text& path, const std::vector<FavouritesPanel::Change>& changes) {
    for (const auto& c : changes) {
        if (c.clear)
            clearFavourites(path);
        else
            removeFavourite(path, c.name);
    }
}

}  // namespace

FavouritesPanel::~FavouritesPanel() {
    // A running build ends first; its result, posted to this panel, is dropped with it.
    frame::stopThread(buildThread_);
    // Changes asked for while it ran are still made, on a thread of their own (the program's
    // end waits for it).
    if (!pendingChanges_.empty()) {
        frame::startThread([path = favouritesPath_, changes = std::move(pendingChanges_)](std::int32_t) {
            applyChanges(path, changes);
        });
    }
}

void FavouritesPanel::build() { requestBuild({}); }

void FavouritesPanel::requestBuild(std::vector<Change> changes) {
    for (Change& c : changes) pendingChanges_.push_back(std::move(c));
    if (buildRunning_) {
        buildWaiting_ = true;
        return;
    }
    startBuild();
}

void FavouritesPanel::startBuild() {
    buildRunning_ = true;
    buildWaiting_ = false;
    std::vector<Change> changes = std::move(pendingChanges_);
    pendingChanges_.clear();
    const Text path = favouritesPath_;
    const Text page = favouritesPagePath(workDirectory_);
    frame::startThread(
        [this, path, page, changes](std::int32_t) {
            // The changes are made even when the window closes meanwhile: the user asked for them.
            applyChanges(path, changes);
            std::optional<FavouritesPage> built;
            {
                const std::optional<Text> bytes = platform::readFileBytes(path);
                built = buildFavouritesPage(bytes ? std::string_view(*bytes) : std::string_view(),
                                            [] { return frame::stopRequested(); });
            }
            if (!built || frame::stopRequested()) return;
            writePageFile(page, built->html);
            ui::postToGui(this, [this, count = built->count] { showPage(count); });
        },
        0, true, buildThread_);
}

void FavouritesPanel::showPage(std::size_t count) {
    buildRunning_ = false;
    if (buildWaiting_ || !pendingChanges_.empty()) {
        // A newer request came meanwhile: this page is not shown.
        startBuild();
        return;
    }
    count_ = count;
    view_->load(QUrl::fromLocalFile(ui::toQString(favouritesPagePath(workDirectory_))));
    if (const std::optional<Text> caption = caption_(count_)) window_->setWindowTitle(ui::toQString(*caption));
    emit pageShown(count_);
}

bool FavouritesPanel::handleLink(const QByteArray& encodedUrl) {
    return handlePageLink(encodedUrl, [this](const Text& name) { requestBuild({Change{false, name}}); });
}

void FavouritesPanel::clear() {
    if (!ui::askYesNo(window_, gbk("是否清空自选列表？"), gbk("询问"), ui::MessageIcon::Information)) return;
    requestBuild({Change{true, {}}});
}

void FavouritesPanel::exportList() {
    const bool withAttributes =
        ui::askYesNo(window_, gbk("是否同时导出拼音、笔画、五行等属性？"), gbk("询问"), ui::MessageIcon::Information);
    const Text path = exportFavourites(favouritesPath_, workDirectory_, withAttributes);
    ui::openFileInTextEditorOrTell(window_, ui::toQString(path));
}

}  // namespace tavimere::tools
