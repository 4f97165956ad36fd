// ctest-label: threads
// The duplicate company-name query on its worker: stripping the query text, the key's
// encoding, the address, the reply's line breaks, and the whole query against a recording
// view, the stand-in site with a small registry, a site that is down and one that never
// answers.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "SiteProcess.h"
#include "TestHome.h"
#include "frame/Globals.h"
#include "frame/Threads.h"
#include "tools/DuplicateQuery.h"

using namespace tavimere;
using namespace tavimere::tools;
using platform::gbk;
using platform::Text;

namespace {

// Every call the query makes, in order, as "name:argument" lines.
class RecordingView : public DuplicateQueryView {
public:
    // The view stands in for the window. The worker writes the calls while the test thread may
    // read them, so the list is guarded by a mutex.
    explicit RecordingView(Text query) : query_(std::move(query)) {}
    void setCaption(const Text& caption) override { record("caption:" + caption); }
    Text queryText() override {
        record("read");
        return query_;
    }
    // Only recorded: query_ keeps its first value, so the stripped text shows up in the calls and
    // not in a later read.
    void setQueryText(const Text& text) override { record("query:" + text); }
    void enableQueryButton() override { record("enable"); }
    void showResult(const Text& text) override { record("result:" + text); }
    // Not recorded, because the query may ask any number of times and the expected call lists
    // would then depend on timing.
    bool windowClosed() override { return closed; }

    std::vector<Text> calls() {
        // Returns a copy made under the lock, so the caller can walk through it while the worker
        // goes on recording.
        std::lock_guard lock(mutex_);
        return calls_;
    }
    // Gives the first result without its "result:" label of 7 bytes. "(none)" tells a query that
    // showed nothing from one that showed an empty text.
    Text result() {
        for (const Text& c : calls())
            if (c.rfind("result:", 0) == 0) return c.substr(7);
        return "(none)";
    }
    std::atomic<bool> closed{false};

private:
    void record(const Text& line) {
        std::lock_guard lock(mutex_);
        calls_.push_back(line);
    }
    Text query_;
    std::mutex mutex_;
    std::vector<Text> calls_;
};

const Text kBusy = gbk("caption:查询中,请稍等...");
const Text kIdle = gbk("caption:公司重名查询");

// Runs the query on a worker of its own, as the window does, and waits for its end.
void runOnWorker(RecordingView& view, const DuplicateQueryFetch& fetch = defaultDuplicateQueryFetch()) {
    std::int32_t handle = 0;
    std::atomic<bool> done{false};
    // The lambda holds view, fetch and done by reference. That is valid only because this function
    // does not return before done is set.
    frame::startThread([&](std::int32_t) {
        queryDuplicateCompanyNames(view, fetch);
        done = true;
    }, 0, true, handle);
    while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Called only once the query has returned, so it does not cut a running query short.
    frame::stopThread(handle);
}

class DuplicateQueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame::initializeGlobals();
        // This path becomes the first folder of the query address, which the address checks below
        // spell out.
        frame::globals().sitePath = gbk("P20111229");
    }
    // The address lives in the process environment and would otherwise carry over into the next
    // test.
    void TearDown() override { ::unsetenv("TAVIMERE_SITE"); }
    static void useSite(const std::string& address) { ::setenv("TAVIMERE_SITE", address.c_str(), 1); }
};

}  // namespace

// Ten digits, 26 letters and 21 marks make the 57. The list holds only small letters, yet capitals
// are stripped too, so matching has to ignore case.
TEST_F(DuplicateQueryTest, StripCharactersAreTheFiftySevenOfTheList) {
    const Text& strip = duplicateQueryStripCharacters();
    EXPECT_EQ(strip.size(), 57u);
    EXPECT_EQ(strip, "0123456789abcdefghijklmnopqrstuvwxyz?!.()[]{};:,<>|\\/-+='");
    EXPECT_EQ(strip.find(' '), Text::npos);
}

// In "朔棠 Ltd.2" the letters, the point and the digit go and the blank stays, which is why the
// encoded key later ends in %20. "%" and "_" are not in the list and reach the site.
TEST_F(DuplicateQueryTest, StrippingRemovesDigitsLettersAndMarksButNotBlanks) {
    struct Case {
        Text input, stripped;
    };
    const Case cases[] = {
        {gbk("朔棠 Ltd.2"), gbk("朔棠 ")},
        {gbk("ABC朔棠xyz"), gbk("朔棠")},
        {"1234567890", ""},
        {"?!.()[]{};:,<>|\\/-+='", ""},
        {";--", ""},
        {"'", ""},
        {"%", "%"},
        {"_", "_"},
        {gbk("朔 棠"), gbk("朔 棠")},
        // The trail byte 0x61 ("a") of 乤 is no letter of its own.
        {gbk("乤"), gbk("乤")},
        {gbk("乤a"), gbk("乤")},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(stripDuplicateQueryText(c.input), c.stripped) << platform::toUtf8(c.input);
}

// Bytes of hanzi pass unchanged, whereas reserved ASCII, blanks and control bytes become "%" with
// two capital hex digits; "_-.~" stay as they are.
TEST_F(DuplicateQueryTest, TheKeyEncodesReservedAsciiAndKeepsChineseBytes) {
    EXPECT_EQ(encodeDuplicateQueryKey(gbk("朔棠 ")), "\xCB\xB7\xCC\xC4%20");
    EXPECT_EQ(encodeDuplicateQueryKey("%"), "%25");
    EXPECT_EQ(encodeDuplicateQueryKey("_-.~"), "_-.~");
    EXPECT_EQ(encodeDuplicateQueryKey("#&=?+\"<>"), "%23%26%3D%3F%2B%22%3C%3E");
    EXPECT_EQ(encodeDuplicateQueryKey(std::string("\x01\x7F\t", 3)), "%01%7F%09");
    // The address is only put together here and nothing is contacted, so the port does not matter.
    useSite("http://127.0.0.1:1/");
    EXPECT_EQ(duplicateQueryAddress(gbk("朔棠 ")), "http://127.0.0.1:1/P20111229/companyname_gs/list.asp?key=\xCB\xB7\xCC\xC4%20");
}

TEST_F(DuplicateQueryTest, BreaksBecomeLineEnds) {
    EXPECT_EQ(duplicateQueryReplyText(gbk("甲<br>乙<br>")), gbk("甲\r\n乙\r\n"));
    // Only the small-letter tag is replaced; other spellings stay in the text.
    EXPECT_EQ(duplicateQueryReplyText("a<BR>b"), "a<BR>b");
    EXPECT_EQ(duplicateQueryReplyText(""), "");
}

TEST_F(DuplicateQueryTest, AReplyIsShownInItsStepsOrder) {
    useSite("http://127.0.0.1:1/");
    RecordingView view(gbk("朔棠 Ltd.2"));
    std::string asked;
    // The replaced fetch notes the address and returns at once, so the order of steps is tested
    // without a network.
    runOnWorker(view, [&](const std::string& address, const std::function<bool()>&) {
        asked = address;
        return gbk("甲公司<br>乙公司");
    });
    EXPECT_EQ(asked, "http://127.0.0.1:1/P20111229/companyname_gs/list.asp?key=\xCB\xB7\xCC\xC4%20");
    // The stripped text goes back into the box before the result appears, and the button is
    // enabled before the caption returns to idle.
    const std::vector<Text> expected = {kBusy, "read", "query:" + gbk("朔棠 "), "result:" + gbk("甲公司\r\n乙公司"),
                                        "enable", kIdle};
    EXPECT_EQ(view.calls(), expected);
}

TEST_F(DuplicateQueryTest, AnEmptyOrFailedReplyShowsNoDuplicate) {
    RecordingView view(gbk("朔棠"));
    // An empty string is what both a failed fetch and a reply without hits look like, so the two
    // show the same message.
    runOnWorker(view, [](const std::string&, const std::function<bool()>&) { return std::string(); });
    EXPECT_EQ(view.result(), gbk("未查到重名"));
    EXPECT_EQ(view.calls().back(), kIdle);
}

TEST_F(DuplicateQueryTest, ATextThatStrippingEmptiesSendsNothing) {
    for (const char* text : {"2026", "abc", ";--", ""}) {
        RecordingView view(text);
        bool fetched = false;
        runOnWorker(view, [&](const std::string&, const std::function<bool()>&) {
            fetched = true;
            return std::string("x");
        });
        EXPECT_FALSE(fetched) << text;
        // There is no "result:" entry: without a key the query shows nothing, but it still enables
        // the button and restores the caption.
        const std::vector<Text> expected = {kBusy, "read", "query:", "enable", kIdle};
        EXPECT_EQ(view.calls(), expected) << text;
    }
}

TEST_F(DuplicateQueryTest, AKeyLongerThanAnyNameSendsNothing) {
    Text huge;
    // 10000 characters of two bytes are 20000 bytes, far above the limit of 4000.
    for (int i = 0; i < 10000; ++i) huge += gbk("华");
    RecordingView view(huge);
    bool fetched = false;
    runOnWorker(view, [&](const std::string&, const std::function<bool()>&) {
        fetched = true;
        return std::string("x");
    });
    EXPECT_FALSE(fetched);
    // Unlike an emptied text, a key that is too long does show the message that no duplicate was
    // found.
    const std::vector<Text> expected = {kBusy, "read", "query:" + huge, "result:" + gbk("未查到重名"), "enable", kIdle};
    EXPECT_EQ(view.calls(), expected);
    // The longest key that is still sent: 2,000 characters (4,000 bytes).
    RecordingView longest(huge.substr(0, kMaxDuplicateQueryKeyBytes));
    // fetched is still false from the first run, so it can become true only through this one. The
    // cut at 4000 bytes falls between two characters.
    runOnWorker(longest, [&](const std::string&, const std::function<bool()>&) {
        fetched = true;
        return std::string();
    });
    EXPECT_TRUE(fetched);
}

TEST_F(DuplicateQueryTest, AgainstTheSiteWithASmallRegistry) {
    const std::string file = test::prepareTestHome() + "tmp/duplicate-query-registry.sqlite";
    std::filesystem::remove(file);
    ASSERT_TRUE(test::SiteProcess::buildRegistry(file, 5000));
    // The site is started on the finished registry, and its address is set before a worker asks
    // for it.
    test::SiteProcess site(test::SiteProcess::defaultRoot(), {"--registry", file});
    useSite(site.address());

    // A two-character name of the site's own pool: the registry draws it again and again.
    const Text name = test::readFileBytes(test::SiteProcess::defaultRoot() + "/P20111229/startdata/twochar.txt").substr(0, 4);
    RecordingView hit(name);
    runOnWorker(hit);
    const Text found = hit.result();
    // Fatal, because the checks on each line below mean something only for a real list of hits.
    ASSERT_NE(found, gbk("未查到重名"));
    for (const Text& line : platform::splitText(found, "\r\n")) EXPECT_NE(line.find(name), Text::npos);
    // The reply is limited: at most 100 names are shown, however often the registry holds this
    // one.
    EXPECT_LE(platform::splitText(found, "\r\n").size(), 100u);

    RecordingView miss(gbk("龘龘龘"));
    runOnWorker(miss);
    EXPECT_EQ(miss.result(), gbk("未查到重名"));

    // The key of "朔棠 Ltd.2" reaches the site as the two characters and one encoded blank.
    RecordingView encoded(gbk("朔棠 Ltd.2"));
    runOnWorker(encoded);
    EXPECT_EQ(encoded.result(), gbk("未查到重名"));
    // The hanzi leave the key encoder as raw bytes but stand percent-encoded in the site's log.
    // The 200 shows that the request was answered, so the missing hit is not a failed fetch.
    EXPECT_NE(site.log().find("/P20111229/companyname_gs/list.asp?key=%CB%B7%CC%C4%20 200"), std::string::npos)
        << site.log();

    // Metacharacters that survive stripping find nothing and break nothing.
    RecordingView percent(gbk("宏%"));
    // Taken as a wildcard of an SQL LIKE, "宏%" would find names containing 宏; taken literally it
    // finds none.
    runOnWorker(percent);
    EXPECT_EQ(percent.result(), gbk("未查到重名"));
    // The longest key that is sent reaches the registry and finds nothing.
    Text longest;
    for (int i = 0; i < 2000; ++i) longest += gbk("华");
    RecordingView longKey(longest);
    runOnWorker(longKey);
    EXPECT_EQ(longKey.result(), gbk("未查到重名"));
    RecordingView again(name);
    runOnWorker(again);
    // Asking for the first name once more shows that the unusual keys in between left the site and
    // its registry working.
    EXPECT_EQ(again.result(), found);
}

TEST_F(DuplicateQueryTest, ASiteThatIsDownShowsNoDuplicate) {
    // Nothing listens on an unused port, so the connection fails and the user sees the same text
    // as for a search without hits.
    useSite("http://127.0.0.1:" + std::to_string(test::unusedLoopbackPort()) + "/");
    RecordingView view(gbk("朔棠"));
    runOnWorker(view);
    EXPECT_EQ(view.result(), gbk("未查到重名"));
}

TEST_F(DuplicateQueryTest, AClosedWindowGivesUpASilentSite) {
    test::LoopbackServer silent("");  // accepts and never answers
    useSite(silent.address());
    RecordingView view(gbk("朔棠"));
    // runOnWorker is not used here, because it waits without a limit and gives no chance to close
    // the window midway.
    std::atomic<bool> done{false};
    std::int32_t handle = 0;
    frame::startThread([&](std::int32_t) {
        queryDuplicateCompanyNames(view);
        done = true;
    }, 0, true, handle);
    // Waiting for the connection makes sure the window closes while the query is waiting for its
    // reply, and not before it has asked.
    ASSERT_TRUE(silent.waitForConnections(1));
    const auto closedAt = std::chrono::steady_clock::now();
    view.closed = true;
    // The 20 seconds only keep the test from hanging; the time really demanded is the 5 seconds
    // checked below.
    while (!done && std::chrono::steady_clock::now() - closedAt < std::chrono::seconds(20))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(done.load());
    EXPECT_LT(std::chrono::steady_clock::now() - closedAt, std::chrono::seconds(5));
    frame::stopThread(handle);
}
