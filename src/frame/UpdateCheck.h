#pragma once
// The update check and the hand-over to the updater.
//
// checkForUpdate compares the latest version of the update information with the running one
// (frame/Versions.h). When a newer one exists it asks the user (or not, when the running
// version must update), writes the updater's instructions into section "软件升级" of the
// system folder's "Karnwell.txt", writes the updater the program carries (updaterProgram)
// as "update.exe" into this process's own folder under the temporary folder and starts it, without arguments and without
// waiting. It answers 1 when the updater has been started; the caller then hides the main
// window and ends the program one second later.
//
// The automatic check runs on the start-up thread (StartupThread.h), the check by hand on
// the window thread (handleUpdateMenu); the view's calls are made from either.
#include <cstdint>
#include <string_view>

#include "frame/UpdaterProgram.h"
#include "platform/text/Text.h"

namespace tavimere::frame {

using platform::Text;

// The window the check minimises and asks over (MainWindow).
class UpdateView {
public:
    virtual ~UpdateView() = default;
    // 0 normal, 2 minimised.
    virtual void setPlacement(int placement) = 0;
    // A message box with the information icon and OK.
    virtual void showInformation(const Text& text, const Text& title) = 0;
    // A question box with Yes and No and no icon; true for Yes.
    virtual bool askWithoutIcon(const Text& text, const Text& title) = 0;
};

// Steps, in order:
//  1. the instruction file F := updaterInstructionFile();
//  2. silentAllowed 0 makes forced 0;
//  3. d := number(latestVersion) - number(runningVersion);
//  4. by hand and d not above 0.0000001: "您的版本是最新的!" under "检测结果"; answer 0;
//     when the latest version holds no digit at all (nothing arrived at start, or no version
//     text) the user is told instead that the latest version could not be read;
//  5. d not above 0.0000001: answer 0 without a word;
//  6. the window is minimised;
//  7. not forced: the question "升级提示" with both versions; No puts the window back to
//     normal placement and answers 0;
//  8. "窗口标题" := title, "文件保存" := programFolder(), "远程文件" := downloadAddress into
//     section "软件升级" of F, through the settings layer (a failed write is not reported);
//  9. updaterProgram() is written to updaterProgramFile() (a fresh file, mode 0700);
// 10. that file is started detached without arguments;
// 11. answer 1.
// When the updater cannot be written or started, there is nothing to hand over to: the
// window comes back to normal placement, the user is told, and the answer is 0, so the
// program goes on instead of ending for nothing.
std::int32_t checkForUpdate(const Text& latestVersion, const Text& runningVersion, const Text& title,
                            const Text& downloadAddress, UpdateView* window, std::int32_t byHand,
                            std::int32_t forced, std::int32_t silentAllowed);

// The updater's instruction file: the system folder + "Karnwell.txt".
Text updaterInstructionFile();
// Where the updater is written and started from: this process's own folder under the
// temporary folder (platform::getPrivateTempFolder) + "update.exe"; empty when there is none.
Text updaterProgramFile();
// The folder of the running program's executable, ending with "/".
Text programFolder();

// Texts of the check.
Text upToDateText();       // "您的版本是最新的!"
Text upToDateTitle();      // "检测结果"
Text noVersionDataText();  // the check by hand without version data
// Whether a latest-version text carries a version at all (at least one digit).
bool holdsVersionData(std::string_view latestVersion);
Text updateQuestionTitle();  // "升级提示"
Text updateQuestion(const Text& latestVersion, const Text& runningVersion);
Text updaterNotStartedText();

}  // namespace tavimere::frame
