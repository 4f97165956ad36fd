#pragma once
// The start-up thread: fetches the generation data and the update information once per
// start, beside the user. Started by startStartupThread (StartupView.h).
//
// Steps of runStartupTasks:
//   1. the six generation-data values are published into globals(), each a finished text;
//   2. the view enables "按钮1" ("立即起名");
//   3. the update information (base + "ver/yelto.txt") is written to "update.ini" in the
//      temporary folder, its keys are read from there (section globals().productName) and
//      the file is deleted; latestVersion, latestVersionUrl and kangxiStrokeOverrides are
//      published.
//   4. the update offer: checkForUpdate(latestVersion, programVersion, productName,
//      latestVersionUrl, the view, by hand 0, forced := isForcedUpdate(forced list,
//      programVersion), silent allowed 1) (UpdateCheck.h);
//   5. when it answers 1 (the updater has been started): view->awaitUpdater(latestVersion):
//      the window waits for the updater's verdict and the program ends only once the release
//      is installed (UpdateCheck.h). Otherwise the thread just ends.
//
// The thread reports no failure: missing data leave the values empty. Its only boxes are the
// update check's question (through the view). A stop request (program exit) abandons a
// transfer that is still running and skips the offer.
#include <cstdint>

#include "frame/GenerationData.h"
#include "frame/StartupView.h"
#include "platform/text/Text.h"

namespace tavimere::frame {

// The six values from the product's web service; all empty when they cannot be obtained.
GenerationDataSet obtainGenerationData();

// Step 1: each value published into the global of the same name.
void publishGenerationData(const GenerationDataSet& data);

// The keys of the update information, as read from the update file.
struct UpdateInformation {
    Text latestVersion;          // "最新版本号"
    Text latestVersionUrl;       // "最新版下载地址"
    Text forcedVersions;         // "强制升级的版本号": versions each enclosed in "/"
    Text kangxiStrokeOverrides;  // "kang"
};

// The file the update information lies in while it is read: "update.ini" in the program's
// own folder under the temporary folder (platform::getPrivateTempFolder); empty when no such
// folder can be had.
Text updateInfoFile();

// Steps 3.1 to 3.4: downloads the update information, writes it to updateInfoFile(),
// reads the keys from there and deletes the file. Every key is empty when the download,
// the write or the section fails.
UpdateInformation downloadUpdateInformation();

// Step 3 complete: downloadUpdateInformation, then latestVersion, latestVersionUrl and
// kangxiStrokeOverrides published.
UpdateInformation obtainUpdateInformation();

// True when the running version must update without asking: the forced list holds
// "/" + version + "/" (bytes compared exactly).
bool isForcedUpdate(const Text& forcedVersions, const Text& programVersion);

void runStartupTasks(StartupView* view);
// The thread routine: runs runStartupTasks once. The parameter is not read.
void runStartupThread(StartupView* view, std::int32_t parameter);

}  // namespace tavimere::frame
