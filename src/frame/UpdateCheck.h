#pragma once
// The update check and the hand-over to the updater.
//
// checkForUpdate compares the latest version of the update information with the running one
// (frame/Versions.h). When a newer one exists it asks the user (or not, when the running
// version must update), writes the updater's instructions into section "软件升级" of the
// system folder's "Karnwell.txt", writes the updater the program carries (updaterProgram)
// as "update.exe" into this process's own folder under the temporary folder and starts it, without arguments and without
// waiting. It answers 1 when the updater has been started.
//
// The program does not end then: the updater downloads, verifies and installs while the
// program goes on, and leaves its verdict in the instruction file ("升级结果", for the
// process named by "进程号"). The caller waits for it (MainWindow::awaitUpdater, polling
// updaterVerdict): on "installed" the form is saved, the window hides and the program ends
// one second later, and the updater starts the installed program again; on anything else
// the user is told once (updateFailedText), the version is remembered (rememberFailedUpdate)
// and the program goes on. The automatic check never hands a remembered version over again,
// so update information that names a release which cannot be installed (it arrives over
// plain HTTP) cannot end the program at every start.
//
// The automatic check runs on the start-up thread (StartupThread.h), the check by hand on
// the window thread (handleUpdateMenu); the view's calls are made from either.
#include <chrono>
#include <cstdint>
#include <optional>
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
//  5a. automatic, and the latest version is the remembered one that could not be installed
//     (failedUpdateVersion): answer 0 without a word;
//  6. the window is minimised;
//  7. not forced: the question "升级提示" with both versions; No puts the window back to
//     normal placement and answers 0;
//  8. "窗口标题" := title, "文件保存" := programFolder(), "远程文件" := downloadAddress,
//     "进程号" := this process's id and "升级结果" := "" (no verdict yet) into section
//     "软件升级" of F, in one replacement of the file (a failed write is not reported);
//  9. updaterProgram() is written to updaterProgramFile() (a fresh file, mode 0700);
// 10. that file is started detached without arguments;
// 11. answer 1.
// When the updater cannot be written or started, there is nothing to hand over to: the
// window comes back to normal placement, the user is told, and the answer is 0, so the
// program goes on instead of ending for nothing.
std::int32_t checkForUpdate(const Text& latestVersion, const Text& runningVersion, const Text& title,
                            const Text& downloadAddress, UpdateView* window, std::int32_t byHand,
                            std::int32_t forced, std::int32_t silentAllowed);

// The updater's verdict for this process, as it left it in the instruction file
// ("升级结果" = "<process id>:<exit code>"): its exit code (0 installed, 2 the download
// failed, 3 the release was refused, ...), or nothing while there is none for this process.
std::optional<int> updaterVerdict();
inline constexpr int kUpdateInstalled = 0;
// How long the program waits for a verdict before it takes the update as failed: longer than
// the updater's own limits (its wait for the lock and its downloads).
inline constexpr std::chrono::minutes kUpdaterVerdictTimeout{20};

// The setting "未能安装的版本": the latest version that was handed over and not installed.
Text failedUpdateVersion();
void rememberFailedUpdate(const Text& version);
// The message after a verdict other than "installed" (-1: no verdict in time).
Text updateFailedText(const Text& version, int verdict);
// What the status bar says while the updater works.
Text updateUnderWayText();

// The updater's instruction file: the system folder + "Karnwell.txt".
Text updaterInstructionFile();
// Where the updater is written and started from: this process's own folder under the
// temporary folder (platform::getPrivateTempFolder) + "update.exe"; empty when there is none.
// The updater removes that file once it runs; what is left of the folder goes at exit
// (platform::removePrivateTempFolder).
Text updaterProgramFile();
// The folder of the running program's executable, ending with "/" (tests may set another).
Text programFolder();
void setProgramFolderForTesting(const Text& folder);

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
