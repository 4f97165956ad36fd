// The data directory, the settings file and their fallbacks.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "TestHome.h"
#include "frame/DataDirectory.h"
#include "platform/Files.h"

using namespace tavimere;
using namespace tavimere::platform;
namespace fs = std::filesystem;

namespace {

// The variable must be set: getenv returns null for a missing one, and a std::string cannot be
// built from null.
std::string env(const char* name) { return std::getenv(name); }

class DataDirectoryTest : public testing::Test {
protected:
    // The tests plant files, change permissions and redirect variables, so each one starts from a
    // reset home.
    void SetUp() override { test::resetTestHome(); }
};

TEST_F(DataDirectoryTest, FirstChoiceUnderHomeWithTheNoticeFile) {
    const Text expected = pathFromNative(env("HOME")) + "/Vartel/";
    EXPECT_EQ(frame::prepareDataDirectory(), expected);
    EXPECT_EQ(frame::getSettingsIniPath(), expected + "Vartelsoft.p");
    // The file's name is UTF-8 on disk while its content is GBK, so the expected text is converted
    // and the name is not.
    const std::string notice = test::readFileBytes(env("HOME") + "/Vartel/用户注意.txt");
    EXPECT_EQ(notice, gbk("本目录为数据保存目录,用户请勿手动修改或删除本目录下任何文件,以免相应的软件运行出错") + "\r\n");
    EXPECT_EQ(notice.substr(notice.size() - 2), "\r\n");
}

TEST_F(DataDirectoryTest, AFileWhereTheFolderShouldBeFallsBackSilently) {
    // A plain file holding the name keeps the folder from being created, which forces the fallback
    // without touching permissions.
    test::writeFileBytes(env("HOME") + "/Vartel", "not a folder");
    EXPECT_EQ(frame::prepareDataDirectory(), pathFromNative(env("XDG_DATA_HOME")) + "/3d/");
    EXPECT_TRUE(fs::is_directory(env("XDG_DATA_HOME") + "/3d"));
    EXPECT_FALSE(fs::exists(env("XDG_DATA_HOME") + "/3d/用户注意.txt"));
    // The settings file falls back separately from the data: it moves to the configuration folder
    // and takes another name.
    EXPECT_EQ(frame::getSettingsIniPath(), pathFromNative(env("XDG_CONFIG_HOME")) + "/Karnwell.txt");
}

TEST_F(DataDirectoryTest, FallbackFoldersAreCreatedLevelByLevel) {
    // Neither a nor b exists yet, so creating only the last level would fail.
    const std::string deep = env("HOME") + "/a/b/share";
    // The final 1 makes setenv overwrite the value that is already there.
    setenv("XDG_DATA_HOME", deep.c_str(), 1);
    EXPECT_EQ(frame::getFallbackDataDirectory(), pathFromNative(deep) + "/3d/");
    EXPECT_TRUE(fs::is_directory(deep + "/3d"));
}

TEST_F(DataDirectoryTest, ReadOnlyHomeFallsBack) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    // 0555 takes away writing but keeps reading and searching, so paths below the home can still
    // be reached.
    chmod(env("HOME").c_str(), 0555);
    EXPECT_EQ(frame::prepareDataDirectory(), pathFromNative(env("XDG_DATA_HOME")) + "/3d/");
    // Writing is restored for later tests. The check above is not fatal, so this line also runs
    // when it fails.
    chmod(env("HOME").c_str(), 0755);
}

TEST(SpecialFolders, PathsEndWithTheSeparator) {
    EXPECT_EQ(appendBackslash("a/"), "a/");
    EXPECT_EQ(appendBackslash("a"), "a/");
    // An empty path still gets its separator and so becomes the root.
    EXPECT_EQ(appendBackslash(""), "/");
    EXPECT_EQ(getSpecialFolderPath(11), pathFromNative(env("TMPDIR")) + "/");
    EXPECT_EQ(getSpecialFolderPath(10), pathFromNative(env("XDG_CONFIG_HOME")) + "/");
    EXPECT_EQ(getSpecialFolderPath(9), pathFromNative(env("XDG_DATA_HOME")) + "/");
}

TEST(AtomicReplace, ReplacesWholeAndKeepsNoTemporary) {
    test::resetTestHome();
    const Text file = getTempDirectory() + gbk("收藏.txt");
    ASSERT_TRUE(replaceFileAtomically(file, "old"));
    // The second call meets an existing file, which is the case where replacing differs from
    // creating.
    ASSERT_TRUE(replaceFileAtomically(file, "new bytes"));
    EXPECT_EQ(readFileBytes(file).value(), "new bytes");
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(env("TMPDIR"))) ++entries;
    // The target lies in the folder that is counted, so a temporary left beside it would make two
    // entries.
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(fs::exists(env("TMPDIR") + "/收藏.txt"));  // the GBK path is a UTF-8 name on disk
}

}  // namespace
