// The favourites file: its lines, add, remove and clear, the work directory and the file's
// name from the form, a crash in the middle of a change, several writers at once, and the export.
// ctest-label: threads
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

#include "Processes.h"
#include "TestHome.h"
#include "frame/Globals.h"
#include "platform/Files.h"
#include "platform/text/Text.h"
#include "tools/favourites/Favourites.h"
#include "tools/favourites/FavouritesExport.h"
#include "tools/namepages/NamePages.h"

using namespace tavimere;
using namespace tavimere::tools;
using platform::gbk;
using platform::Text;

namespace {

class FavouritesFile : public ::testing::Test {
protected:
    void SetUp() override {
        frame::initializeGlobals();
        dir_ = test::prepareTestHome() + "tmp/favourites-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        path_ = dir_ + gbk("软件有限公司_苏州__Name.txt");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    void write(const Text& bytes) const { ASSERT_TRUE(platform::writeFileBytes(path_, bytes)); }
    Text bytes() const { return platform::readFileBytes(path_).value_or("<missing>"); }

    std::string dir_;
    Text path_;
};

const Text kHuaHong = gbk("华宏");
const Text kChangHuaHong = gbk("昌华宏");
const Text kHuaHongChang = gbk("华宏昌");

}  // namespace

// --- reading ---------------------------------------------------------------------------------

struct LinesCase {
    const char* what;
    Text bytes;
    std::vector<Text> lines;
};

TEST_F(FavouritesFile, LinesAreTheTextSplitAtLineEnds) {
    const LinesCase cases[] = {
        {"empty file", "", {}},
        {"one line", kHuaHong + "\r\n", {kHuaHong}},
        {"no final line end", kHuaHong + "\r\n" + kChangHuaHong, {kHuaHong, kChangHuaHong}},
        {"empty lines inside", "\r\n" + kHuaHong + "\r\n\r\n", {"", kHuaHong, ""}},
        {"duplicates", kHuaHong + "\r\n" + kHuaHong + "\r\n", {kHuaHong, kHuaHong}},
        {"a lone line feed is no line end", "a\nb\r\n", {"a\nb"}},
        {"binary bytes", Text("\x00\x01\r\n\x7f\r\n", 7), {Text("\x00\x01", 2), "\x7f"}},
        // A line end always ends a line: a lead byte before it stands alone.
        {"lead byte before a line end", "\xb0\r\nx\r\ny\r\n", {"\xb0", "x", "y"}},
    };
    for (const LinesCase& c : cases) {
        write(c.bytes);
        EXPECT_EQ(readFavouriteLines(path_), c.lines) << c.what;
    }
}

TEST_F(FavouritesFile, MissingOrUnreadableFileHasNoLines) {
    EXPECT_TRUE(readFavouriteLines(path_).empty());
    std::filesystem::create_directory(platform::nativePath(path_));  // a folder where the file should be
    EXPECT_TRUE(readFavouriteLines(path_).empty());
}

TEST_F(FavouritesFile, HundredThousandLinesReadInOrder) {
    Text text;
    for (int i = 0; i < 100000; ++i) text += "n" + std::to_string(i) + "\r\n";
    write(text);
    const auto lines = readFavouriteLines(path_);
    ASSERT_EQ(lines.size(), 100000u);
    EXPECT_EQ(lines.front(), "n0");
    EXPECT_EQ(lines.back(), "n99999");
}

// --- adding ----------------------------------------------------------------------------------

TEST_F(FavouritesFile, FirstAddCreatesTheFile) {
    const FavouriteAddition r = addFavourite(path_, kHuaHong);
    EXPECT_TRUE(r.added);
    EXPECT_TRUE(r.written);
    EXPECT_EQ(bytes(), kHuaHong + "\r\n");
}

TEST_F(FavouritesFile, ANamePartOfAnotherLineIsAddedAndAWholeLineIsPresent) {
    write(kChangHuaHong + "\r\n");
    EXPECT_TRUE(addFavourite(path_, kHuaHong).added);
    EXPECT_EQ(bytes(), kChangHuaHong + "\r\n" + kHuaHong + "\r\n");

    const auto before = std::filesystem::last_write_time(platform::nativePath(path_));
    const FavouriteAddition again = addFavourite(path_, kHuaHong);
    EXPECT_FALSE(again.added);
    EXPECT_EQ(bytes(), kChangHuaHong + "\r\n" + kHuaHong + "\r\n");
    EXPECT_EQ(std::filesystem::last_write_time(platform::nativePath(path_)), before);
}

TEST_F(FavouritesFile, AddAfterALastLineWithoutLineEndKeepsBothNames) {
    write(kChangHuaHong);
    EXPECT_TRUE(addFavourite(path_, kHuaHong).added);
    EXPECT_EQ(bytes(), kChangHuaHong + "\r\n" + kHuaHong + "\r\n");
    // The last line without its line end is a line: it is present.
    write(kChangHuaHong);
    EXPECT_FALSE(addFavourite(path_, kChangHuaHong).added);
    EXPECT_EQ(bytes(), kChangHuaHong);
}

// A hand-edited last line that ends in a lone lead byte: the line end the add writes after
// it ends it, so the new name is a line of its own and a second add finds it.
TEST_F(FavouritesFile, AddAfterALastLineEndingInALoneLeadByteKeepsTheNameALine) {
    write("AA\r\nXY\x81");
    EXPECT_TRUE(addFavourite(path_, "BB").added);
    EXPECT_EQ(bytes(), "AA\r\nXY\x81\r\nBB\r\n");
    EXPECT_EQ(readFavouriteLines(path_), (std::vector<Text>{"AA", "XY\x81", "BB"}));
    EXPECT_FALSE(addFavourite(path_, "BB").added);
    EXPECT_TRUE(removeFavourite(path_, "XY\x81"));
    EXPECT_EQ(bytes(), "AA\r\nBB\r\n");
}

TEST_F(FavouritesFile, EmptyNameIsPresentOnlyAsAnEmptyLine) {
    write(kHuaHong + "\r\n");
    EXPECT_TRUE(addFavourite(path_, "").added);
    EXPECT_EQ(bytes(), kHuaHong + "\r\n\r\n");
    EXPECT_FALSE(addFavourite(path_, "").added);
    EXPECT_EQ(readFavouriteLines(path_).size(), 2u);
}

TEST_F(FavouritesFile, AddComparesBytesExactly) {
    write("abc\r\n");
    EXPECT_TRUE(addFavourite(path_, "ABC").added);
    EXPECT_FALSE(addFavourite(path_, "abc").added);
}

TEST_F(FavouritesFile, AddToAFileThatCannotBeWrittenReportsTheTestAndChangesNothing) {
    const Text unwritable = dir_ + "no-such-folder/" + gbk("软件有限公司_苏州__Name.txt");
    const FavouriteAddition r = addFavourite(unwritable, kHuaHong);
    EXPECT_TRUE(r.added);
    EXPECT_FALSE(r.written);
    EXPECT_FALSE(platform::fileExists(unwritable));
}

TEST_F(FavouritesFile, AddNeverReplacesAListThatCannotBeRead) {
    std::filesystem::create_directory(platform::nativePath(path_));
    std::filesystem::path inside = platform::nativePath(path_) + "/kept";
    test::writeFileBytes(inside.string(), "x");
    const FavouriteAddition r = addFavourite(path_, kHuaHong);
    EXPECT_FALSE(r.written);
    EXPECT_TRUE(std::filesystem::is_directory(platform::nativePath(path_)));
    EXPECT_TRUE(std::filesystem::exists(inside));
    EXPECT_FALSE(removeFavourite(path_, kHuaHong));
    EXPECT_TRUE(std::filesystem::exists(inside));
}

TEST_F(FavouritesFile, AddToAHundredThousandLinesAppendsAtTheEnd) {
    Text text;
    for (int i = 0; i < 100000; ++i) text += "n" + std::to_string(i) + "\r\n";
    write(text);
    EXPECT_FALSE(addFavourite(path_, "n99999").added);
    EXPECT_TRUE(addFavourite(path_, kHuaHong).added);
    EXPECT_EQ(bytes(), text + kHuaHong + "\r\n");
}

// --- removing and clearing -------------------------------------------------------------------

TEST_F(FavouritesFile, RemoveDropsWholeLinesOnly) {
    write(kHuaHong + "\r\n" + kChangHuaHong + "\r\n" + kHuaHongChang + "\r\n");
    EXPECT_TRUE(removeFavourite(path_, kHuaHong));
    EXPECT_EQ(bytes(), kChangHuaHong + "\r\n" + kHuaHongChang + "\r\n");
}

TEST_F(FavouritesFile, RemoveDropsEveryLineEqualToTheName) {
    write(kHuaHong + "\r\n" + kChangHuaHong + "\r\n" + kHuaHong + "\r\n");
    removeFavourite(path_, kHuaHong);
    EXPECT_EQ(bytes(), kChangHuaHong + "\r\n");
}

TEST_F(FavouritesFile, RemoveRewritesTheFileWithLineEndsEvenWhenNothingIsDropped) {
    write(kHuaHong + "\r\n\r\n" + kChangHuaHong);
    EXPECT_TRUE(removeFavourite(path_, gbk("无此名")));
    EXPECT_EQ(bytes(), kHuaHong + "\r\n\r\n" + kChangHuaHong + "\r\n");
    // The empty line goes when the empty name is removed.
    removeFavourite(path_, "");
    EXPECT_EQ(bytes(), kHuaHong + "\r\n" + kChangHuaHong + "\r\n");
}

TEST_F(FavouritesFile, RemoveFromAMissingFileLeavesAnEmptyOne) {
    EXPECT_TRUE(removeFavourite(path_, kHuaHong));
    EXPECT_EQ(bytes(), "");
}

TEST_F(FavouritesFile, ClearLeavesZeroBytes) {
    write(kHuaHong + "\r\n" + kChangHuaHong + "\r\n");
    EXPECT_TRUE(clearFavourites(path_));
    EXPECT_EQ(bytes(), "");
    EXPECT_TRUE(readFavouriteLines(path_).empty());
}

// A change killed in the middle leaves the old list or the new one, never a mix: a child
// process adds names to a large list as fast as it can and is killed at some moment; the
// list then holds the old lines followed by a whole number of added names.
TEST_F(FavouritesFile, KillDuringAChangeLeavesTheOldOrTheNewList) {
    Text old;
    for (int i = 0; i < 50000; ++i) old += "old" + std::to_string(i) + "\r\n";
    for (int round = 0; round < 5; ++round) {
        write(old);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) addFavourite(path_, "new" + std::to_string(i));
        }
        ::usleep(20000 + round * 15000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const Text now = bytes();
        ASSERT_GE(now.size(), old.size());
        ASSERT_EQ(now.substr(0, old.size()), old) << "round " << round;
        const auto added = platform::splitText(now.substr(old.size()), "\r\n");
        for (std::size_t i = 0; i < added.size(); ++i) ASSERT_EQ(added[i], "new" + std::to_string(i));
        EXPECT_EQ(now.substr(now.size() - 2), "\r\n");
    }
}

// Adds from several writers at once all land: two processes (two windows of the program)
// and four threads of one process, each adding names of its own.
TEST_F(FavouritesFile, AddsFromSeveralProcessesAndThreadsAtOnceAreAllKept) {
    constexpr int kPerWriter = 200;
    auto addNames = [this](const std::string& writer, int count) {
        int failed = 0;
        for (int i = 0; i < count; ++i) {
            const FavouriteAddition r = addFavourite(path_, writer + "-" + std::to_string(i));
            if (!r.added || !r.written) ++failed;
        }
        return failed;
    };
    auto expectAll = [this](const std::vector<std::string>& writers, int count) {
        const auto lines = readFavouriteLines(path_);
        EXPECT_EQ(lines.size(), writers.size() * static_cast<std::size_t>(count));
        std::set<Text> kept(lines.begin(), lines.end());
        for (const auto& w : writers)
            for (int i = 0; i < count; ++i)
                EXPECT_TRUE(kept.count(w + "-" + std::to_string(i))) << w << "-" << i << " was lost";
    };

    // Processes, let go at the same moment.
    EXPECT_EQ(tavimere::test::runInProcessesAtOnce({"p1", "p2"},
                                         [&](const std::string& writer) { return addNames(writer, kPerWriter) == 0; }),
              0)
        << "a child's add was not written";
    expectAll({"p1", "p2"}, kPerWriter);

    // Threads of one process, and a remove among them.
    ASSERT_TRUE(clearFavourites(path_));
    ASSERT_TRUE(addFavourite(path_, "gone").written);
    constexpr int kPerThread = 100;
    std::vector<std::thread> threads;
    std::atomic<int> failed{0};
    for (const char* writer : {"t1", "t2", "t3", "t4"})
        threads.emplace_back([&, writer] { failed += addNames(writer, kPerThread); });
    threads.emplace_back([&] { failed += removeFavourite(path_, "gone") ? 0 : 1; });
    for (auto& t : threads) t.join();
    EXPECT_EQ(failed.load(), 0);
    expectAll({"t1", "t2", "t3", "t4"}, kPerThread);
}

// --- the work directory and the file's name --------------------------------------------------

TEST_F(FavouritesFile, WorkDirectoryIsTheProductFolderInTheDataDirectory) {
    frame::globals().productName = "Tavimere";
    const Text dir = prepareWorkDirectory();
    EXPECT_EQ(dir, platform::appendBackslash(platform::getHomeDirectory()) + "Vartel/Tavimere/");
    EXPECT_EQ(frame::globals().workDirectory, dir);
    EXPECT_TRUE(std::filesystem::is_directory(platform::nativePath(dir)));
    // An existing folder is fine.
    EXPECT_EQ(prepareWorkDirectory(), dir);

    const Text other = useWorkDirectory(dir_ + "product/");
    EXPECT_EQ(frame::globals().workDirectory, other);
    EXPECT_TRUE(std::filesystem::is_directory(platform::nativePath(other)));
}

struct PathCase {
    const char* suffix;
    const char* region;
    const char* fileName;  // UTF-8
};

TEST_F(FavouritesFile, FileNameComesFromSuffixAndRegionAndStaysInTheWorkDirectory) {
    const PathCase cases[] = {
        {"软件有限公司", "苏州", "软件有限公司_苏州__Name.txt"},
        {"", "", "___Name.txt"},
        {"..", "..", ".._..__Name.txt"},
        {"a/b", "苏州", "a／b_苏州__Name.txt"},
        {"../../etc", "/tmp", "..／..／etc_／tmp__Name.txt"},
        {"/", "", "／___Name.txt"},
        {"科技 有限公司", "上海*?", "科技 有限公司_上海*?__Name.txt"},
    };
    const std::filesystem::path work = platform::nativePath(dir_);
    for (const PathCase& c : cases) {
        const Text path = favouritesFilePath(dir_, gbk(c.suffix), gbk(c.region));
        EXPECT_EQ(path, dir_ + gbk(c.fileName)) << c.suffix << " " << c.region;
        ASSERT_TRUE(addFavourite(path, kHuaHong).written) << c.fileName;
        const std::filesystem::path written = std::filesystem::path(platform::nativePath(path));
        EXPECT_EQ(written.parent_path(), work.parent_path()) << c.fileName;
        EXPECT_TRUE(std::filesystem::is_regular_file(written)) << c.fileName;
    }
    // A NUL byte would cut the file name short.
    EXPECT_EQ(favouritesFilePath(dir_, Text("a\0b", 3), ""), dir_ + "a_b___Name.txt");
    // Nothing but the files named above was written into the folder.
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(work)) files += entry.is_regular_file();
    EXPECT_EQ(files, std::size(cases));
}

// --- export ----------------------------------------------------------------------------------

TEST(FavouritesExport, PadFillsWithBlanksAndNeverCuts) {
    EXPECT_EQ(padWithSpaces(gbk("华宏"), 10), gbk("华宏") + "      ");
    EXPECT_EQ(padWithSpaces("", 3), "   ");
    EXPECT_EQ(padWithSpaces("abcde", 5), "abcde");
    EXPECT_EQ(padWithSpaces("abcdef", 5), "abcdef");
    EXPECT_EQ(padWithSpaces("ab", 0), "ab");
    EXPECT_EQ(padWithSpaces("ab", -4), "ab");
}

TEST(FavouritesExport, WidthIsTwentySixOnlyForAFourCharacterFirstLine) {
    EXPECT_EQ(exportColumnWidth({}), 20);
    EXPECT_EQ(exportColumnWidth({gbk("华宏")}), 20);
    EXPECT_EQ(exportColumnWidth({gbk("美达易")}), 20);
    EXPECT_EQ(exportColumnWidth({gbk("美达易信"), gbk("华宏")}), 26);
    EXPECT_EQ(exportColumnWidth({gbk("华宏"), gbk("美达易信")}), 20);
    EXPECT_EQ(exportColumnWidth({"", gbk("美达易信")}), 20);
    EXPECT_EQ(exportColumnWidth({"abcdefgh"}), 26);
}

// One line of the export, assembled from the name's columns.
Text exportLine(const Text& name, int w) {
    const NameAttributeRow row = buildNameAttributeRow(name, false);
    return padWithSpaces(name, 10) + padWithSpaces(row.pinyinColumn, w + 4) + padWithSpaces(row.simplifiedColumn, w) +
           padWithSpaces(row.kangxiColumn, w) + padWithSpaces(row.elementColumn, w) + "\r\n";
}

TEST(FavouritesExport, LinesWithAttributesFollowTheFirstLinesWidth) {
    frame::initializeGlobals();
    const std::vector<Text> four = {gbk("美达易信"), gbk("华宏"), gbk("昌华宏")};
    EXPECT_EQ(buildFavouritesExport(four, true), exportLine(four[0], 26) + exportLine(four[1], 26) + exportLine(four[2], 26));
    const std::vector<Text> two = {gbk("华宏"), gbk("美达易信")};
    EXPECT_EQ(buildFavouritesExport(two, true), exportLine(two[0], 20) + exportLine(two[1], 20));

    // The literal columns of a two-character name with w = 20.
    const Text line = buildFavouritesExport({gbk("华宏")}, true);
    EXPECT_EQ(line.substr(0, 10), gbk("华宏") + "      ");
    EXPECT_EQ(line.substr(10, 24), gbk("华(hua)宏(hong)") + std::string(9, ' '));
    EXPECT_EQ(line.substr(34, 20), gbk("华(6)宏(7)") + std::string(10, ' '));
    EXPECT_EQ(line.size(), 10u + 24 + 20 + 20 + 20 + 2);
}

TEST(FavouritesExport, LongFieldsPushTheRestRight) {
    frame::initializeGlobals();
    // Five characters fill the name field without a blank; the pinyin of four characters is
    // longer than 24 bytes and stands whole.
    const Text five = gbk("美达易信华");
    const Text line = buildFavouritesExport({five}, true);
    EXPECT_EQ(line.substr(0, 10), five);
    const NameAttributeRow row = buildNameAttributeRow(five, false);
    ASSERT_GT(row.pinyinColumn.size(), 24u);
    EXPECT_EQ(line.substr(10, row.pinyinColumn.size()), row.pinyinColumn);
    EXPECT_EQ(line, exportLine(five, 20));
}

// The five fields of an empty line: 10 + (w + 4) + 3 w blanks.
TEST(FavouritesExport, EmptyLineWithAttributesIsBlanksOnly) {
    EXPECT_EQ(buildFavouritesExport({""}, true), std::string(94, ' ') + "\r\n");
    EXPECT_EQ(buildFavouritesExport({gbk("美达易信"), ""}, true).substr(exportLine(gbk("美达易信"), 26).size()),
              std::string(10 + 30 + 3 * 26, ' ') + "\r\n");
}

TEST_F(FavouritesFile, ExportWithoutAttributesIsTheListWithAFinalLineEnd) {
    write(kHuaHong + "\r\n\r\n" + kChangHuaHong);
    bool written = false;
    const Text exported = exportFavourites(path_, dir_, false, &written);
    EXPECT_TRUE(written);
    EXPECT_EQ(exported, dir_ + gbk("导出列表.txt"));
    EXPECT_EQ(platform::readFileBytes(exported).value_or(""), kHuaHong + "\r\n\r\n" + kChangHuaHong + "\r\n");
}

TEST_F(FavouritesFile, ExportOfAMissingListIsAnEmptyFileAndReplacesTheOldExport) {
    test::writeFileBytes(platform::nativePath(dir_ + gbk("导出列表.txt")), "old export");
    const Text exported = exportFavourites(path_, dir_, true);
    EXPECT_EQ(platform::readFileBytes(exported).value_or("<missing>"), "");
}

TEST_F(FavouritesFile, ExportWithAttributesWritesEveryLine) {
    write(kHuaHong + "\r\n" + kChangHuaHong + "\r\n");
    const Text exported = exportFavourites(path_, dir_, true);
    EXPECT_EQ(platform::readFileBytes(exported).value_or(""), exportLine(kHuaHong, 20) + exportLine(kChangHuaHong, 20));
}

TEST_F(FavouritesFile, LinkSupportFilesAreWrittenBesideThePages) {
    ASSERT_TRUE(writeLinkSupportFiles(dir_));
    EXPECT_EQ(platform::readFileBytes(dir_ + "ok.htm").value_or(""), okPageText());
    EXPECT_EQ(platform::readFileBytes(dir_ + "zidian.htm").value_or(""), dictionaryStubPageText());
    EXPECT_EQ(platform::readFileBytes(dir_ + "arrow_200.gif").value_or(""), addFavouriteIcon());
    EXPECT_EQ(platform::readFileBytes(dir_ + "button_prvs.gif").value_or(""), removeFavouriteIcon());
    // Written again over the old ones.
    test::writeFileBytes(platform::nativePath(dir_ + "ok.htm"), "changed");
    ASSERT_TRUE(writeLinkSupportFiles(dir_));
    EXPECT_EQ(platform::readFileBytes(dir_ + "ok.htm").value_or(""), okPageText());
    EXPECT_FALSE(writeLinkSupportFiles(dir_ + "missing/"));
    EXPECT_EQ(nameListPagePath(dir_), dir_ + "namelist.htm");
    EXPECT_EQ(favouritesPagePath(dir_), dir_ + "namelist2.htm");
}
