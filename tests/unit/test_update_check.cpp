// checkForUpdate: the version comparison and the order of its steps (automatic, forced,
// by hand), the instruction file, the updater written and started, and what happens when
// any of these cannot be done.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "TestHome.h"
#include "frame/UpdateCheck.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/Programs.h"

namespace fs = std::filesystem;
using namespace tavimere;
using namespace tavimere::frame;
using platform::gbk;

namespace {

// The tests only pass this address on and compare it with the text in the instruction file.
const char* const kAddress = "http://127.0.0.1:9/ver/release/tavimere";

// Stands in for the window and writes down each call in order, so a test can compare the whole
// sequence at once. The question is answered with No unless a test sets answer.
class RecordingUpdateView : public UpdateView {
public:
    bool answer = false;
    std::vector<std::string> calls;
    platform::Text question;
    platform::Text information;

    void setPlacement(int placement) override { calls.push_back("placement " + std::to_string(placement)); }
    void showInformation(const platform::Text& text, const platform::Text& title) override {
        // Only the title goes into the sequence, as UTF-8, so that it compares with plain
        // literals; the message text is kept apart for tests that look at it.
        calls.push_back("information " + platform::toUtf8(title));
        information = text;
    }
    bool askWithoutIcon(const platform::Text& text, const platform::Text& title) override {
        calls.push_back("ask " + platform::toUtf8(title));
        question = text;
        return answer;
    }
};

std::string updaterFile() { return platform::nativePath(updaterProgramFile()); }
std::string instructionFile() { return platform::nativePath(updaterInstructionFile()); }
platform::Text instruction(const char* key) {
    // The default tells an absent key from one that is present but empty.
    return platform::readProfileText(updaterInstructionFile(), gbk("软件升级"), gbk(key), "<missing>");
}

class UpdateCheckTest : public testing::Test {
protected:
    // Each test starts with a fresh home and a hook that notes every program start it is given.
    // The hook returns startAnswer, so a test can make the start fail by setting it to false.
    void SetUp() override {
        test::resetTestHome();
        startAnswer = true;
        started.clear();
        platform::setProgramStartHook([this](const platform::ProgramStart& start) {
            std::lock_guard lock(mutex);
            started.push_back(start);
            return startAnswer;
        });
    }
    // The hook captures this, so it has to be taken out before the fixture is destroyed.
    void TearDown() override { platform::setProgramStartHook({}); }

    std::int32_t check(const char* latest, const char* running, int byHand, int forced, int silentAllowed) {
        return checkForUpdate(latest, running, "Tavimere", kAddress, &view, byHand, forced, silentAllowed);
    }
    // True once a start was attempted, even one the hook answered with false; the result of check
    // tells whether it succeeded.
    bool handedOver() const { return !started.empty(); }

    RecordingUpdateView view;
    std::mutex mutex;
    std::vector<platform::ProgramStart> started;
    bool startAnswer = true;
};

}  // namespace

// Versions are compared as numbers, not part by part: 22.10 reads as 22.1 and lies below 22.7.
// Differences up to a small margin count as equal: 22.70000005 is 0.00000005 above 22.7 and is not
// newer, while 22.7000002 is 0.0000002 above and is. An empty running version lets 22.8 count as
// newer, whereas an empty or unreadable latest version never leads to an update.
TEST_F(UpdateCheckTest, TheStepsForEveryCase) {
    using Calls = std::vector<std::string>;
    struct Case {
        const char* name;
        const char* latest;
        const char* running;
        int byHand, forced, silentAllowed;
        bool answer;
        // The complete sequence expected from the view; an empty list means the check must not
        // touch the window at all.
        Calls calls;
        std::int32_t result;
        // Rows that leave this field out get the up-to-date message. It is compared only where the
        // result box is expected.
        const char* information = "您的版本是最新的!";  // the text of an information box
    } cases[] = {
        // The Part's cases.
        {"newer by hand, No", "22.8", "22.7", 1, 0, 1, false, {"placement 2", "ask 升级提示", "placement 0"}, 0},
        {"newer, forced and silent allowed", "22.8", "22.7", 0, 1, 1, false, {"placement 2"}, 1},
        {"22.10 is below 22.7", "22.10", "22.7", 0, 0, 1, true, {}, 0},
        {"equal by hand", "22.7", "22.7", 1, 0, 1, true, {"information 检测结果"}, 0},
        // Around them.
        {"newer, automatic, Yes", "22.8", "22.7", 0, 0, 1, true, {"placement 2", "ask 升级提示"}, 1},
        {"newer by hand, Yes", "22.8", "22.7", 1, 0, 1, true, {"placement 2", "ask 升级提示"}, 1},
        {"forced without silent allowed asks", "22.8", "22.7", 0, 1, 0, false, {"placement 2", "ask 升级提示", "placement 0"}, 0},
        {"forced by hand asks nothing", "22.8", "22.7", 1, 1, 1, false, {"placement 2"}, 1},
        {"equal, automatic", "22.7", "22.7", 0, 1, 1, true, {}, 0},
        {"22.10 by hand", "22.10", "22.7", 1, 0, 1, true, {"information 检测结果"}, 0},
        {"older by hand", "22.6", "22.7", 1, 0, 1, true, {"information 检测结果"}, 0},
        {"within the margin", "22.70000005", "22.7", 1, 0, 1, true, {"information 检测结果"}, 0},
        {"just beyond the margin", "22.7000002", "22.7", 0, 1, 1, true, {"placement 2"}, 1},
        {"empty latest, automatic", "", "22.7", 0, 1, 1, true, {}, 0},
        // Nothing arrived at start: the check by hand says so instead of calling the program
        // up to date.
        {"empty latest by hand", "", "22.7", 1, 0, 1, true, {"information 检测结果"}, 0,
         "未能取得最新版本的信息,请检查网络连接后重新打开软件再试。"},
        {"abc", "abc", "22.7", 0, 1, 1, true, {}, 0},
        {"abc by hand", "abc", "22.7", 1, 0, 1, true, {"information 检测结果"}, 0,
         "未能取得最新版本的信息,请检查网络连接后重新打开软件再试。"},
        {"22.7.1 reads as 22.7", "22.7.1", "22.7", 0, 1, 1, true, {}, 0},
        {"negative", "-23", "22.7", 1, 0, 1, true, {"information 检测结果"}, 0},
        {"empty running version", "22.8", "", 0, 1, 1, true, {"placement 2"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so each row clears the files, starts and calls of
        // the row before. Otherwise the updater left by one hand-over would make the next "not
        // written" check fail.
        test::resetTestHome();
        started.clear();
        view = RecordingUpdateView();
        view.answer = c.answer;
        EXPECT_EQ(check(c.latest, c.running, c.byHand, c.forced, c.silentAllowed), c.result);
        EXPECT_EQ(view.calls, c.calls);
        // The start succeeds in this table, so result 1, the recorded start and both files must
        // appear together or not at all.
        EXPECT_EQ(handedOver(), c.result == 1);
        EXPECT_EQ(fs::exists(instructionFile()), c.result == 1);
        EXPECT_EQ(fs::exists(updaterFile()), c.result == 1);
        // Only the box with this title carries the text under test; rows that ask or stay silent
        // leave information empty.
        if (!view.calls.empty() && view.calls.front() == "information 检测结果") {
            EXPECT_EQ(view.information, gbk(c.information));
        }
    }
}

TEST_F(UpdateCheckTest, TheQuestionNamesBothVersions) {
    view.answer = false;
    check("22.8", "22.7", 1, 0, 1);
    EXPECT_EQ(view.question, gbk("网上最新的版本号为:V22.8\r\n您正使用的版本号为:V22.7\r\n\r\n是否更新?"));
    // The versions go into the question as the text given, so "23" stays V23 and gains no
    // decimals.
    EXPECT_EQ(updateQuestion("23", "22.7"), gbk("网上最新的版本号为:V23\r\n您正使用的版本号为:V22.7\r\n\r\n是否更新?"));
}

TEST_F(UpdateCheckTest, TheHandOverWritesTheInstructionsAndStartsTheCarriedUpdater) {
    ASSERT_EQ(check("22.8", "22.7", 0, 1, 1), 1);
    // The three keys, in their order, in section "软件升级" of the system folder's file.
    EXPECT_EQ(instructionFile(), test::prepareTestHome() + "config/Karnwell.txt");
    EXPECT_EQ(instruction("窗口标题"), "Tavimere");
    EXPECT_EQ(instruction("文件保存"), programFolder());
    EXPECT_EQ(instruction("远程文件"), kAddress);
    // Reading by key cannot show the order of the keys, so the raw bytes are searched as well.
    const std::string file = test::readFileBytes(instructionFile());
    const std::size_t title = file.find(gbk("窗口标题=")), folder = file.find(gbk("文件保存=")),
                      address = file.find(gbk("远程文件="));
    // The offsets prove only the order; that each key exists is settled by the reads above, since
    // a failed find would give npos, the largest offset.
    EXPECT_LT(file.find(gbk("[软件升级]")), title);
    EXPECT_LT(title, folder);
    EXPECT_LT(folder, address);

    // The updater as carried, unchanged, mode 0700, started once without arguments.
    EXPECT_EQ(updaterFile(), test::prepareTestHome() + "tmp/tavimere-" + std::to_string(::geteuid()) + "/" +
                                 std::to_string(::getpid()) + "/update.exe");
    const std::string written = test::readFileBytes(updaterFile());
    EXPECT_EQ(written, std::string(updaterProgram()));
    struct stat st {};
    // lstat does not follow links, so a symbolic link in the updater's place would fail the
    // regular file check.
    ASSERT_EQ(::lstat(updaterFile().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    // The mask drops the file type bits and leaves the nine permission bits: the owner may do
    // everything, all others nothing.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, updaterFile());
    EXPECT_TRUE(started[0].arguments.empty());
}

TEST_F(UpdateCheckTest, TheCarriedUpdaterIsTheBuiltOne) {
    const std::string_view carried = updaterProgram();
    ASSERT_GT(carried.size(), 4u);
    // The literal is split because E is a hexadecimal digit and would otherwise be read as part of
    // the \x7f escape.
    EXPECT_EQ(carried.substr(0, 4), std::string_view("\x7f" "ELF", 4));
    // The path of the built updater comes from the environment; without it only the ELF check
    // above is made.
    const char* built = std::getenv("TAVIMERE_UPDATER_PROGRAM");
    if (!built) GTEST_SKIP() << "TAVIMERE_UPDATER_PROGRAM not set (run through ctest)";
    // Compared inside EXPECT_TRUE so that a mismatch does not print two whole binaries.
    EXPECT_TRUE(test::readFileBytes(built) == carried) << "the program carries the updater of this build";
}

TEST_F(UpdateCheckTest, TheProgramFolderIsTheExecutablesFolder) {
    char exe[4096] = {};
    // readlink adds no terminating zero. The buffer is zeroed and one byte is held back, so the
    // path always ends properly.
    ASSERT_GT(::readlink("/proc/self/exe", exe, sizeof exe - 1), 0);
    // The program folder is given with a trailing slash, which parent_path leaves off.
    const std::string expected = fs::path(exe).parent_path().string() + "/";
    EXPECT_EQ(platform::nativePath(programFolder()), expected);
}

TEST_F(UpdateCheckTest, TheOtherSectionOfAFallenBackSettingsFileIsKeptWhole) {
    // The fallback settings file is the same file: its own section stays as it was.
    const std::string settings = gbk("[Tavimere]\r\n地区名=无锡\r\n位置A=2\r\n老板姓名1=王\r\n");
    fs::create_directories(fs::path(instructionFile()).parent_path());
    test::writeFileBytes(instructionFile(), settings);
    // An earlier hand-over's keys are replaced.
    ASSERT_TRUE(platform::writeProfileText(updaterInstructionFile(), gbk("软件升级"), gbk("远程文件"), "http://old/"));
    ASSERT_EQ(check("22.8", "22.7", 0, 1, 1), 1);
    const std::string file = test::readFileBytes(instructionFile());
    // The old text must still be the first bytes of the file, unchanged, with the update section
    // after it.
    EXPECT_EQ(file.substr(0, settings.size()), settings);
    EXPECT_EQ(instruction("远程文件"), kAddress);
    EXPECT_EQ(platform::readProfileText(updaterInstructionFile(), "Tavimere", gbk("地区名"), ""), gbk("无锡"));
    // The old address must be gone altogether, not merely hidden behind a second entry with the
    // same key.
    EXPECT_EQ(file.find("http://old/"), std::string::npos);
}

TEST_F(UpdateCheckTest, AnInstructionFileThatCannotBeWrittenStillHandsOver) {
    // A folder stands where the file would be: the writes fail, the answer is still 1.
    fs::create_directories(instructionFile());
    view.answer = true;
    EXPECT_EQ(check("22.8", "22.7", 0, 0, 1), 1);
    // The sequence ends with the question: a failed instruction write neither moves the window
    // back nor shows a box.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"placement 2", "ask 升级提示"}));
    EXPECT_EQ(started.size(), 1u);
    EXPECT_TRUE(fs::is_directory(instructionFile()));
}

// If the updater were written through the link, the file it points to would lose its text. The
// link itself has to give way to a regular file.
TEST_F(UpdateCheckTest, ALinkNamedUpdateExeIsReplacedNotWrittenThrough) {
    const std::string elsewhere = test::prepareTestHome() + "tmp/victim";
    test::writeFileBytes(elsewhere, "keep me");
    fs::create_symlink(elsewhere, updaterFile());
    ASSERT_EQ(check("22.8", "22.7", 0, 1, 1), 1);
    EXPECT_EQ(test::readFileBytes(elsewhere), "keep me");
    EXPECT_FALSE(fs::is_symlink(updaterFile()));
    EXPECT_EQ(test::readFileBytes(updaterFile()), std::string(updaterProgram()));
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(UpdateCheckTest, AStaleUpdateExeInTheSharedTemporaryFolderIsNotInTheWay) {
    // What an earlier update (or another user's: in a shared temporary folder it can neither
    // be replaced nor removed) leaves under the shared name: here a folder that cannot be
    // removed either.
    const std::string shared = test::prepareTestHome() + "tmp/update.exe";
    // The inner folder keeps the outer one non-empty, so neither a plain remove nor a rename of a
    // file onto it can succeed.
    fs::create_directories(fs::path(shared) / "inside");
    view.answer = true;
    EXPECT_EQ(check("22.8", "22.7", 1, 0, 1), 1);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"placement 2", "ask 升级提示"}));
    ASSERT_EQ(started.size(), 1u);
    // The start uses the path below the user's and process's own folder, so what lies under the
    // shared name plays no part.
    EXPECT_EQ(started[0].program, updaterFile());
    EXPECT_EQ(test::readFileBytes(updaterFile()), std::string(updaterProgram()));
    EXPECT_TRUE(fs::is_directory(fs::path(shared) / "inside"));
}

// Both failures end alike although they happen at different steps: after the Yes, the window
// returns to placement 0, a box tells the user, and the result is 0, so the caller does not treat
// the update as handed over.
TEST_F(UpdateCheckTest, AnUpdaterThatCannotBeWrittenOrStartedLeavesTheProgramRunning) {
    struct Case {
        const char* name;
        bool folderAsUpdateExe;
        bool startFails;
    } cases[] = {{"a folder named update.exe", true, false}, {"the start fails", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::resetTestHome();
        started.clear();
        view = RecordingUpdateView();
        view.answer = true;
        // A non-empty folder at the updater's own path makes writing the file fail.
        if (c.folderAsUpdateExe) fs::create_directories(fs::path(updaterFile()) / "inside");
        startAnswer = !c.startFails;
        EXPECT_EQ(check("22.8", "22.7", 1, 0, 1), 0);
        EXPECT_EQ(view.calls, (std::vector<std::string>{"placement 2", "ask 升级提示", "placement 0", "information 升级提示"}));
        EXPECT_EQ(view.information, updaterNotStartedText());
        // A failed write must stop the hand-over before any start is tried, whereas a failed start
        // leaves its one attempt in the list.
        EXPECT_EQ(started.empty(), c.folderAsUpdateExe);
        if (c.folderAsUpdateExe) {
            EXPECT_TRUE(fs::is_directory(fs::path(updaterFile()) / "inside"));
        }
    }
}

// With no view there is nobody to ask. A forced silent update needs no answer and goes ahead; an
// ordinary one counts as refused.
TEST_F(UpdateCheckTest, WithoutAWindowTheForcedUpdateStillHandsOver) {
    EXPECT_EQ(checkForUpdate("22.8", "22.7", "Tavimere", kAddress, nullptr, 0, 1, 1), 1);
    EXPECT_EQ(checkForUpdate("22.8", "22.7", "Tavimere", kAddress, nullptr, 0, 0, 1), 0) << "nobody to ask: No";
}

// The updater's verdict counts only for the process it names, and only in its own form.
TEST_F(UpdateCheckTest, TheVerdictIsReadForThisProcessOnly) {
    const std::string self = std::to_string(::getpid());
    const std::string other = std::to_string(::getpid() + 1);
    struct Case {
        std::string stored;
        std::optional<int> verdict;
    } cases[] = {
        {self + ":0", 0},          {self + ":3", 3},     {self + ":2", 2}, {other + ":0", std::nullopt},
        {"", std::nullopt},        {self, std::nullopt}, {self + ":", std::nullopt},
        {":0", std::nullopt},      {self + ":x", std::nullopt}, {self + ":-1", std::nullopt},
        {self + ":99999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(platform::writeProfileText(updaterInstructionFile(), gbk("软件升级"), gbk("升级结果"), c.stored));
        EXPECT_EQ(updaterVerdict(), c.verdict);
    }
    // A new hand-over clears the verdict of the last one.
    ASSERT_TRUE(platform::writeProfileText(updaterInstructionFile(), gbk("软件升级"), gbk("升级结果"), self + ":3"));
    EXPECT_EQ(check("22.8", "22.7", 0, 1, 1), 1);
    EXPECT_EQ(updaterVerdict(), std::nullopt);
    EXPECT_EQ(instruction("进程号"), self);
}
