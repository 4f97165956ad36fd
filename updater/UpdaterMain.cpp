// tavimere-update: the updater that the program carries and starts, without arguments, when
// the user takes a newer release.
//
// It reads its instructions from section "软件升级" of "Karnwell.txt" in the system folder
// ("窗口标题" the program's title, "文件保存" the program's folder, "远程文件" the release's
// address), downloads the release (the file, "<address>.version" and "<address>.sig") into
// a temporary file beside the program, verifies the signature with the public key compiled
// in here, and only then puts the new file in place: the old one is kept as a backup (a
// second name of the same file) until the rename of the new one over it has succeeded.
// Whatever fails, the installed program stays as it was. Every step goes to
// "Karnwell-update.log" beside the instruction file.
//
// The program that started it ("进程号") goes on meanwhile and waits for the verdict, which
// goes into the same section: "升级结果" = "<that process id>:<exit code>". After an install
// the program ends; once it has ended the installed program is started again (detached,
// without arguments). Run as "update.exe" (the file the program writes for it), the updater
// removes that file as soon as it runs.
//
// Exit codes: 0 installed; 1 no usable instructions; 2 a download failed; 3 the release
// was refused; 4 the program could not be replaced; 5 another updater held the lock too long.
//
// Environment: TAVIMERE_UPDATE_STALL_SECONDS shortens the stall limit of a download
// (default 30 s), for tests of servers that never answer.
#include <fcntl.h>
#include <sys/file.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <thread>

#include "Download.h"
#include "Release.h"
#include "ReleaseKey.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/Programs.h"
#include "platform/text/Text.h"

using namespace tavimere;
using platform::gbk;
using platform::Text;

namespace {

constexpr std::int64_t kMaxProgramBytes = 512ll * 1024 * 1024;
constexpr std::int64_t kMaxSignatureBytes = 4096;
constexpr std::int64_t kMaxVersionBytes = 256;
constexpr long kMaxLogBytes = 1024 * 1024;
constexpr int kLockWaitSeconds = 120;
// How long the program may take to end after an install before it is started again.
constexpr int kProgramEndWaitSeconds = 60;

enum Exit { kInstalled = 0, kNoInstructions = 1, kDownloadFailed = 2, kRefused = 3, kNotReplaced = 4, kBusy = 5 };

// --- the log ---------------------------------------------------------------------------------

class Log {
public:
    explicit Log(const std::string& path) {
        struct stat st {};
        // A log grown past its cap starts again; it is never followed through a link.
        const bool restart = ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > kMaxLogBytes;
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC | (restart ? O_TRUNC : 0),
                     0600);
    }
    ~Log() {
        if (fd_ >= 0) ::close(fd_);
    }
    void line(const std::string& text) {
        std::time_t now = std::time(nullptr);
        char stamp[32] = "";
        std::tm tm {};
        if (::localtime_r(&now, &tm)) std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tm);
        std::string out = std::string(stamp) + " [" + std::to_string(::getpid()) + "] " + text + "\n";
        if (fd_ >= 0 && ::write(fd_, out.data(), out.size()) < 0) {
            // nowhere else to say it
        }
    }

private:
    int fd_ = -1;
};

std::string errnoText() { return std::strerror(errno); }

// --- one updater at a time -------------------------------------------------------------------

// Holds the lock file's exclusive lock while it lives.
class UpdateLock {
public:
    explicit UpdateLock(const std::string& path)
        : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600)) {}
    ~UpdateLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    // Waits for the lock up to the limit; false when another updater kept it that long.
    bool acquire(int seconds) {
        if (fd_ < 0) return false;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) return false;
            if (std::chrono::steady_clock::now() >= until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return true;
    }
    bool opened() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// --- files -----------------------------------------------------------------------------------

// The temporary file beside the target, removed again unless it was put in place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& folder, const std::string& name) {
        path_ = folder + "." + name + ".download-XXXXXX";
        fd_ = ::mkstemp(path_.data());
        if (fd_ < 0) path_.clear();
    }
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty() && !kept_) ::unlink(path_.c_str());
    }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    void keep() { kept_ = true; }

private:
    std::string path_;
    int fd_ = -1;
    bool kept_ = false;
};

long stallSeconds() {
    const char* v = std::getenv("TAVIMERE_UPDATE_STALL_SECONDS");
    if (!v || !*v) return 30;
    const long n = std::strtol(v, nullptr, 10);
    return n >= 1 && n <= 3600 ? n : 30;
}

bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// --- the update ------------------------------------------------------------------------------

struct Instructions {
    std::string title;    // UTF-8, for the log
    std::string folder;   // the program folder, a file-system name ending with "/"
    std::string address;  // the release's address
    long long processId = 0;  // the program waiting for the verdict; 0 none
};

// "进程号": the program that waits for the verdict; 0 when none is named.
long long readProcessId(const Text& file) {
    const Text pid = platform::readProfileText(file, gbk("软件升级"), gbk("进程号"), "");
    if (pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != Text::npos) return 0;
    return std::stoll(pid);
}

std::optional<Instructions> readInstructions(const Text& file, Log& log) {
    const Text section = gbk("软件升级");
    Instructions in;
    in.title = platform::toUtf8(platform::readProfileText(file, section, gbk("窗口标题"), ""));
    const Text folder = platform::readProfileText(file, section, gbk("文件保存"), "");
    in.address = platform::readProfileText(file, section, gbk("远程文件"), "");
    in.processId = readProcessId(file);
    in.folder = platform::nativePath(folder);
    if (in.folder.empty() || in.address.empty()) {
        log.line("no instructions in " + platform::toUtf8(file) + " (section 软件升级 needs 文件保存 and 远程文件)");
        return std::nullopt;
    }
    if (in.folder.front() != '/') {
        log.line("the program folder \"" + in.folder + "\" is not an absolute path");
        return std::nullopt;
    }
    if (in.folder.back() != '/') in.folder += '/';
    return in;
}

int update(const Instructions& in, Log& log) {
    log.line("updating \"" + in.title + "\" in " + in.folder + " from " + in.address);
    const std::string name = release::fileNameOfAddress(in.address);
    if (!release::isSafeFileName(name)) {
        log.line("refused: the address names no plain file name (\"" + name + "\")");
        return kNoInstructions;
    }
    const std::string target = in.folder + name;
    struct stat old {};
    if (::lstat(target.c_str(), &old) != 0) {
        log.line("refused: no installed program " + target + " (" + errnoText() + ")");
        return kNoInstructions;
    }
    if (!S_ISREG(old.st_mode)) {
        log.line("refused: " + target + " is not a plain file (a link or a folder)");
        return kNoInstructions;
    }

    TemporaryFile download(in.folder, name);
    if (download.fd() < 0) {
        log.line("nothing replaced: the program folder cannot be written (" + errnoText() + ")");
        return kNotReplaced;
    }
    release::DownloadLimits limits;
    limits.stallSeconds = stallSeconds();
    limits.maxBytes = kMaxProgramBytes;
    if (std::string problem = release::downloadToFile(in.address, download.fd(), limits); !problem.empty()) {
        log.line("download of " + in.address + " failed: " + problem);
        return kDownloadFailed;
    }
    std::string version, signature;
    limits.maxBytes = kMaxVersionBytes;
    if (std::string problem = release::downloadToMemory(in.address + ".version", version, limits); !problem.empty()) {
        log.line("refused: no version beside the release (" + problem + ")");
        return kRefused;
    }
    limits.maxBytes = kMaxSignatureBytes;
    if (std::string problem = release::downloadToMemory(in.address + ".sig", signature, limits); !problem.empty()) {
        log.line("refused: no signature beside the release (" + problem + ")");
        return kRefused;
    }

    // What is verified is what lies in the file that will be renamed into place.
    if (::lseek(download.fd(), 0, SEEK_SET) != 0) {
        log.line("nothing replaced: the download cannot be read back (" + errnoText() + ")");
        return kNotReplaced;
    }
    std::optional<std::string> program = platform::readOpenFile(download.fd());
    if (!program) {
        log.line("nothing replaced: the download cannot be read back");
        return kNotReplaced;
    }
    const release::Verdict verdict = release::verifyRelease(name, version, signature, *program,
                                                            release::kReleasePublicKey, TAVIMERE_PROGRAM_VERSION);
    if (verdict != release::Verdict::Accepted) {
        log.line(std::string("refused: ") + release::describe(verdict) + "; nothing replaced");
        return kRefused;
    }
    log.line("release " + release::versionFromFile(version) + " verified (" + std::to_string(program->size()) +
             " bytes)");
    program.reset();

    if (::fchmod(download.fd(), (old.st_mode & 0777) | S_IRUSR | S_IWUSR | S_IXUSR) != 0 || ::fsync(download.fd()) != 0) {
        log.line("nothing replaced: the download cannot be finished (" + errnoText() + ")");
        return kNotReplaced;
    }

    // The old program gets a second name first; the new one is renamed over the first name,
    // which swaps the files in one step. Should that fail, the old file still stands, and if
    // it should be missing all the same it comes back from the backup.
    const std::string backup = target + ".backup";
    if (::unlink(backup.c_str()) != 0 && errno != ENOENT) {
        log.line("nothing replaced: the old backup " + backup + " cannot be removed (" + errnoText() + ")");
        return kNotReplaced;
    }
    if (::link(target.c_str(), backup.c_str()) != 0) {
        log.line("nothing replaced: no backup of the old program (" + errnoText() + ")");
        return kNotReplaced;
    }
    if (::rename(download.path().c_str(), target.c_str()) != 0) {
        const std::string why = errnoText();
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0) ::rename(backup.c_str(), target.c_str());
        else ::unlink(backup.c_str());
        log.line("nothing replaced: the new program cannot be put in place (" + why + "); the old one is kept");
        return kNotReplaced;
    }
    download.keep();
    syncFolder(in.folder);
    ::unlink(backup.c_str());
    log.line("installed " + target);
    return kInstalled;
}

// Removes this updater's own file when it is the "update.exe" the program wrote for it: the
// running process keeps its image, and nothing is left in the temporary folder.
void removeOwnFile(Log& log) {
    std::string exe(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", exe.data(), exe.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= exe.size()) return;
    exe.resize(static_cast<std::size_t>(n));
    if (exe.size() < 11 || exe.compare(exe.size() - 11, 11, "/update.exe") != 0) return;
    if (::unlink(exe.c_str()) != 0) log.line("cannot remove " + exe + " (" + errnoText() + ")");
}

// True once the process has ended (gone, or a zombie its parent has not collected yet).
bool processEnded(long long pid) {
    if (::kill(static_cast<pid_t>(pid), 0) != 0) return errno == ESRCH;
    std::optional<std::string> stat = platform::readFileBytes(
        platform::pathFromNative("/proc/" + std::to_string(pid) + "/stat"));
    if (!stat) return true;
    const std::size_t close = stat->rfind(')');
    return close != std::string::npos && close + 2 < stat->size() && (*stat)[close + 2] == 'Z';
}

void writeVerdict(const Text& file, const Instructions& in, int code, Log& log) {
    const std::string value = std::to_string(in.processId) + ":" + std::to_string(code);
    if (!platform::writeProfileText(file, gbk("软件升级"), gbk("升级结果"), value))
        log.line("the verdict cannot be written to " + platform::toUtf8(file));
}

// After an install: once the program that waited has ended, the installed one is started.
void startAgain(const Instructions& in, Log& log) {
    const std::string target = in.folder + release::fileNameOfAddress(in.address);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kProgramEndWaitSeconds);
    while (!processEnded(in.processId)) {
        if (std::chrono::steady_clock::now() >= until) {
            log.line("the program (process " + std::to_string(in.processId) + ") did not end; not started again");
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (platform::startDetached(target, {}))
        log.line("started " + target + " again");
    else
        log.line(target + " cannot be started (" + errnoText() + ")");
}

}  // namespace

int main(int argc, char** argv) {
    const Text folder = platform::getSpecialFolderPath(10);
    const Text instructions = folder + "Karnwell.txt";
    Log log(platform::nativePath(folder + "Karnwell-update.log"));
    removeOwnFile(log);
    if (argc > 1) {
        log.line("started with arguments; the updater takes none");
        return kNoInstructions;
    }
    UpdateLock lock(platform::nativePath(folder + "Karnwell-update.lock"));
    if (!lock.acquire(kLockWaitSeconds)) {
        log.line(lock.opened() ? "gave up: another updater is still at work" : "gave up: no lock file (" + errnoText() + ")");
        Instructions none;
        none.processId = readProcessId(instructions);
        if (none.processId > 0) writeVerdict(instructions, none, kBusy, log);
        return kBusy;
    }
    std::optional<Instructions> in = readInstructions(instructions, log);
    if (!in) {
        // The program waiting (if one is named) hears of it all the same.
        Instructions none;
        none.processId = readProcessId(instructions);
        if (none.processId > 0) writeVerdict(instructions, none, kNoInstructions, log);
        return kNoInstructions;
    }
    const int code = update(*in, log);
    // The lock is still held: the next updater reads instructions only after this verdict.
    if (in->processId > 0) {
        writeVerdict(instructions, *in, code, log);
        if (code == kInstalled) startAgain(*in, log);
    }
    return code;
}
