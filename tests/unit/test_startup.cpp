// The start-up thread against the stand-in site: the generation data, the button, the
// update information, failures that stay silent, and readers on other threads.
// ctest-label: threads
#include <gtest/gtest.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "SiteProcess.h"
#include "TestHome.h"
#include "frame/Globals.h"
#include "frame/SiteAddress.h"
#include "frame/StartupThread.h"
#include "frame/Threads.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/Programs.h"

namespace fs = std::filesystem;
using namespace tavimere;
using namespace tavimere::frame;
using platform::gbk;

namespace {

using Clock = std::chrono::steady_clock;

GenerationDataSet currentGenerationData() {
    GlobalState& g = globals();
    return {g.twoCharNamePool.value(), g.namesPerRunText.value(), g.wordPool.value(),
            g.characterPool.value(),   g.networkDataText.value(), g.scorePlaceholder.value()};
}

// Records what the thread asks of the window, and what the globals held at that moment.
class RecordingView : public StartupView {
public:
    void enableGenerateButton() override {
        GenerationDataSet seen = currentGenerationData();
        std::lock_guard lock(mutex_);
        calls_.push_back("enable");
        atEnable_ = seen;
        enabled_.store(true);
    }
    void awaitUpdater(const platform::Text& version) override {
        std::lock_guard lock(mutex_);
        calls_.push_back("await " + version);
    }
    void hideAndEndSoon() override {
        std::lock_guard lock(mutex_);
        calls_.push_back("hide");
    }
    // The update check's calls.
    void setPlacement(int placement) override {
        std::lock_guard lock(mutex_);
        calls_.push_back("placement " + std::to_string(placement));
    }
    void showInformation(const platform::Text& text, const platform::Text& title) override {
        std::lock_guard lock(mutex_);
        calls_.push_back("information " + platform::toUtf8(title));
    }
    bool askWithoutIcon(const platform::Text& text, const platform::Text& title) override {
        std::lock_guard lock(mutex_);
        calls_.push_back("ask " + platform::toUtf8(title));
        question_ = text;
        return answerYes_;
    }
    void answerYes() { answerYes_ = true; }
    platform::Text question() const {
        std::lock_guard lock(mutex_);
        return question_;
    }
    std::vector<std::string> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    GenerationDataSet atEnable() const {
        std::lock_guard lock(mutex_);
        return atEnable_;
    }
    bool enabled() const { return enabled_.load(); }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    GenerationDataSet atEnable_;
    std::atomic<bool> enabled_{false};
    platform::Text question_;
    bool answerYes_ = false;
};

std::string wwwFile(const std::string& relative) {
    return test::readFileBytes(test::SiteProcess::defaultRoot() + "/" + relative);
}

GenerationDataSet siteGenerationData() {
    const std::string f = "P20111229/startdata/";
    return {wwwFile(f + "twochar.txt"), wwwFile(f + "count.txt"),   wwwFile(f + "words.txt"),
            wwwFile(f + "chars.txt"),   wwwFile(f + "network.txt"), wwwFile(f + "score.txt")};
}

UpdateInformation siteUpdateInformation() {
    const platform::Text copy = platform::getTempDirectory() + "expected-yelto.ini";
    EXPECT_TRUE(platform::writeFileBytes(copy, wwwFile("ver/yelto.txt")));
    auto key = [&](const char* k) { return platform::readProfileText(copy, "Tavimere", gbk(k), ""); };
    UpdateInformation info{key("最新版本号"), key("最新版下载地址"), key("强制升级的版本号"), key("kang")};
    platform::removeFile(copy);
    return info;
}

UpdateInformation storedUpdateInformation() {
    GlobalState& g = globals();
    return {g.latestVersion.value(), g.latestVersionUrl.value(), "", g.kangxiStrokeOverrides.value()};
}

bool updateFileExists() { return fs::exists(fs::symlink_status(platform::nativePath(updateInfoFile()))); }

// A site root of the test's own: ver/yelto.txt with the given bytes, no generation data.
fs::path rootWithUpdateInformation(const std::string& name, const std::string& yelto) {
    fs::path root = fs::path(test::prepareTestHome()) / "tmp" / name;
    fs::remove_all(root);
    fs::create_directories(root / "ver");
    test::writeFileBytes((root / "ver" / "yelto.txt").string(), yelto);
    return root;
}

class StartupTest : public testing::Test {
protected:
    static void SetUpTestSuite() { site = std::make_unique<test::SiteProcess>(); }
    static void TearDownTestSuite() { site.reset(); }

    void SetUp() override {
        test::resetTestHome();
        initializeGlobals();
        globals().productName = "Tavimere";
        globals().programVersion = "22.7";
        globals().sitePath = "P20111229";
        useSite(site->address());
        // No test here starts a real updater: the starts are recorded.
        starts().clear();
        platform::setProgramStartHook([](const platform::ProgramStart& start) {
            std::lock_guard lock(startsMutex());
            starts().push_back(start.program);
            return true;
        });
    }
    void TearDown() override {
        stopAllThreads();
        platform::setProgramStartHook({});
        releaseGlobals();
        unsetenv(kSiteAddressVariable);
    }
    static std::vector<std::string>& starts() {
        static std::vector<std::string> s;
        return s;
    }
    static std::mutex& startsMutex() {
        static std::mutex m;
        return m;
    }
    static std::vector<std::string> startedPrograms() {
        std::lock_guard lock(startsMutex());
        return starts();
    }
    static void useSite(const std::string& address) { setenv(kSiteAddressVariable, address.c_str(), 1); }

    static inline std::unique_ptr<test::SiteProcess> site;
};

TEST_F(StartupTest, TheSixValuesArePublishedBeforeTheButtonIsEnabled) {
    RecordingView view;
    runStartupTasks(&view);
    EXPECT_EQ(view.calls(), std::vector<std::string>{"enable"});
    const GenerationDataSet expected = siteGenerationData();
    ASSERT_FALSE(expected.twoCharNamePool.empty());
    EXPECT_EQ(view.atEnable(), expected);
    EXPECT_EQ(currentGenerationData(), expected);
    EXPECT_EQ(globals().namesPerRunText.value(), "2000");
    EXPECT_EQ(globals().scorePlaceholder.value(), gbk("分数"));
}

TEST_F(StartupTest, TheUpdateKeysAreStoredAndTheUpdateFileIsDeleted) {
    // A stale file from an earlier start is replaced, not read.
    ASSERT_TRUE(platform::writeFileBytes(updateInfoFile(), "[Tavimere]\r\nkang=STALE\r\n"));
    RecordingView view;
    runStartupTasks(&view);
    UpdateInformation expected = siteUpdateInformation();
    expected.forcedVersions.clear();  // used once, not stored
    ASSERT_EQ(expected.latestVersion, "22.7");
    ASSERT_FALSE(expected.kangxiStrokeOverrides.empty());
    UpdateInformation stored = storedUpdateInformation();
    EXPECT_EQ(stored.latestVersion, expected.latestVersion);
    EXPECT_EQ(stored.latestVersionUrl, expected.latestVersionUrl);
    EXPECT_EQ(stored.kangxiStrokeOverrides, expected.kangxiStrokeOverrides);
    EXPECT_FALSE(updateFileExists());
    EXPECT_EQ(view.calls(), std::vector<std::string>{"enable"}) << "22.7 is the running version: no offer";
}

TEST_F(StartupTest, UpdateInformationOfEveryShape) {
    const std::string longKang = [] {
        std::string k;
        while (k.size() < 12000) k += gbk("华") + "-14/";
        return k;
    }();
    struct Case {
        const char* name;
        std::string yelto;
        std::string version, url, kang;
        // What the update offer then does (the view answers its question No).
        std::vector<std::string> calls = {"enable"};
    } cases[] = {
        {"full", gbk("[Tavimere]\r\n最新版本号=23.1\r\n最新版下载地址=http://127.0.0.1/x.tgz\r\n"
                     "强制升级的版本号=/22.7/\r\nkang=华-14/鑫-24/\r\n"),
         "23.1", "http://127.0.0.1/x.tgz", gbk("华-14/鑫-24/"), {"enable", "placement 2", "await 23.1"}},
        {"other-section", gbk("[Other]\r\n最新版本号=23.1\r\nkang=华-14/\r\n"), "", "", ""},
        {"html", "<html><body><h1>404 Not Found</h1></body></html>", "", "", ""},
        {"empty", "", "", "", ""},
        {"empty-kang", gbk("[Tavimere]\r\n最新版本号=22.7\r\nkang=\r\n"), "22.7", "", ""},
        {"lf-only", gbk("[Tavimere]\n最新版本号=24\nkang=一-1/\n"), "24", "", gbk("一-1/"),
         {"enable", "placement 2", "ask 升级提示", "placement 0"}},
        {"long-kang", "[Tavimere]\r\nkang=" + longKang + "\r\n", "", "",
         longKang.substr(0, platform::kProfileValueLimit)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::SiteProcess own(rootWithUpdateInformation(std::string("upd-") + c.name, c.yelto).string());
        useSite(own.address());
        initializeGlobals();
        globals().productName = "Tavimere";
        globals().programVersion = "22.7";
        globals().sitePath = "P20111229";
        RecordingView view;
        runStartupTasks(&view);
        UpdateInformation stored = storedUpdateInformation();
        EXPECT_EQ(stored.latestVersion, c.version);
        EXPECT_EQ(stored.latestVersionUrl, c.url);
        EXPECT_EQ(stored.kangxiStrokeOverrides, c.kang);
        EXPECT_FALSE(updateFileExists());
        // This root has no generation data: a 404 page, so all six stay empty.
        EXPECT_EQ(currentGenerationData(), GenerationDataSet{});
        EXPECT_EQ(view.calls(), c.calls);
    }
}

TEST_F(StartupTest, ZeroBytesInTheUpdateInformationNeverCrashAndLeaveNoFile) {
    const std::string yelto = gbk("[Tavimere]\r\n最新版本号=23.1\r\n") + std::string("\0\0\x01garbage\0", 11) +
                              "\r\nkang=" + gbk("华") + "-14/\r\n";
    test::SiteProcess own(rootWithUpdateInformation("upd-nul", yelto).string());
    useSite(own.address());
    RecordingView view;
    runStartupTasks(&view);
    std::string version = globals().latestVersion.value();
    EXPECT_TRUE(version.empty() || version == "23.1") << version;
    EXPECT_FALSE(updateFileExists());
}

TEST_F(StartupTest, SiteDownLeavesEverythingEmptyAndSaysNothing) {
    useSite("http://127.0.0.1:" + std::to_string(test::unusedLoopbackPort()) + "/");
    RecordingView view;
    runStartupTasks(&view);
    EXPECT_EQ(view.calls(), std::vector<std::string>{"enable"}) << "the button is enabled all the same";
    EXPECT_EQ(view.atEnable(), GenerationDataSet{});
    EXPECT_EQ(currentGenerationData(), GenerationDataSet{});
    UpdateInformation stored = storedUpdateInformation();
    EXPECT_EQ(stored.latestVersion, "");
    EXPECT_EQ(stored.latestVersionUrl, "");
    EXPECT_EQ(stored.kangxiStrokeOverrides, "");
    EXPECT_FALSE(updateFileExists());
}

TEST_F(StartupTest, AnUnwritableTemporaryFolderReadsEveryKeyEmpty) {
    const std::string blocker = test::prepareTestHome() + "tmp/not-a-folder";
    test::writeFileBytes(blocker, "x");
    setenv("TMPDIR", (blocker + "/sub").c_str(), 1);
    RecordingView view;
    runStartupTasks(&view);
    test::resetTestHome();  // TMPDIR back
    EXPECT_EQ(currentGenerationData(), siteGenerationData()) << "the generation data do not need the folder";
    UpdateInformation stored = storedUpdateInformation();
    EXPECT_EQ(stored.latestVersion, "");
    EXPECT_EQ(stored.latestVersionUrl, "");
    EXPECT_EQ(stored.kangxiStrokeOverrides, "");
}

TEST_F(StartupTest, ALinkPlantedAsTheUpdateFileIsNotWrittenThrough) {
    const std::string victim = test::prepareTestHome() + "home/precious.txt";
    test::writeFileBytes(victim, "precious");
    fs::create_symlink(victim, platform::nativePath(updateInfoFile()));
    RecordingView view;
    runStartupTasks(&view);
    EXPECT_EQ(test::readFileBytes(victim), "precious");
    EXPECT_EQ(globals().latestVersion.value(), "22.7");
    EXPECT_FALSE(updateFileExists());
}

// What others leave in the shared temporary folder no longer matters: a stale "update.ini"
// that cannot be removed, a folder of our name owned by another user, or a link under that
// name. The keys are read all the same, and nothing is written into what others own.
TEST_F(StartupTest, WhatOthersLeaveInTheTemporaryFolderDoesNotStopTheUpdateKeys) {
    const fs::path temp = platform::nativePath(platform::getTempDirectory());
    const fs::path ours = temp / ("tavimere-" + std::to_string(::geteuid()));
    const fs::path elsewhere = fs::path(test::prepareTestHome()) / "home" / "elsewhere";
    const std::function<void()> plants[] = {
        [&] {  // another user's "update.ini" where the file used to lie, not removable
            fs::create_directories(temp / "update.ini" / "inside");
        },
        [&] {  // our folder's name taken by another user (only root can give it away here)
            fs::create_directories(ours);
            if (::geteuid() == 0) {
                ASSERT_EQ(::chown(ours.c_str(), 4242, 4242), 0);
            } else {
                fs::permissions(ours, fs::perms::all);
            }
        },
        [&] {  // our folder's name is a link to a folder of somebody else's choosing
            fs::create_directories(elsewhere);
            fs::create_symlink(elsewhere, ours);
        },
    };
    for (const auto& plant : plants) {
        test::resetTestHome();
        fs::remove_all(temp / "update.ini");
        fs::remove_all(ours);
        fs::remove_all(elsewhere);
        plant();
        releaseGlobals();
        initializeGlobals();
        globals().productName = "Tavimere";
        globals().programVersion = "22.7";
        globals().sitePath = "P20111229";
        RecordingView view;
        runStartupTasks(&view);
        EXPECT_EQ(globals().latestVersion.value(), "22.7");
        EXPECT_FALSE(globals().kangxiStrokeOverrides.value().empty());
        if (fs::exists(elsewhere)) {
            EXPECT_TRUE(fs::is_empty(elsewhere));
        }
        if (fs::is_directory(ours) && !fs::is_symlink(ours)) {
            EXPECT_FALSE(fs::exists(ours / std::to_string(::getpid()) / "update.ini"));
        }
    }
    fs::remove_all(temp / "update.ini");
    fs::remove_all(ours);
}

// The folder the file is written in is this user's alone, one per process.
TEST_F(StartupTest, TheUpdateFileLiesInAFolderOfThisProcessAlone) {
    const Text file = updateInfoFile();
    ASSERT_FALSE(file.empty());
    const fs::path folder = fs::path(platform::nativePath(file)).parent_path();
    EXPECT_EQ(folder.filename(), std::to_string(::getpid()));
    for (const fs::path& f : {folder, folder.parent_path()}) {
        struct stat st {};
        ASSERT_EQ(::lstat(f.c_str(), &st), 0) << f;
        EXPECT_TRUE(S_ISDIR(st.st_mode)) << f;
        EXPECT_EQ(st.st_uid, ::geteuid()) << f;
        EXPECT_EQ(st.st_mode & 077, 0u) << f;
    }
    EXPECT_EQ(folder.parent_path().parent_path(), fs::path(platform::nativePath(platform::getTempDirectory())).parent_path());
}

TEST_F(StartupTest, MissingGenerationDataStillReadTheUpdateInformation) {
    test::SiteProcess own(rootWithUpdateInformation("no-data", wwwFile("ver/yelto.txt")).string());
    useSite(own.address());
    RecordingView view;
    runStartupTasks(&view);
    EXPECT_EQ(currentGenerationData(), GenerationDataSet{});
    EXPECT_EQ(globals().latestVersion.value(), "22.7");
}

TEST(GenerationReplyTest, OnlyACompleteReplyOfOurFormCarriesData) {
    const GenerationDataSet data{gbk("华盛"), "2000", gbk("兴旺昌盛"), gbk("达信"), gbk("就绪"), gbk("分数")};
    const std::string reply = composeGenerationReply(data);
    ASSERT_EQ(reply, "TAVIMERE-DATA/" + gbk("华盛") + "/2000/" + gbk("兴旺昌盛") + "/" + gbk("达信") + "/" +
                         gbk("就绪") + "/" + gbk("分数") + "/");
    struct Case {
        const char* name;
        std::string reply;
        GenerationDataSet expected;
    } cases[] = {
        {"complete", reply, data},
        {"line end after the last field", reply + "\r\n", data},
        {"cut off in the last field", reply.substr(0, reply.size() - 2), {}},
        {"cut off after a field", reply.substr(0, reply.find("/2000/") + 6), {}},
        {"other marker", "OTHER-DATA" + reply.substr(13), {}},
        {"marker in other case", "tavimere-data" + reply.substr(13), {}},
        {"html page", "<html><body>404 Not Found</body></html>", {}},
        {"empty", "", {}},
        {"only separators", "///////", {}},
        {"empty values", "TAVIMERE-DATA///////", {}},
        {"zero bytes kept", std::string("TAVIMERE-DATA/a\0b/2/c/d/e/f/\0", 29),
         {std::string("a\0b", 3), "2", "c", "d", "e", "f"}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseGenerationReply(c.reply), c.expected) << c.name;

    GenerationDataSet withSeparator = data;
    withSeparator.networkDataText = "a/b";
    EXPECT_EQ(composeGenerationReply(withSeparator), "");

    // A value that ends in a lone lead byte would take the "/" after it as its trail byte:
    // the reply would lose all six values, so it is not composed.
    for (int field = 0; field < 6; ++field) {
        GenerationDataSet loneLead = data;
        Text* values[] = {&loneLead.twoCharNamePool, &loneLead.namesPerRunText, &loneLead.wordPool,
                          &loneLead.characterPool,   &loneLead.networkDataText, &loneLead.scorePlaceholder};
        *values[field] += "\xB0";
        EXPECT_EQ(composeGenerationReply(loneLead), "") << "field " << field;
    }
    // A lead byte with its trail is a character like any other.
    GenerationDataSet whole = data;
    whole.wordPool += gbk("华");
    EXPECT_EQ(parseGenerationReply(composeGenerationReply(whole)), whole);
}

TEST_F(StartupTest, RepliesBeyondTheirBoundCountAsNoReply) {
    // Update information of 5 MB whose keys stand at the very start: refused whole, so no key
    // is read and no "update.ini" of that size is written.
    std::string yelto = gbk("[Tavimere]\r\n最新版本号=23.1\r\nkang=华-14/\r\n");
    yelto += "[Padding]\r\n";
    while (yelto.size() < 5u * 1024 * 1024) yelto += "filler=0123456789012345678901234567890123456789\r\n";
    fs::path root = rootWithUpdateInformation("upd-huge", yelto);
    // Generation data whose first pool is 5 MB.
    fs::copy(fs::path(test::SiteProcess::defaultRoot()) / "P20111229", root / "P20111229",
             fs::copy_options::recursive);
    std::string pool;
    while (pool.size() < 5u * 1024 * 1024) pool += gbk("华盛达信");
    test::writeFileBytes((root / "P20111229" / "startdata" / "twochar.txt").string(), pool);
    test::SiteProcess own(root.string());
    useSite(own.address());
    RecordingView view;
    runStartupTasks(&view);
    EXPECT_EQ(currentGenerationData(), GenerationDataSet{});
    EXPECT_EQ(globals().latestVersion.value(), "");
    EXPECT_EQ(globals().kangxiStrokeOverrides.value(), "");
    EXPECT_FALSE(updateFileExists());
    EXPECT_EQ(view.calls(), std::vector<std::string>{"enable"});
}

TEST(ForcedUpdateTest, TheRunningVersionMustStandEnclosedInSlashes) {
    struct Case {
        const char* list;
        const char* version;
        bool forced;
    } cases[] = {
        {"/22.7/", "22.7", true},      {"/22.5/22.7/", "22.7", true}, {"/22.7/23/", "22.7", true},
        {"22.7", "22.7", false},       {"/22.7", "22.7", false},      {"22.7/", "22.7", false},
        {"/22.70/", "22.7", false},    {"/122.7/", "22.7", false},    {"", "22.7", false},
        {"/22.7A/", "22.7a", false},   {"/22.7a/", "22.7a", true},
    };
    for (const Case& c : cases) EXPECT_EQ(isForcedUpdate(c.list, c.version), c.forced) << c.list << " " << c.version;
}

// Readers on other threads meet either the old or the new text, never a torn one.
TEST_F(StartupTest, ReadersOnOtherThreadsMeetOnlyFinishedTexts) {
    GlobalState& g = globals();
    PublishedText* values[] = {&g.twoCharNamePool, &g.namesPerRunText,  &g.wordPool,
                               &g.characterPool,   &g.networkDataText,  &g.scorePlaceholder,
                               &g.latestVersion,   &g.latestVersionUrl, &g.kangxiStrokeOverrides};
    constexpr int kValues = 9;
    std::string oldValues[kValues];
    for (int i = 0; i < kValues; ++i) {
        oldValues[i] = "OLD-" + std::to_string(i) + std::string(64, 'o');
        values[i]->publish(oldValues[i]);
    }
    const GenerationDataSet data = siteGenerationData();
    const UpdateInformation info = siteUpdateInformation();
    const std::string newValues[kValues] = {data.twoCharNamePool, data.namesPerRunText,  data.wordPool,
                                            data.characterPool,   data.networkDataText,  data.scorePlaceholder,
                                            info.latestVersion,   info.latestVersionUrl, info.kangxiStrokeOverrides};

    std::atomic<bool> done{false};
    std::atomic<long> reads{0}, torn{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 4; ++r) {
        readers.emplace_back([&] {
            while (!done.load()) {
                for (int i = 0; i < kValues; ++i) {
                    auto snapshot = values[i]->snapshot();
                    if (*snapshot != oldValues[i] && *snapshot != newValues[i]) torn.fetch_add(1);
                    reads.fetch_add(1);
                }
            }
        });
    }
    RecordingView view;
    startStartupThread(&view);
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while ((!view.enabled() || g.kangxiStrokeOverrides.value() != info.kangxiStrokeOverrides) &&
           Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    done.store(true);
    for (auto& t : readers) t.join();
    stopAllThreads();

    EXPECT_TRUE(view.enabled());
    EXPECT_EQ(view.atEnable(), data);
    for (int i = 0; i < kValues; ++i) EXPECT_EQ(values[i]->value(), newValues[i]) << i;
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(torn.load(), 0);
}

// The program's exit does not wait for a service that never answers.
TEST_F(StartupTest, AStopRequestAbandonsAServiceThatNeverAnswers) {
    test::LoopbackServer silent("");
    useSite(silent.address());
    RecordingView view;
    startStartupThread(&view);
    ASSERT_TRUE(silent.waitForConnections(1));
    const auto before = Clock::now();
    stopAllThreads();
    const auto waited = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - before);
    EXPECT_LT(waited.count(), 10) << "the transfer's own limit is 60 s";
    EXPECT_EQ(currentGenerationData(), GenerationDataSet{});
    EXPECT_EQ(globals().latestVersion.value(), "");
    for (const std::string& call : view.calls()) EXPECT_EQ(call, "enable");
}

// Steps 4 and 5: the update offer after the update information, in the Part's cases.
TEST_F(StartupTest, TheUpdateOfferFollowsTheUpdateInformation) {
    const std::string updater = platform::nativePath(updaterProgramFile());
    struct Case {
        const char* name;
        const char* latest;
        const char* forcedList;
        bool answerYes;
        std::vector<std::string> calls;
        bool started;
        const char* failedBefore = "";  // the setting "未能安装的版本"
    } cases[] = {
        {"forced", "22.8", "/22.6/22.7/", false, {"enable", "placement 2", "await 22.8"}, true},
        {"asked, No", "22.8", "/22.5/22.6/", false, {"enable", "placement 2", "ask 升级提示", "placement 0"}, false},
        {"asked, Yes", "22.8", "", true, {"enable", "placement 2", "ask 升级提示", "await 22.8"}, true},
        // A release that could not be installed before is not handed over again by itself,
        // forced or not; a newer one is.
        {"forced, 22.8 failed before", "22.8", "/22.6/22.7/", false, {"enable"}, false, "22.8"},
        {"asked, 22.8 failed before", "22.8", "", true, {"enable"}, false, "22.8"},
        {"forced, 22.6 failed before", "22.8", "/22.7/", false, {"enable", "placement 2", "await 22.8"}, true, "22.6"},
        {"listed without slashes", "22.8", "22.7", false, {"enable", "placement 2", "ask 升级提示", "placement 0"}, false},
        {"equal", "22.7", "/22.7/", false, {"enable"}, false},
        {"22.10 is below 22.7", "22.10", "/22.7/", false, {"enable"}, false},
        {"within the margin", "22.70000001", "/22.7/", false, {"enable"}, false},
        {"no version", "", "/22.7/", false, {"enable"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        starts().clear();
        platform::removeFile(updaterInstructionFile());
        globals().settingsIniPath = platform::getTempDirectory() + "offer-settings.ini";
        platform::removeFile(globals().settingsIniPath);
        rememberFailedUpdate(c.failedBefore);
        const std::string yelto = gbk("[Tavimere]\r\n最新版本号=") + c.latest +
                                  gbk("\r\n最新版下载地址=http://127.0.0.1:9/ver/release/tavimere\r\n强制升级的版本号=") +
                                  c.forcedList + "\r\n";
        test::SiteProcess own(rootWithUpdateInformation("offer", yelto).string());
        useSite(own.address());
        RecordingView view;
        if (c.answerYes) view.answerYes();
        runStartupTasks(&view);
        EXPECT_EQ(view.calls(), c.calls);
        if (c.calls.size() > 2 && c.calls[2] == "ask 升级提示") {
            EXPECT_EQ(view.question(), gbk("网上最新的版本号为:V22.8\r\n您正使用的版本号为:V22.7\r\n\r\n是否更新?"));
        }
        EXPECT_EQ(startedPrograms(), c.started ? std::vector<std::string>{updater} : std::vector<std::string>{});
        const platform::Text address = platform::readProfileText(updaterInstructionFile(), gbk("软件升级"), gbk("远程文件"), "");
        EXPECT_EQ(address, c.started ? "http://127.0.0.1:9/ver/release/tavimere" : "");
        if (c.started) {
            // The updater is told whom to answer, and no earlier verdict stands.
            EXPECT_EQ(platform::readProfileText(updaterInstructionFile(), gbk("软件升级"), gbk("进程号"), ""),
                      platform::decimalText(::getpid()));
            EXPECT_EQ(platform::readProfileText(updaterInstructionFile(), gbk("软件升级"), gbk("升级结果"), "-"), "");
            EXPECT_EQ(updaterVerdict(), std::nullopt);
        }
    }
}

}  // namespace
