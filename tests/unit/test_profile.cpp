// Settings files: the profile semantics the program relies on, and bad files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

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

}  // namespace
