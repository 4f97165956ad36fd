// The site's synthetic company-name registry: building it, what a key finds (exact trade name
// first, every trade name that contains the key, at most 100 lines), keys that would change a
// query if they reached the SQL, plans that never scan a table, and the query route.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "Registry.h"
#include "SiteProcess.h"
#include "TestHome.h"
#include "platform/Http.h"
#include "platform/text/Text.h"

using namespace tavimere;
using platform::gbk;
using platform::Text;
using site::Registry;
using site::RegistryMatch;

namespace {

constexpr std::size_t kSmallRegistry = 20000;

std::string registryFile(const char* name) { return test::prepareTestHome() + "tmp/" + name; }

// Direct reads of the file, for what a brute-force scan finds (UTF-8 in, UTF-8 out).
class Scan {
public:
    explicit Scan(const std::string& file) { sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr); }
    ~Scan() { sqlite3_close(db_); }
    std::vector<std::string> column(const std::string& sql, const std::string& parameter = {}) {
        std::vector<std::string> out;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) return out;
        if (!parameter.empty()) sqlite3_bind_text(s, 1, parameter.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(s) == SQLITE_ROW) out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        return out;
    }
    // Full names of the companies whose trade name contains the key.
    std::set<std::string> containing(const std::string& key) {
        auto names = column("SELECT c.full_name FROM company c JOIN trade t ON t.id = c.trade_id WHERE instr(t.name, ?1) > 0",
                            key);
        return {names.begin(), names.end()};
    }

private:
    sqlite3* db_ = nullptr;
};

std::string utf8(const RegistryMatch& m) { return platform::toUtf8(m.fullName); }

class RegistryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        file = registryFile("registry-small.sqlite");
        std::filesystem::remove(file);
        site::RegistrySources sources;
        std::string problem;
        ASSERT_TRUE(site::readRegistrySources(test::SiteProcess::defaultRoot(), sources, problem)) << problem;
        ASSERT_TRUE(site::buildRegistry(file, sources, kSmallRegistry, problem)) << problem;
        registry = Registry::open(file, problem);
        ASSERT_TRUE(registry) << problem;
    }
    static void TearDownTestSuite() { registry.reset(); }
    static inline std::string file;
    static inline std::unique_ptr<Registry> registry;
};

}  // namespace

TEST_F(RegistryTest, HoldsTheNamesAskedForAndSaysItIsSynthetic) {
    EXPECT_EQ(registry->companyCount(), kSmallRegistry);
    Scan scan(file);
    EXPECT_EQ(scan.column("SELECT count(*) FROM company")[0], std::to_string(kSmallRegistry));
    EXPECT_EQ(scan.column("SELECT count(DISTINCT full_name) FROM company")[0], std::to_string(kSmallRegistry));
    const auto note = scan.column("SELECT value FROM meta WHERE key = 'note'");
    ASSERT_EQ(note.size(), 1u);
    EXPECT_NE(note[0].find("SYNTHETIC"), std::string::npos);
    // Every name is region + trade name + industry + form: no blanks, no ASCII.
    for (const std::string& name : scan.column("SELECT full_name FROM company WHERE id % 97 = 0")) {
        EXPECT_TRUE(std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            << name;
        EXPECT_NE(name.find("公司"), std::string::npos);
    }
}

TEST_F(RegistryTest, TheSameSourcesGiveTheSameRegistry) {
    const std::string again = registryFile("registry-again.sqlite");
    site::RegistrySources sources;
    std::string problem;
    ASSERT_TRUE(site::readRegistrySources(test::SiteProcess::defaultRoot(), sources, problem));
    ASSERT_TRUE(site::buildRegistry(again, sources, kSmallRegistry, problem)) << problem;
    Scan a(file), b(again);
    const std::string all = "SELECT id || ' ' || full_name || ' ' || region FROM company ORDER BY id";
    EXPECT_EQ(a.column(all), b.column(all));
    std::filesystem::remove(again);
}

TEST_F(RegistryTest, ExactTradeNameComesFirstThenEveryTradeNameContainingTheKey) {
    Scan scan(file);
    // Trade names of one, two and three characters' keys: the trade itself and pieces of it.
    const auto threes = scan.column("SELECT name FROM trade WHERE length(name) = 3 ORDER BY id LIMIT 5");
    const auto twos = scan.column("SELECT name FROM trade WHERE length(name) = 2 ORDER BY id LIMIT 5");
    ASSERT_FALSE(threes.empty());
    ASSERT_FALSE(twos.empty());
    std::vector<std::string> keys(threes.begin(), threes.end());
    keys.insert(keys.end(), twos.begin(), twos.end());
    for (const std::string& t : threes) keys.push_back(t.substr(0, 3));  // one character
    for (const std::string& key : keys) {
        const std::vector<RegistryMatch> found = registry->find(gbk(key));
        const std::set<std::string> expected = scan.containing(key);
        ASSERT_FALSE(expected.empty()) << key;
        EXPECT_EQ(found.size(), std::min<std::size_t>(expected.size(), 100)) << key;
        std::set<std::string> distinct;
        for (const RegistryMatch& m : found) {
            EXPECT_TRUE(expected.count(utf8(m))) << key << " found " << utf8(m);
            EXPECT_FALSE(m.region.empty());
            distinct.insert(utf8(m));
        }
        EXPECT_EQ(distinct.size(), found.size()) << key;
        // The companies of the trade name equal to the key, in their order, before the rest.
        const auto exact = scan.column(
            "SELECT c.full_name FROM company c JOIN trade t ON t.id = c.trade_id WHERE t.name = ?1 ORDER BY c.id", key);
        for (std::size_t i = 0; i < exact.size() && i < found.size(); ++i) EXPECT_EQ(utf8(found[i]), exact[i]) << key;
    }
}

TEST_F(RegistryTest, AtMostOneHundredLines) {
    // A one-character key that many trade names share.
    Scan scan(file);
    const auto common = scan.column(
        "SELECT gram FROM trade_gram g JOIN company c ON c.trade_id = g.trade_id WHERE length(gram) = 1 "
        "GROUP BY gram ORDER BY count(*) DESC LIMIT 1");
    ASSERT_EQ(common.size(), 1u);
    ASSERT_GT(scan.containing(common[0]).size(), 100u);
    EXPECT_EQ(registry->find(gbk(common[0])).size(), 100u);
    EXPECT_EQ(registry->find(gbk(common[0]), 7).size(), 7u);
}

TEST_F(RegistryTest, KeysThatWouldChangeAQueryFindOnlyWhatTheyHold) {
    Scan scan(file);
    const std::string two = scan.column("SELECT name FROM trade WHERE length(name) = 2 ORDER BY id LIMIT 1")[0];
    const std::string three = scan.column("SELECT name FROM trade WHERE length(name) = 3 ORDER BY id LIMIT 1")[0];
    const std::string keys[] = {
        "%", "_", "'", ";--", "\"", "*", "%%", "' OR '1'='1", "'; DROP TABLE company; --", "\" OR \"",
        two + "%", "%" + two, two + "_", two + "'", two + "*", three + "\"", "\"" + three + "\"",
        three + "\" OR \"" + two, "NEAR(" + three + ")", three + " AND " + two, "^" + three, three + "*",
        std::string(1, '\0') + two};
    for (const std::string& key : keys) {
        EXPECT_TRUE(registry->find(gbk(key)).empty()) << key;
    }
    // The registry is unchanged and still answers.
    EXPECT_EQ(registry->companyCount(), kSmallRegistry);
    EXPECT_FALSE(registry->find(gbk(three)).empty());
}

TEST_F(RegistryTest, EmptyInvalidAndHugeKeysFindNothing) {
    EXPECT_TRUE(registry->find("").empty());
    EXPECT_TRUE(registry->find("\x81").empty());
    EXPECT_TRUE(registry->find("\xFF\xFF\xFF").empty());
    Text huge;
    for (int i = 0; i < 10000; ++i) huge += gbk("华");
    EXPECT_TRUE(registry->find(huge).empty());
}

TEST_F(RegistryTest, NoQueryScansATable) {
    for (const char* key : {"华", "宏达", "宏达兴", "宏达兴业", "%"}) {
        const auto plans = registry->queryPlans(gbk(key));
        ASSERT_FALSE(plans.empty()) << key;
        for (const std::string& line : plans) {
            const bool indexed = line.rfind("SEARCH", 0) == 0 || line.find("VIRTUAL TABLE") != std::string::npos ||
                                 line.find("USING") != std::string::npos;
            EXPECT_TRUE(indexed) << key << ": " << line;
            EXPECT_EQ(line.find("TEMP B-TREE"), std::string::npos) << key << ": " << line;
        }
    }
}

TEST_F(RegistryTest, ReplyLinesAreSeparatedByBreaks) {
    EXPECT_EQ(site::registryReply({}), "");
    EXPECT_EQ(site::registryReply({{gbk("苏州岚禾软件有限公司"), gbk("江苏省苏州市")}}),
              gbk("苏州岚禾软件有限公司（江苏省苏州市）"));
    EXPECT_EQ(site::registryReply({{gbk("甲"), gbk("乙")}, {gbk("丙"), gbk("丁")}}), gbk("甲（乙）<br>丙（丁）"));
}

TEST_F(RegistryTest, MissingOrForeignFilesAreNoRegistry) {
    std::string problem;
    EXPECT_FALSE(Registry::open(registryFile("no-such.sqlite"), problem));
    const std::string foreign = registryFile("foreign.sqlite");
    test::writeFileBytes(foreign, "not a database at all");
    EXPECT_FALSE(Registry::open(foreign, problem));
    EXPECT_FALSE(problem.empty());
}

// --- the route, through the stand-in site -----------------------------------------------------

namespace {

std::string percentEncoded(const Text& bytes) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        out += '%';
        out += hex[c >> 4];
        out += hex[c & 15];
    }
    return out;
}

}  // namespace

TEST_F(RegistryTest, TheSiteAnswersTheQueryRouteFromTheRegistry) {
    test::SiteProcess site(test::SiteProcess::defaultRoot(), {"--registry", file});
    Scan scan(file);
    const std::string two = scan.column("SELECT name FROM trade WHERE length(name) = 2 ORDER BY id LIMIT 1")[0];
    const std::string url = site.address() + "P20111229/companyname_gs/list.asp?key=";
    const std::string reply = platform::httpGetBytes(url + percentEncoded(gbk(two)));
    const auto lines = platform::splitText(reply, "<br>");
    EXPECT_EQ(lines.size(), std::min<std::size_t>(scan.containing(two).size(), 100));
    for (const Text& line : lines) EXPECT_NE(line.find(gbk(two)), std::string::npos) << platform::toUtf8(line);
    // No hit, and the metacharacters, answer the empty reply.
    EXPECT_EQ(platform::httpGetBytes(url + percentEncoded(gbk("龘龘"))), "");
    for (const char* key : {"%", "_", "'", ";--"}) EXPECT_EQ(platform::httpGetBytes(url + percentEncoded(key)), "") << key;
    EXPECT_EQ(platform::httpGetBytes(url), "");
    const std::string raw = test::sendRawRequest(site.port(), "GET /P20111229/companyname_gs/list.asp?key=" +
                                                                  percentEncoded(gbk(two)) +
                                                                  " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(test::responseStatus(raw), 200);
    EXPECT_NE(raw.find("charset=gbk"), std::string::npos);
}

TEST(RegistryRoute, WithoutARegistryTheReplyIsEmpty) {
    test::SiteProcess site;
    EXPECT_EQ(platform::httpGetBytes(site.address() + "P20111229/companyname_gs/list.asp?key=%BA%EA"), "");
}

TEST(RegistryRoute, TheSiteBuildsARegistryOnRequest) {
    const std::string file = registryFile("registry-built-by-site.sqlite");
    std::filesystem::remove(file);
    ASSERT_TRUE(test::SiteProcess::buildRegistry(file, 1000));
    std::string problem;
    auto registry = Registry::open(file, problem);
    ASSERT_TRUE(registry) << problem;
    EXPECT_EQ(registry->companyCount(), 1000u);
    // No temporary file is left beside it.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(file).parent_path()))
        EXPECT_EQ(entry.path().filename().string().find(".building-"), std::string::npos) << entry.path();
}
