// Other programs: found on PATH in the order asked, started detached with an argument list
// that no shell ever reads. The program started here is a script of the test's own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "TestHome.h"
#include "platform/Programs.h"

using namespace tavimere::platform;
namespace fs = std::filesystem;

namespace {

// Each test gets an emptied programs/ folder with two subfolders, a and b, which path() joins into
// a PATH value with a first. Tests fill them through make() and pass path() to the search
// explicitly, so the machine's own PATH doesn't affect the results.
class ProgramsTest : public testing::Test {
protected:
    void SetUp() override {
        tavimere::test::resetTestHome();
        root = tavimere::test::prepareTestHome() + "programs/";
        fs::remove_all(root);
        fs::create_directories(root + "a");
        fs::create_directories(root + "b");
    }
    // Runs even when an ASSERT ends a test early, so a hook holding a reference to that test's
    // locals can't be called by a later one.
    void TearDown() override { setProgramStartHook({}); }
    std::string make(const std::string& relative, const std::string& body = "#!/bin/sh\nexit 0\n",
                     bool executable = true) {
        const std::string path = root + relative;
        // The unnamed stream closes at the end of this statement. The script is then complete and
        // no longer open for writing, which matters because Linux refuses to execute a file that
        // is.
        std::ofstream(path) << body;
        ::chmod(path.c_str(), executable ? 0700 : 0600);
        return path;
    }
    std::string path() const { return root + "a:" + root + "b"; }
    std::string root;
};

// Polls up to 500 times, 10 ms apart, so about five seconds. The shell creates the output file
// before the script has filled it, so only the closing END line counts as finished. An empty
// result means time ran out.
std::string waitForFile(const std::string& path) {
    for (int i = 0; i < 500; ++i) {
        std::ifstream in(path);
        if (in) {
            std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (all.find("END\n") != std::string::npos) return all;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

TEST_F(ProgramsTest, TheFirstNameOfTheListWinsOverTheOrderOfPath) {
    make("a/second");
    // The preferred name sits in the later folder, so a search going folder by folder would
    // wrongly return a/second.
    const std::string first = make("b/first");
    EXPECT_EQ(findProgramOnPath({"first", "second"}, path()), first);
    EXPECT_EQ(findProgramOnPath({"missing", "second"}, path()), root + "a/second");
}

TEST_F(ProgramsTest, TheFirstFolderOfPathWinsForOneName) {
    const std::string a = make("a/tool");
    make("b/tool");
    EXPECT_EQ(findProgramOnPath({"tool"}, path()), a);
}

TEST_F(ProgramsTest, FilesThatCannotRunAndFoldersAreSkipped) {
    make("a/tool", "x", false);
    // A folder normally carries execute permission too, so checking that bit alone would accept
    // it.
    fs::create_directories(root + "a/dir");
    const std::string b = make("b/tool");
    EXPECT_EQ(findProgramOnPath({"dir", "tool"}, path()), b);
    EXPECT_EQ(findProgramOnPath({"dir"}, path()), "");
    EXPECT_EQ(findProgramOnPath({}, path()), "");
    EXPECT_EQ(findProgramOnPath({""}, path()), "");
}

TEST_F(ProgramsTest, NamesWithASlashAreTheirOwnPath) {
    const std::string a = make("a/tool");
    EXPECT_EQ(findProgramOnPath({a}, ""), a);
    EXPECT_EQ(findProgramOnPath({root + "a/none", a}, ""), a);
}

TEST_F(ProgramsTest, AnEmptyEntryOfPathIsTheCurrentFolder) {
    make("b/here");
    const fs::path before = fs::current_path();
    // The working directory belongs to the whole process. The checks below are EXPECTs, which
    // carry on after a failure, so the restoring line is still reached.
    fs::current_path(root + "b");
    // A trailing colon leaves an empty last entry, a leading one an empty first entry. Without
    // either, the file isn't found although it lies in the current folder.
    EXPECT_EQ(findProgramOnPath({"here"}, root + "a:"), "./here");
    EXPECT_EQ(findProgramOnPath({"here"}, ":" + root + "a"), "./here");
    EXPECT_EQ(findProgramOnPath({"here"}, root + "a"), "");
    fs::current_path(before);
}

TEST_F(ProgramsTest, TheHookRecordsInsteadOfStarting) {
    std::vector<ProgramStart> calls;
    setProgramStartHook([&calls](const ProgramStart& s) {
        calls.push_back(s);
        // This false is what startDetached hands back below, though the script itself could run.
        return false;
    });
    const std::string marker = root + "started";
    const std::string script = make("a/tool", "#!/bin/sh\ntouch '" + marker + "'\n");
    EXPECT_FALSE(startDetached(script, {"x y", "z"}));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].program, script);
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"x y", "z"}));
    // Gives a wrongly started script time to create the marker before its absence is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(marker));
}

// The arguments reach the program one by one, as given: blanks, quotes, ";" and "$(...)"
// mean nothing. The program runs in a session of its own and does not hold the caller up.
TEST_F(ProgramsTest, ArgumentsArriveAsGivenInANewSession) {
    const std::string out = root + "out.txt";
    const std::string pwned = root + "pwned";
    // The arguments are printed before "set --" replaces them with the fields of /proc/$$/stat,
    // where the sixth is the session id. Splitting at blanks works because the script's name, the
    // second field, has none.
    const std::string script = make("a/echoargs",
                                    "#!/bin/sh\n"
                                    "{ for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done;"
                                    " set -- $(cat /proc/$$/stat); printf 'sid=%s\\n' \"$6\";"
                                    " echo END; } > '" + out + "'\n");
    const std::vector<std::string> args = {"two words", "; touch " + pwned, "$(touch " + pwned + ")",
                                           "'quoted'", ""};
    const auto before = std::chrono::steady_clock::now();
    ASSERT_TRUE(startDetached(script, args));
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    const std::string got = waitForFile(out);
    ASSERT_FALSE(got.empty());
    std::string expected;
    for (const std::string& a : args) expected += "[" + a + "]\n";
    EXPECT_EQ(got.substr(0, expected.size()), expected);
    EXPECT_FALSE(fs::exists(pwned));
    // Its own session: the session id is not ours.
    const std::string sidLine = got.substr(expected.size());
    ASSERT_EQ(sidLine.rfind("sid=", 0), 0u);
    // For "sid=4321" and a line break at index 8, this takes 8 - 4 = 4 characters from index 4:
    // "4321".
    const std::string sid = sidLine.substr(4, sidLine.find('\n') - 4);
    ASSERT_FALSE(sid.empty());
    EXPECT_EQ(sid.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_NE(sid, std::to_string(::getsid(0)));
}

TEST_F(ProgramsTest, AProgramThatCannotStartIsReported) {
    EXPECT_FALSE(startDetached(root + "a/none", {}));
    EXPECT_FALSE(startDetached(make("a/plain", "x", false), {}));
    EXPECT_FALSE(startDetached("", {}));
    // Executable, but no interpreter can run it: the exec fails and says so.
    EXPECT_FALSE(startDetached(make("a/broken", "#!/nonexistent/interpreter\n"), {}));
}

TEST_F(ProgramsTest, ANameWithoutSlashIsLookedUpOnPath) {
    const std::string out = root + "out2.txt";
    make("b/onpath", "#!/bin/sh\necho END > '" + out + "'\n");
    const std::string saved = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", path().c_str(), 1);
    // The result is kept so that PATH is restored before an ASSERT can leave the test. The script
    // manages with the reduced PATH because echo is built into the shell.
    const bool started = startDetached("onpath", {});
    setenv("PATH", saved.c_str(), 1);
    ASSERT_TRUE(started);
    EXPECT_EQ(waitForFile(out), "END\n");
}

}  // namespace
