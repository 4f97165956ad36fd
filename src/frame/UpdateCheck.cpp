#include "frame/UpdateCheck.h"

#include <unistd.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "frame/DataDirectory.h"
#include "frame/Settings.h"
#include "frame/Versions.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/Programs.h"

namespace tavimere::frame {

using platform::gbk;

namespace {

// Writes the updater and starts it; false when either fails. A start can fail for a moment
// with "text file busy" when another thread forked while the new file was still open for
// writing; it is tried again a few times.
bool handOverToUpdater() {
    const Text file = updaterProgramFile();
    if (!platform::writeFreshFile(file, updaterProgram(), 0700)) return false;
    const std::string program = platform::nativePath(file);
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (platform::startDetached(program, {})) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

}  // namespace

std::int32_t checkForUpdate(const Text& latestVersion, const Text& runningVersion, const Text& title,
                            const Text& downloadAddress, UpdateView* window, std::int32_t byHand,
                            std::int32_t forced, std::int32_t silentAllowed) {
    const Text instructions = updaterInstructionFile();
    if (silentAllowed == 0) forced = 0;
    const double d = versionDifference(latestVersion, runningVersion);
    if (byHand != 0 && !(d > kNewerVersionMargin)) {
        // Without version data (no network at start) nothing was compared: saying the
        // program is up to date would report the failed check as a result.
        if (window)
            window->showInformation(holdsVersionData(latestVersion) ? upToDateText() : noVersionDataText(),
                                    upToDateTitle());
        return 0;
    }
    if (!(d > kNewerVersionMargin)) return 0;
    // A release that could not be installed is not handed over again by itself: forced
    // information naming it would otherwise end the program at every start for nothing.
    if (byHand == 0 && !latestVersion.empty() && latestVersion == failedUpdateVersion()) return 0;
    if (window) window->setPlacement(2);
    if (forced == 0) {
        const bool yes = window && window->askWithoutIcon(updateQuestion(latestVersion, runningVersion),
                                                          updateQuestionTitle());
        if (!yes) {
            if (window) window->setPlacement(0);
            return 0;
        }
    }
    {
        const Text section = gbk("软件升级");
        platform::ProfileBatch save;
        platform::writeProfileText(instructions, section, gbk("窗口标题"), title);
        platform::writeProfileText(instructions, section, gbk("文件保存"), programFolder());
        platform::writeProfileText(instructions, section, gbk("远程文件"), downloadAddress);
        platform::writeProfileText(instructions, section, gbk("进程号"), platform::decimalText(::getpid()));
        platform::writeProfileText(instructions, section, gbk("升级结果"), "");
        save.commit();
    }
    if (!handOverToUpdater()) {
        if (window) {
            window->setPlacement(0);
            window->showInformation(updaterNotStartedText(), updateQuestionTitle());
        }
        return 0;
    }
    return 1;
}

// The system folder + "Karnwell.txt", which is also the fallback settings file: asking for
// that creates the folder when it is missing.
Text updaterInstructionFile() { return getFallbackSettingsIniPath(); }
// In this process's own folder under the temporary folder: the updater stays behind after
// every update, and in a shared temporary folder another user's "update.exe" could neither be
// replaced nor removed, so nobody else on the machine could update any more.
Text updaterProgramFile() {
    const Text folder = platform::getPrivateTempFolder();
    return folder.empty() ? Text() : folder + "update.exe";
}
namespace {
std::mutex programFolderMutex;
Text programFolderForTesting;
}  // namespace

Text programFolder() {
    {
        std::lock_guard lock(programFolderMutex);
        if (!programFolderForTesting.empty()) return programFolderForTesting;
    }
    return platform::getProgramFolder();
}
void setProgramFolderForTesting(const Text& folder) {
    std::lock_guard lock(programFolderMutex);
    programFolderForTesting = folder;
}

std::optional<int> updaterVerdict() {
    const Text verdict = platform::readProfileText(updaterInstructionFile(), gbk("软件升级"), gbk("升级结果"), "");
    const std::size_t colon = verdict.find(':');
    if (colon == Text::npos || colon == 0 || colon + 1 >= verdict.size()) return std::nullopt;
    if (verdict.substr(0, colon) != platform::decimalText(::getpid())) return std::nullopt;
    const Text code = verdict.substr(colon + 1);
    if (code.find_first_not_of("0123456789") != Text::npos || code.size() > 3) return std::nullopt;
    return std::stoi(code);
}

Text failedUpdateVersion() { return readSetting("未能安装的版本", ""); }
void rememberFailedUpdate(const Text& version) { writeSetting("未能安装的版本", version); }

Text updateFailedText(const Text& version, int verdict) {
    Text why;
    switch (verdict) {
        case 2:
            why = gbk("新版本没能下载下来");
            break;
        case 3:
            why = gbk("下载的新版本没有通过校验，已被拒绝");
            break;
        case -1:
            why = gbk("升级程序没有在规定的时间内完成");
            break;
        default:
            why = gbk("新版本没能安装");
            break;
    }
    return gbk("升级到V") + version + gbk("没有成功：") + why + gbk("。\r\n您正在使用的版本没有改动，可以继续使用。") +
           gbk("\r\n详情见升级日志：") + platform::getSpecialFolderPath(10) + "Karnwell-update.log";
}
Text updateUnderWayText() { return gbk("正在下载并校验新版本，安装好后软件会自动重新打开……"); }

Text upToDateText() { return gbk("您的版本是最新的!"); }
Text upToDateTitle() { return gbk("检测结果"); }
Text noVersionDataText() { return gbk("未能取得最新版本的信息,请检查网络连接后重新打开软件再试。"); }

bool holdsVersionData(std::string_view latestVersion) {
    return latestVersion.find_first_of("0123456789") != std::string_view::npos;
}
Text updateQuestionTitle() { return gbk("升级提示"); }
Text updateQuestion(const Text& latestVersion, const Text& runningVersion) {
    return gbk("网上最新的版本号为:V") + latestVersion + gbk("\r\n您正使用的版本号为:V") + runningVersion +
           gbk("\r\n\r\n是否更新?");
}
Text updaterNotStartedText() { return gbk("升级程序无法启动,本次没有升级。请稍后重新打开软件再试。"); }

}  // namespace tavimere::frame
