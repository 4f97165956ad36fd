#include "frame/StartupThread.h"

#include "frame/Globals.h"
#include "frame/SiteAddress.h"
#include "frame/Threads.h"
#include "frame/UpdateCheck.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Profile.h"

namespace tavimere::frame {

namespace {

// The generation data and the update information are a few hundred kilobytes; a reply
// beyond this bound is a fault of the service and counts as no reply.
constexpr std::size_t kStartupReplyLimit = 4u * 1024 * 1024;

bool stopping() { return stopRequested(); }

// Program exit raises the stop request; a transfer still running is then abandoned so that
// the exit never waits for the service.
std::string fetch(const Text& address) {
    return platform::httpGetBytes(address, stopping, kStartupReplyLimit);
}

}  // namespace

GenerationDataSet obtainGenerationData() {
    return parseGenerationReply(fetch(siteAddress(kGenerationDataPath)));
}

void publishGenerationData(const GenerationDataSet& data) {
    GlobalState& g = globals();
    g.twoCharNamePool.publish(data.twoCharNamePool);
    g.namesPerRunText.publish(data.namesPerRunText);
    g.wordPool.publish(data.wordPool);
    g.characterPool.publish(data.characterPool);
    g.networkDataText.publish(data.networkDataText);
    g.scorePlaceholder.publish(data.scorePlaceholder);
}

Text updateInfoFile() {
    const Text folder = platform::getPrivateTempFolder();
    return folder.empty() ? Text() : folder + "update.ini";
}

UpdateInformation downloadUpdateInformation() {
    const Text text = fetch(siteRootAddress("ver/yelto.txt"));
    const Text file = updateInfoFile();
    UpdateInformation info;
    // The file lies in a folder of this process's own, so nobody else's "update.ini" is in
    // the way and no other instance removes this one; it is still created anew, never
    // written through a link. When that fails nothing is read: an older "update.ini" must
    // not stand in for this start's information.
    if (!file.empty() && platform::writeFreshFile(file, text)) {
        // One reading for the four keys, given up when the program is closing.
        auto values = platform::readProfileTexts(
            file, globals().productName,
            {platform::gbk("最新版本号"), platform::gbk("最新版下载地址"), platform::gbk("强制升级的版本号"), "kang"},
            "", stopping);
        if (values) {
            info.latestVersion = (*values)[0];
            info.latestVersionUrl = (*values)[1];
            info.forcedVersions = (*values)[2];
            info.kangxiStrokeOverrides = (*values)[3];
        }
    }
    if (!file.empty()) {
        platform::removeFile(file);
        platform::removeDirectory(file.substr(0, file.size() - std::string_view("update.ini").size()));
    }
    return info;
}

UpdateInformation obtainUpdateInformation() {
    UpdateInformation info = downloadUpdateInformation();
    GlobalState& g = globals();
    g.latestVersion.publish(info.latestVersion);
    g.latestVersionUrl.publish(info.latestVersionUrl);
    g.kangxiStrokeOverrides.publish(info.kangxiStrokeOverrides);
    return info;
}

bool isForcedUpdate(const Text& forcedVersions, const Text& programVersion) {
    return platform::containsText(forcedVersions, "/" + programVersion + "/", platform::Case::Exact);
}

void runStartupTasks(StartupView* view) {
    publishGenerationData(obtainGenerationData());
    if (view) view->enableGenerateButton();
    if (stopRequested()) return;

    const UpdateInformation info = obtainUpdateInformation();
    if (stopRequested()) return;

    // The update offer, automatic: no word when there is nothing newer.
    const GlobalState& g = globals();
    const bool forced = isForcedUpdate(info.forcedVersions, g.programVersion);
    if (checkForUpdate(info.latestVersion, g.programVersion, g.productName, info.latestVersionUrl, view, 0,
                       forced ? 1 : 0, 1) == 1 &&
        view)
        view->awaitUpdater(info.latestVersion);
}

void runStartupThread(StartupView* view, std::int32_t /*parameter*/) { runStartupTasks(view); }

void startStartupThread(StartupView* view) {
    startThread([view](std::int32_t parameter) { runStartupThread(view, parameter); });
}

}  // namespace tavimere::frame
