// Settings files: the profile semantics the program relies on, and bad files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "Processes.h"
#include "TestHome.h"
#include "platform/Files.h"
#include "platform/Profile.h"

using namespace tavimere::platform;

namespace {

class ProfileTest : public testing::Test {
protected:
    void SetUp() override {
        tavimere::test::resetTestHome();
        file = getTempDirectory() + "settings.ini";
    }
    Text read(const Text& key, const Text& def = "DEF", const Text& section = "Tavimere") {
        return readProfileText(file, section, key, def);
    }
    void put(const std::string& bytes) { ASSERT_TRUE(writeFileBytes(file, bytes)); }
    Text file;
};

TEST_F(ProfileTest, MissingFileSectionOrKeyGivesTheDefault) {
    EXPECT_EQ(read("a"), "DEF");
    put("[Other]\r\na=1\r\n");
    EXPECT_EQ(read("a"), "DEF");
    put("[Tavimere]\r\nb=1\r\n");
    EXPECT_EQ(read("a"), "DEF");
}

TEST_F(ProfileTest, EmptyNamesReadTheEmptyTextNotTheDefault) {
    put("[Tavimere]\r\na=1\r\n");
    EXPECT_EQ(readProfileText("", "Tavimere", "a", "DEF"), "");
    EXPECT_EQ(readProfileText(file, "", "a", "DEF"), "");
    EXPECT_EQ(readProfileText(file, "Tavimere", "", "DEF"), "");
}

TEST_F(ProfileTest, WriteThenReadGbkValuesWithCrLf) {
    ASSERT_TRUE(writeProfileText(file, "Tavimere", gbk("地区名"), gbk("苏州")));
    ASSERT_TRUE(writeProfileText(file, "Tavimere", "A1", Text()));
    ASSERT_TRUE(writeProfileText(file, gbk("软件升级"), gbk("窗口标题"), Text("x")));
    EXPECT_EQ(read(gbk("地区名")), gbk("苏州"));
    EXPECT_EQ(read("A1"), "");  // an empty value is a value, not a missing key
    EXPECT_EQ(tavimere::test::readFileBytes(nativePath(file)),
              "[Tavimere]\r\n" + gbk("地区名") + "=" + gbk("苏州") + "\r\nA1=\r\n[" +
                  gbk("软件升级") + "]\r\n" + gbk("窗口标题") + "=x\r\n");
}

TEST_F(ProfileTest, OverwriteKeepsOrderAndOtherKeys) {
    put("[Tavimere]\r\na=1\r\nb=2\r\n\r\n[X]\r\nc=3\r\n");
    ASSERT_TRUE(writeProfileText(file, "Tavimere", "a", Text("9")));
    ASSERT_TRUE(writeProfileText(file, "Tavimere", "d", Text("4")));
    EXPECT_EQ(tavimere::test::readFileBytes(nativePath(file)),
              "[Tavimere]\r\na=9\r\nb=2\r\nd=4\r\n\r\n[X]\r\nc=3\r\n");
}

TEST_F(ProfileTest, WritingNoValueRemovesTheKey) {
    put("[Tavimere]\r\na=1\r\nb=2\r\n");
    ASSERT_TRUE(writeProfileText(file, "Tavimere", "a", std::nullopt));
    EXPECT_EQ(read("a"), "DEF");
    EXPECT_EQ(read("b"), "2");
}

TEST_F(ProfileTest, NamesMatchIgnoringAsciiCaseAndFirstMatchWins) {
    put("[tavimere]\r\nKEY=first\r\nkey=second\r\n[Tavimere]\r\nkey=third\r\n");
    EXPECT_EQ(read("key"), "first");
}

TEST_F(ProfileTest, ValuesAreReadInOnePieceOfAtMost10239Bytes) {
    const Text big(1'000'000, 'x');
    ASSERT_TRUE(writeProfileText(file, "Tavimere", "big", big));
    EXPECT_EQ(read("big").size(), 10239u);
}

TEST_F(ProfileTest, GarbageFilesReadAsDefaults) {
    const std::string garbage[] = {
        std::string("\0\0\x01\xFF[Tavimere\x00\r\n", 14),
        "key without equals\r\n[Tavimere]\r\nnoequals\r\n",
        "[Tavimere",
        "=\r\n==\r\n[]\r\n",
        std::string(200000, '\xB0'),
    };
    for (const auto& g : garbage) {
        put(g);
        EXPECT_EQ(read("noequals"), "DEF");
        EXPECT_EQ(read("a"), "DEF");
        // And the file can still be written and read back.
        ASSERT_TRUE(writeProfileText(file, "Tavimere", "a", Text("1")));
        EXPECT_EQ(read("a"), "1");
    }
}

// A value is one line of the file: a line break in it (a text pasted into a one-line box)
// ends the value there and can never start a section or a key of its own.
TEST_F(ProfileTest, ALineBreakInAValueEndsTheValue) {
    const struct {
        Text value;
        Text stored;
    } cases[] = {
        {gbk("王") + "\r\n[Other]\r\nb=evil", gbk("王")},
        {gbk("王") + "\nb=evil", gbk("王")},
        {gbk("王") + "\rb=evil", gbk("王")},
        {"\r\n[Tavimere]", ""},
    };
    for (const auto& c : cases) {
        put("[Tavimere]\r\na=1\r\nb=2\r\nc=3\r\n");
        ASSERT_TRUE(writeProfileText(file, "Tavimere", "a", c.value));
        EXPECT_EQ(read("a"), c.stored);
        EXPECT_EQ(read("b"), "2");
        EXPECT_EQ(read("c"), "3");
        EXPECT_EQ(tavimere::test::readFileBytes(nativePath(file)),
                  "[Tavimere]\r\na=" + c.stored + "\r\nb=2\r\nc=3\r\n");
        // A key written after it still goes to the one section.
        ASSERT_TRUE(writeProfileText(file, "Tavimere", "d", Text("4")));
        EXPECT_EQ(read("d"), "4");
        const std::string bytes = tavimere::test::readFileBytes(nativePath(file));
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '['), 1);
    }
}

TEST_F(ProfileTest, NumbersReadAsCounts) {
    put("[Tavimere]\r\nn=abc\r\nm=2\r\nf=1580.9\r\n");
    EXPECT_EQ(readProfileNumber(file, "Tavimere", "n", 5), 0);
    EXPECT_EQ(readProfileNumber(file, "Tavimere", "m", 5), 2);
    EXPECT_EQ(readProfileNumber(file, "Tavimere", "f", 5), 1580);
    EXPECT_EQ(readProfileNumber(file, "Tavimere", "missing", 3), 3);
}

TEST_F(ProfileTest, AnUnwritableFileReportsFailureAndLeavesNoTemporaryBehind) {
    const Text folder = getTempDirectory() + "nofolder/";
    EXPECT_FALSE(writeProfileText(folder + "x.ini", "Tavimere", "a", Text("1")));
    EXPECT_EQ(readProfileText(folder + "x.ini", "Tavimere", "a", "DEF"), "DEF");
}

TEST_F(ProfileTest, AFileThatCannotBeReadIsNotRewrittenFromNothing) {
    // Something that is there but is no readable file (root reads any plain file, so a pipe
    // stands in for a file without read permission) is not replaced by a one-key file.
    ASSERT_EQ(mkfifo(nativePath(file).c_str(), 0600), 0);
    EXPECT_EQ(read("a"), "DEF");  // and reading it does not wait for a writer
    EXPECT_FALSE(writeFileBytes(file, "x"));
    EXPECT_FALSE(writeProfileText(file, "Tavimere", "a", Text("1")));
    struct stat st {};
    ASSERT_EQ(stat(nativePath(file).c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(ProfileTest, AnOpenFileIsReadFromItsPositionToTheEndAndStaysOpen) {
    put("[Tavimere]\r\na=1\r\n");
    int fd = ::open(nativePath(file).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(readOpenFile(fd), std::optional<std::string>("[Tavimere]\r\na=1\r\n"));
    EXPECT_EQ(readOpenFile(fd), std::optional<std::string>(""));  // at the end now
    ASSERT_EQ(::lseek(fd, 12, SEEK_SET), 12);
    EXPECT_EQ(readOpenFile(fd), std::optional<std::string>("a=1\r\n"));
    EXPECT_EQ(::close(fd), 0);

    // A pipe is no plain file: nothing is read from it, and it is not waited on.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    EXPECT_EQ(readOpenFile(ends[0]), std::nullopt);
    EXPECT_EQ(::close(ends[0]), 0);
    EXPECT_EQ(::close(ends[1]), 0);
}

TEST_F(ProfileTest, RemovingAKeyRemovesEveryLineOfIt) {
    put("[Tavimere]\r\na=1\r\nb=2\r\na=3\r\nA=4\r\n[X]\r\na=5\r\n");
    ASSERT_TRUE(writeProfileText(file, "Tavimere", "a", std::nullopt));
    EXPECT_EQ(read("a"), "DEF");
    // Only the section named: the other section's key stays.
    EXPECT_EQ(tavimere::test::readFileBytes(nativePath(file)), "[Tavimere]\r\nb=2\r\n[X]\r\na=5\r\n");
}

TEST_F(ProfileTest, ABatchWritesItsKeysInOneReplacementAndItsThreadReadsThemMeanwhile) {
    put("[Tavimere]\r\na=1\r\n");
    struct stat before {};
    ASSERT_EQ(::stat(nativePath(file).c_str(), &before), 0);
    {
        ProfileBatch batch;
        ASSERT_TRUE(writeProfileText(file, "Tavimere", "a", Text("2")));
        ASSERT_TRUE(writeProfileText(file, "Tavimere", "b", Text("3")));
        {
            ProfileBatch inner;  // joins the outer one
            ASSERT_TRUE(writeProfileText(file, "Tavimere", "c", Text("4")));
        }
        ASSERT_TRUE(writeProfileText(file, "Tavimere", "b", std::nullopt));
        // Nothing written yet: the file is the one from before.
        EXPECT_EQ(tavimere::test::readFileBytes(nativePath(file)), "[Tavimere]\r\na=1\r\n");
        EXPECT_EQ(read("a"), "2");  // this thread sees its pending writes
        EXPECT_EQ(read("b"), "DEF");
        EXPECT_EQ(read("c"), "4");
        // Another thread reads the file as it stands.
        Text seen;
        std::thread([&] { seen = readProfileText(file, "Tavimere", "a", "DEF"); }).join();
        EXPECT_EQ(seen, "1");
    }
    EXPECT_EQ(tavimere::test::readFileBytes(nativePath(file)), "[Tavimere]\r\na=2\r\nc=4\r\n");
}

// A snapshot answers every read of its thread from its first reading of each file: a change
// another writer makes meanwhile is not seen, the thread's own writes (direct or through a
// batch) are, other threads read the file as it stands, and once it closes the file is read anew.
TEST_F(ProfileTest, ASnapshotReadsEachFileOnceAndSeesItsThreadsOwnWrites) {
    put("[Tavimere]\r\na=1\r\nb=2\r\n");
    const Text other = getTempDirectory() + "other.ini";
    ASSERT_TRUE(writeFileBytes(other, "[Tavimere]\r\na=9\r\n"));
    {
        ProfileSnapshot snapshot;
        EXPECT_EQ(read("a"), "1");
        EXPECT_EQ(readProfileText(other, "Tavimere", "a", "DEF"), "9");
        put("[Tavimere]\r\na=5\r\n");  // another writer
        ASSERT_TRUE(writeFileBytes(other, "[Tavimere]\r\na=8\r\n"));
        EXPECT_EQ(read("a"), "1");
        EXPECT_EQ(read("b"), "2");
        EXPECT_EQ(read("missing"), "DEF");
        EXPECT_EQ(readProfileText(other, "Tavimere", "a", "DEF"), "9");
        auto several = readProfileTexts(file, "Tavimere", {"a", "b"}, "DEF");
        ASSERT_TRUE(several);
        EXPECT_EQ(*several, (std::vector<Text>{"1", "2"}));
        Text seen;
        std::thread([&] { seen = readProfileText(file, "Tavimere", "a", "DEF"); }).join();
        EXPECT_EQ(seen, "5");
        {
            ProfileSnapshot inner;  // joins the outer one
            EXPECT_EQ(read("b"), "2");
        }
        EXPECT_EQ(read("b"), "2");  // the inner one closing keeps the outer reading
        // This thread's own write is seen, on top of what the file then holds.
        ASSERT_TRUE(writeProfileText(file, "Tavimere", "c", Text("3")));
        EXPECT_EQ(read("c"), "3");
        EXPECT_EQ(read("a"), "5");
        EXPECT_EQ(read("b"), "DEF");
        {
            ProfileBatch batch;
            ASSERT_TRUE(writeProfileText(file, "Tavimere", "d", Text("4")));
            EXPECT_EQ(read("d"), "4");
        }
        EXPECT_EQ(read("d"), "4");
        EXPECT_EQ(readProfileText(other, "Tavimere", "a", "DEF"), "9");
    }
    EXPECT_EQ(readProfileText(other, "Tavimere", "a", "DEF"), "8");
    put("[Tavimere]\r\na=6\r\n");
    EXPECT_EQ(read("a"), "6");
}

// A child process saves all keys with one value per save, over and over; it is killed at
// random moments. Every save must land whole: never a mix of two saves, never a leftover
// temporary file after the next save.
TEST_F(ProfileTest, AKillDuringASaveLeavesOneWholeSaveAndNoTemporaryFiles) {
    const std::vector<Text> keys = {gbk("名称字数"), gbk("地区名"), gbk("类别名"), "A1", "A2", "A3",
                                    "A4", "A5", gbk("位置A"), gbk("选项18"), gbk("选项21"), gbk("选项22")};
    const std::string folder = std::filesystem::path(nativePath(file)).parent_path().string();
    std::mt19937 random(12345);
    constexpr int kKills = 40;
    for (int kill = 0; kill < kKills; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (long n = 0;; ++n) {
                ProfileBatch save;
                for (const Text& k : keys) writeProfileText(file, "Tavimere", k, "save" + std::to_string(n));
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 + random() % 3000));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        std::vector<Text> values;
        for (const Text& k : keys) values.push_back(read(k));
        for (const Text& v : values) ASSERT_EQ(v, values.front()) << "kill " << kill << ": a mix of two saves";
    }
    // The next save clears whatever killed writers left.
    ASSERT_TRUE(writeProfileText(file, "Tavimere", "A1", Text("x")));
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

// Two processes of the program saving at once (two windows open): each writes keys of its
// own, one at a time; every key of both is in the file afterwards. A batch of each lands too.
TEST_F(ProfileTest, TwoProcessesSavingAtOnceLoseNoKey) {
    constexpr int kKeys = 150;
    const int failed = tavimere::test::runInProcessesAtOnce({"p1", "p2"}, [&](const std::string& writer) {
        bool ok = true;
        for (int i = 0; i < kKeys; ++i)
            ok = writeProfileText(file, "Tavimere", writer + std::string("-") + std::to_string(i),
                                  Text("v") + std::to_string(i)) && ok;
        {
            ProfileBatch save;
            for (int i = 0; i < 3; ++i)
                writeProfileText(file, "Batch", writer + std::string("-") + std::to_string(i), Text(writer));
            ok = save.commit() && ok;
        }
        return ok;
    });
    EXPECT_EQ(failed, 0) << "a child's write failed";
    int lost = 0;
    for (const char* writer : {"p1", "p2"}) {
        for (int i = 0; i < kKeys; ++i)
            if (read(writer + std::string("-") + std::to_string(i)) != "v" + std::to_string(i)) ++lost;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(read(writer + std::string("-") + std::to_string(i), "DEF", "Batch"), writer);
    }
    EXPECT_EQ(lost, 0) << "of " << 2 * kKeys << " keys";
}

TEST_F(ProfileTest, LeftoverTemporaryFilesOfEarlierRunsAreRemovedByTheNextSave) {
    put("[Tavimere]\r\na=1\r\n");
    const std::string native = nativePath(file);
    for (const char* suffix : {".tmp-AbC123", ".tmp-zzzzzz"})
        tavimere::test::writeFileBytes(native + suffix, "half a save");
    tavimere::test::writeFileBytes(native + ".tmp-keep", "not ours: other name form");
    ASSERT_TRUE(writeProfileText(file, "Tavimere", "a", Text("2")));
    EXPECT_FALSE(std::filesystem::exists(native + ".tmp-AbC123"));
    EXPECT_FALSE(std::filesystem::exists(native + ".tmp-zzzzzz"));
    EXPECT_TRUE(std::filesystem::exists(native + ".tmp-keep"));
    EXPECT_EQ(read("a"), "2");
}

TEST_F(ProfileTest, ASettingsPathThatIsALinkKeepsItsLinkAndItsTargetIsReplaced) {
    namespace fs = std::filesystem;
    const fs::path native = nativePath(file);
    const fs::path realFolder = native.parent_path() / "real";
    fs::create_directories(realFolder);
    struct Case {
        const char* name;
        std::string linkTarget;  // as written into the link
        fs::path target;         // the file it names
        bool targetExists;
    } cases[] = {
        {"absolute", (realFolder / "abs.ini").string(), realFolder / "abs.ini", true},
        {"relative", "real/rel.ini", realFolder / "rel.ini", true},
        {"dangling", (realFolder / "new.ini").string(), realFolder / "new.ini", false},
    };
    for (const auto& c : cases) {
        fs::remove(native);
        if (c.targetExists) tavimere::test::writeFileBytes(c.target.string(), "[Tavimere]\r\nold=1\r\n");
        fs::create_symlink(c.linkTarget, native);
        ASSERT_TRUE(writeProfileText(file, "Tavimere", "a", Text("2"))) << c.name;
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(native))) << c.name;
        EXPECT_EQ(fs::read_symlink(native).string(), c.linkTarget) << c.name;
        EXPECT_EQ(tavimere::test::readFileBytes(c.target.string()),
                  c.targetExists ? "[Tavimere]\r\nold=1\r\na=2\r\n" : "[Tavimere]\r\na=2\r\n")
            << c.name;
        EXPECT_EQ(read("a"), "2") << c.name;
    }
    // A link to a link: the last file is replaced, both links stay.
    fs::remove(native);
    fs::create_symlink("real/second", native);
    fs::create_symlink("abs.ini", realFolder / "second");
    ASSERT_TRUE(writeProfileText(file, "Tavimere", "b", Text("3")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(realFolder / "second")));
    EXPECT_EQ(tavimere::test::readFileBytes((realFolder / "abs.ini").string()), "[Tavimere]\r\nold=1\r\na=2\r\nb=3\r\n");
}

TEST_F(ProfileTest, AHugeSparseFileIsUnreadableAndNeverRewritten) {
    put("[Tavimere]\r\na=1\r\n");
    constexpr off_t kSize = off_t{64} * 1024 * 1024 * 1024;  // 64 GiB, holes only
    ASSERT_EQ(::truncate(nativePath(file).c_str(), kSize), 0);
    EXPECT_EQ(read("a"), "DEF");
    EXPECT_FALSE(writeProfileText(file, "Tavimere", "a", Text("2")));
    struct stat st {};
    ASSERT_EQ(::stat(nativePath(file).c_str(), &st), 0);
    EXPECT_EQ(st.st_size, kSize);
    // Just past the bound is too long as well; at the bound it is read.
    put("[Tavimere]\r\na=1\r\n");
    ASSERT_EQ(::truncate(nativePath(file).c_str(), static_cast<off_t>(kProfileFileLimit) + 1), 0);
    EXPECT_EQ(read("a"), "DEF");
    ASSERT_EQ(::truncate(nativePath(file).c_str(), static_cast<off_t>(kProfileFileLimit)), 0);
    EXPECT_EQ(read("a"), "1");
    ASSERT_EQ(::truncate(nativePath(file).c_str(), 0), 0);
}

TEST_F(ProfileTest, SeveralKeysAreReadFromOneReadingAndAStopRequestEndsTheReading) {
    put("[Tavimere]\r\na=1\r\nb=2\r\n");
    auto values = readProfileTexts(file, "Tavimere", {"b", "missing", "", "a"}, "DEF");
    ASSERT_TRUE(values);
    EXPECT_EQ(*values, (std::vector<Text>{"2", "DEF", "", "1"}));

    // A long file: a thread asked to stop gives up instead of reading it through.
    std::string longFile = "[Tavimere]\r\n";
    for (int i = 0; i < 200000; ++i) longFile += "k" + std::to_string(i) + "=v\r\n";
    longFile += "a=1\r\n";
    put(longFile);
    int asked = 0;
    EXPECT_EQ(readProfileTexts(file, "Tavimere", {"a"}, "DEF", [&] { return ++asked > 1; }), std::nullopt);
    EXPECT_GT(asked, 1);
    auto whole = readProfileTexts(file, "Tavimere", {"a"}, "DEF", [] { return false; });
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->front(), "1");
}

}  // namespace
