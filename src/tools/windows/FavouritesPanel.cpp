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

FavouritesPanel::FavouritesPanel(QWidget* window, ui::BrowserView* view, CaptionRule caption)
    : QObject(window), window_(window), view_(view), caption_(std::move(caption)) {
    view_->setLinkHandler([this](const QByteArray& encodedUrl) { return handleLink(encodedUrl); });
}

void FavouritesPanel::setFiles(const Text& workDirectory, const Text& favouritesPath) {
    workDirectory_ = workDirectory;
    favouritesPath_ = favouritesPath;
}

namespace {

// The changes of the file among the steps (an export is left out: its window is gone).
void applyChanges(const Text& path, const std::vector<FavouritesPanel::Step>& steps) {
    for (const auto& step : steps) {
        if (step.kind == FavouritesPanel::Step::Kind::Clear)
            clearFavourites(path);
        else if (step.kind == FavouritesPanel::Step::Kind::Remove)
            removeFavourite(path, step.name);
    }
}

}  // namespace

FavouritesPanel::~FavouritesPanel() {
    // Running work ends first; its results, posted to this panel, are dropped with it.
    frame::stopThread(workThread_);
    // Changes asked for while it ran are still made, on a thread of their own (the program's
    // end waits for it).
    if (!pendingSteps_.empty()) {
        frame::startThread([path = favouritesPath_, steps = std::move(pendingSteps_)](std::int32_t) {
            applyChanges(path, steps);
        });
    }
}

void FavouritesPanel::build() { requestWork(std::nullopt, true); }

void FavouritesPanel::requestWork(std::optional<Step> step, bool build) {
    if (step) pendingSteps_.push_back(std::move(*step));
    buildWaiting_ = buildWaiting_ || build;
    if (!workRunning_) startWork();
}

void FavouritesPanel::startWork() {
    workRunning_ = true;
    const bool build = buildWaiting_;
    buildWaiting_ = false;
    buildRunning_ = build;
    std::vector<Step> steps = std::move(pendingSteps_);
    pendingSteps_.clear();
    const Text path = favouritesPath_;
    const Text workDirectory = workDirectory_;
    frame::startThread(
        [this, path, workDirectory, steps, build](std::int32_t) {
            // The steps are taken even when the window closes meanwhile: the user asked for them.
            for (const Step& step : steps) {
                switch (step.kind) {
                    case Step::Kind::Remove: removeFavourite(path, step.name); break;
                    case Step::Kind::Clear: clearFavourites(path); break;
                    case Step::Kind::Export: {
                        const Text written = exportFavourites(path, workDirectory, step.withAttributes);
                        ui::postToGui(this, [this, written] {
                            ui::openFileInTextEditorOrTell(window_, ui::toQString(written));
                        });
                        break;
                    }
                }
            }
            std::optional<FavouritesPage> built;
            if (build) {
                const std::optional<Text> bytes = platform::readFileBytes(path);
                built = buildFavouritesPage(bytes ? std::string_view(*bytes) : std::string_view(),
                                            [] { return frame::stopRequested(); });
                if (!built || frame::stopRequested()) return;
                writePageFile(favouritesPagePath(workDirectory), built->html);
            }
            const std::optional<std::size_t> count = built ? std::optional(built->count) : std::nullopt;
            ui::postToGui(this, [this, count] { endWork(count); });
        },
        0, true, workThread_);
}

void FavouritesPanel::endWork(std::optional<std::size_t> count) {
    workRunning_ = false;
    buildRunning_ = false;
    if (count && !buildWaiting_) {
        count_ = *count;
        view_->load(QUrl::fromLocalFile(ui::toQString(favouritesPagePath(workDirectory_))));
        if (const std::optional<Text> caption = caption_(count_)) window_->setWindowTitle(ui::toQString(*caption));
        emit pageShown(count_);
    }
    // A newer build asked for meanwhile drops this page unseen and runs now.
    if (buildWaiting_ || !pendingSteps_.empty()) startWork();
}

bool FavouritesPanel::handleLink(const QByteArray& encodedUrl) {
    return handlePageLink(encodedUrl,
                          [this](const Text& name) { requestWork(Step{Step::Kind::Remove, name, false}, true); });
}

void FavouritesPanel::clear() {
    if (!ui::askYesNo(window_, gbk("是否清空自选列表？"), gbk("询问"), ui::MessageIcon::Information)) return;
    requestWork(Step{Step::Kind::Clear, {}, false}, true);
}

void FavouritesPanel::exportList() {
    const bool withAttributes =
        ui::askYesNo(window_, gbk("是否同时导出拼音、笔画、五行等属性？"), gbk("询问"), ui::MessageIcon::Information);
    requestWork(Step{Step::Kind::Export, {}, withAttributes}, false);
}

}  // namespace tavimere::tools
