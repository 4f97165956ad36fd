#include "Registry.h"

#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "SiteFiles.h"
#include "frame/RegionLists.h"
#include "platform/text/Text.h"

namespace fs = std::filesystem;

namespace tavimere::site {

using platform::gbk;
using platform::toUtf8;

namespace {

// --- what the names are made of -----------------------------------------------------------------

// Industries and organisation forms of the synthetic names (UTF-8).
constexpr const char* kIndustries[] = {
    "软件", "科技", "信息技术", "网络科技", "电子", "贸易", "商贸", "实业", "建筑工程", "装饰工程",
    "餐饮管理", "文化传媒", "广告", "物流", "服装", "食品", "医药", "机械设备", "化工", "环保科技",
    "教育咨询", "投资管理", "房地产开发", "物业管理", "汽车销售", "农业科技", "生物科技", "新材料",
    "电气", "家具", "印刷", "旅游", "酒店管理", "人力资源", "企业管理咨询", "建材", "五金", "包装",
    "纺织", "光电", "通信", "电子商务", "设计", "安装工程", "园林绿化", "健康管理", "体育发展",
    "能源", "工艺品", "珠宝"};
// The plain limited company most often, the others now and then.
constexpr const char* kForms[] = {"有限公司", "有限公司", "有限公司", "有限公司", "有限公司",
                                  "有限公司", "有限责任公司", "股份有限公司", "集团有限公司", "有限公司"};

// A fixed-seed generator (splitmix64): the same sources always give the same registry.
class Draw {
public:
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(next() % n); }

private:
    std::uint64_t state_ = 20111229;
};

struct Place {
    std::string prefix;  // UTF-8, e.g. 苏州
    std::string region;  // UTF-8, e.g. 江苏省苏州市
};

// Every city of the region picker under its province; a province without cities (the four
// municipalities, the two special regions) is a place of its own.
std::vector<Place> registryPlaces() {
    std::vector<Place> places;
    const platform::Text& cities = frame::cityListText();
    for (const platform::Text& province : frame::insertedNames(frame::provinceListText())) {
        if (province.empty()) continue;
        std::vector<platform::Text> rows = frame::cityRowsFor(cities, province);
        if (rows.empty()) rows.push_back(province);
        for (const platform::Text& city : rows) {
            if (city.empty()) continue;
            // Some names of the list carry blanks (ideographic ones too); a company name has none.
            auto noBlanks = [](const platform::Text& t) {
                return platform::removeAll(platform::removeAll(t, gbk("　")), " ");
            };
            Place p;
            p.prefix = toUtf8(noBlanks(frame::regionPrefixOf(city)));
            p.region = toUtf8(noBlanks(city == province ? province : province + city));
            if (!p.prefix.empty()) places.push_back(std::move(p));
        }
    }
    return places;
}

// The pool cut into units of `width` bytes, as UTF-8; units that are not two-byte
// characters throughout are left out.
std::vector<std::string> poolUnits(const std::string& pool, std::size_t width) {
    std::vector<std::string> units;
    for (std::size_t i = 0; i + width <= pool.size(); i += width) {
        const std::string unit = pool.substr(i, width);
        bool chinese = true;
        for (std::size_t k = 0; k < width; k += 2)
            chinese = chinese && static_cast<unsigned char>(unit[k]) >= 0x81 && static_cast<unsigned char>(unit[k + 1]) >= 0x40;
        if (chinese) units.push_back(toUtf8(unit));
    }
    return units;
}

// The UTF-8 characters of a text.
std::vector<std::string> utf8Characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        if (i + n > text.size()) n = text.size() - i;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// --- SQLite helpers -----------------------------------------------------------------------------

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK; }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return ok_; }
    sqlite3_stmt* get() const { return stmt_; }
    void bind(int index, const std::string& text) {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void bind(int index, sqlite3_int64 value) { sqlite3_bind_int64(stmt_, index, value); }
    int step() { return sqlite3_step(stmt_); }
    void reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    std::string text(int column) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }
    sqlite3_int64 integer(int column) const { return sqlite3_column_int64(stmt_, column); }

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};

bool execute(sqlite3* db, const char* sql, std::string& problem) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    problem = message ? message : "SQLite error";
    sqlite3_free(message);
    return false;
}

constexpr const char* kSchema =
    "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE trade(id INTEGER PRIMARY KEY, name TEXT NOT NULL);"
    "CREATE TABLE company(id INTEGER PRIMARY KEY, trade_id INTEGER NOT NULL, full_name TEXT NOT NULL,"
    " region TEXT NOT NULL);"
    "CREATE TABLE trade_gram(gram TEXT NOT NULL, trade_id INTEGER NOT NULL,"
    " PRIMARY KEY(gram, trade_id)) WITHOUT ROWID;"
    "CREATE VIRTUAL TABLE trade_fts USING fts5(name, content='trade', content_rowid='id',"
    " tokenize='trigram');";

constexpr const char* kIndexes =
    "CREATE UNIQUE INDEX trade_name ON trade(name);"
    "CREATE INDEX company_trade ON company(trade_id, id);"
    "INSERT INTO trade_fts(trade_fts) VALUES('rebuild');";

constexpr const char* kSyntheticNote =
    "SYNTHETIC: every company name in this registry was generated by tavimere-site "
    "--build-registry from the region picker's places, the site's character and word pools and "
    "fixed lists of industries and organisation forms; none is a record of a real company.";

constexpr const char* kFindExact = "SELECT id FROM trade WHERE name = ?1";
constexpr const char* kCompaniesOfTrade =
    "SELECT full_name, region FROM company WHERE trade_id = ?1 ORDER BY id LIMIT ?2";
constexpr const char* kCompaniesByGram =
    "SELECT c.full_name, c.region FROM trade_gram AS g JOIN company AS c ON c.trade_id = g.trade_id"
    " WHERE g.gram = ?1 AND g.trade_id <> ?2 ORDER BY g.trade_id, c.id LIMIT ?3";
constexpr const char* kCompaniesByTrigram =
    "SELECT c.full_name, c.region FROM trade_fts AS f JOIN company AS c ON c.trade_id = f.rowid"
    " WHERE trade_fts MATCH ?1 AND f.rowid <> ?2 LIMIT ?3";

// The key as one FTS5 phrase: in double quotes, a double quote inside written twice. The
// trigram tokenizer then matches the phrase as a substring of the trade name.
std::string trigramPhrase(const std::string& key) {
    std::string phrase = "\"";
    for (char c : key) {
        phrase += c;
        if (c == '"') phrase += '"';
    }
    return phrase + "\"";
}

}  // namespace

// --- building -----------------------------------------------------------------------------------

bool readRegistrySources(const fs::path& root, RegistrySources& sources, std::string& problem) {
    const fs::path folder = root / "P20111229" / "startdata";
    const FileHandle rootFolder = openRootFolder(root);
    struct Slot {
        const char* file;
        std::string* text;
    };
    for (const Slot& s : {Slot{"chars.txt", &sources.characterPool}, Slot{"words.txt", &sources.wordPool},
                          Slot{"twochar.txt", &sources.twoCharPool}}) {
        auto opened = openUnderRoot(rootFolder.get(), std::string("P20111229/startdata/") + s.file);
        auto bytes = opened ? readOpened(*opened) : std::nullopt;
        if (!bytes || bytes->size() < 2) {
            problem = "cannot read " + (folder / s.file).string();
            return false;
        }
        *s.text = std::move(*bytes);
    }
    return true;
}

bool buildRegistry(const fs::path& file, const RegistrySources& sources, std::size_t count, std::string& problem) {
    const std::vector<std::string> chars = poolUnits(sources.characterPool, 2);
    const std::vector<std::string> words = poolUnits(sources.wordPool, 4);
    const std::vector<std::string> names = poolUnits(sources.twoCharPool, 4);
    const std::vector<Place> places = registryPlaces();
    if (chars.size() < 2 || words.empty() || names.empty() || places.empty()) {
        problem = "the pools or the places hold too little to draw names from";
        return false;
    }

    const fs::path temporary = file.string() + ".building-" + std::to_string(::getpid());
    std::error_code ec;
    fs::remove(temporary, ec);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(temporary.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        problem = "cannot create " + temporary.string();
        sqlite3_close(db);
        return false;
    }
    auto fail = [&](const std::string& why) {
        problem = why;
        sqlite3_close(db);
        fs::remove(temporary, ec);
        return false;
    };
    if (!execute(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA temp_store=MEMORY;", problem) ||
        !execute(db, kSchema, problem) || !execute(db, "BEGIN", problem))
        return fail(problem);

    {
        Statement insertTrade(db, "INSERT INTO trade(id, name) VALUES(?1, ?2)");
        Statement insertCompany(db, "INSERT INTO company(id, trade_id, full_name, region) VALUES(?1, ?2, ?3, ?4)");
        Statement insertGram(db, "INSERT OR IGNORE INTO trade_gram(gram, trade_id) VALUES(?1, ?2)");
        if (!insertTrade.ok() || !insertCompany.ok() || !insertGram.ok()) return fail(sqlite3_errmsg(db));

        Draw draw;
        std::unordered_map<std::string, sqlite3_int64> tradeIds;
        std::unordered_set<std::string> fullNames;
        fullNames.reserve(count + count / 4);
        const std::size_t industries = std::size(kIndustries), forms = std::size(kForms);
        std::size_t made = 0;
        const std::size_t attempts = count * 20 + 1000;
        for (std::size_t attempt = 0; made < count && attempt < attempts; ++attempt) {
            // The trade name: a two-character name of the pool, a word, or two or three
            // pieces of the pools put together.
            const std::size_t shape = draw.below(100);
            std::string trade;
            auto ch = [&] { return chars[draw.below(chars.size())]; };
            auto word = [&] { return words[draw.below(words.size())]; };
            if (shape < 30) {
                trade = names[draw.below(names.size())];
            } else if (shape < 48) {
                trade = word();
            } else if (shape < 62) {
                const std::string a = ch(), b = ch();
                if (a == b) continue;
                trade = a + b;
            } else if (shape < 80) {
                trade = word() + ch();
            } else if (shape < 94) {
                trade = ch() + word();
            } else {
                trade = word() + word();
            }
            const Place& place = places[draw.below(places.size())];
            std::string fullName = place.prefix + trade + kIndustries[draw.below(industries)] + kForms[draw.below(forms)];
            if (!fullNames.insert(fullName).second) continue;

            auto [it, fresh] = tradeIds.try_emplace(trade, static_cast<sqlite3_int64>(tradeIds.size() + 1));
            if (fresh) {
                insertTrade.bind(1, it->second);
                insertTrade.bind(2, trade);
                if (insertTrade.step() != SQLITE_DONE) return fail(sqlite3_errmsg(db));
                insertTrade.reset();
                const std::vector<std::string> pieces = utf8Characters(trade);
                for (std::size_t i = 0; i < pieces.size(); ++i) {
                    for (std::size_t len = 1; len <= 2 && i + len <= pieces.size(); ++len) {
                        std::string gram = pieces[i];
                        if (len == 2) gram += pieces[i + 1];
                        insertGram.bind(1, gram);
                        insertGram.bind(2, it->second);
                        if (insertGram.step() != SQLITE_DONE) return fail(sqlite3_errmsg(db));
                        insertGram.reset();
                    }
                }
            }
            ++made;
            insertCompany.bind(1, static_cast<sqlite3_int64>(made));
            insertCompany.bind(2, it->second);
            insertCompany.bind(3, fullName);
            insertCompany.bind(4, place.region);
            if (insertCompany.step() != SQLITE_DONE) return fail(sqlite3_errmsg(db));
            insertCompany.reset();
        }
        if (made < count) return fail("the sources give only " + std::to_string(made) + " distinct names");

        Statement insertMeta(db, "INSERT INTO meta(key, value) VALUES(?1, ?2)");
        const std::pair<const char*, std::string> meta[] = {
            {"format", "tavimere-registry 1"}, {"note", kSyntheticNote}, {"companies", std::to_string(made)},
            {"trades", std::to_string(tradeIds.size())}};
        for (const auto& [key, value] : meta) {
            insertMeta.bind(1, std::string(key));
            insertMeta.bind(2, value);
            if (insertMeta.step() != SQLITE_DONE) return fail(sqlite3_errmsg(db));
            insertMeta.reset();
        }
    }
    if (!execute(db, kIndexes, problem) || !execute(db, "COMMIT", problem) || !execute(db, "ANALYZE", problem))
        return fail(problem);
    if (sqlite3_close(db) != SQLITE_OK) return fail("cannot close " + temporary.string());
    db = nullptr;
    fs::rename(temporary, file, ec);
    if (ec) {
        problem = "cannot rename " + temporary.string() + ": " + ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

// --- querying -----------------------------------------------------------------------------------

struct Registry::Connection {
    sqlite3* db = nullptr;
    std::unique_ptr<Statement> exact, ofTrade, byGram, byTrigram;
    ~Connection() {
        exact.reset();
        ofTrade.reset();
        byGram.reset();
        byTrigram.reset();
        sqlite3_close(db);
    }
};

Registry::Registry(fs::path file) : file_(std::move(file)) {}
Registry::~Registry() = default;

std::unique_ptr<Registry> Registry::open(const fs::path& file, std::string& problem) {
    std::unique_ptr<Registry> registry(new Registry(file));
    auto connection = registry->acquire(problem);
    if (!connection) return nullptr;
    registry->release(std::move(connection));
    return registry;
}

std::unique_ptr<Registry::Connection> Registry::acquire(std::string& problem) {
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            auto c = std::move(idle_.back());
            idle_.pop_back();
            return c;
        }
    }
    auto c = std::make_unique<Connection>();
    if (sqlite3_open_v2(file_.c_str(), &c->db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        problem = "cannot open " + file_.string() + (c->db ? std::string(": ") + sqlite3_errmsg(c->db) : "");
        return nullptr;
    }
    c->exact = std::make_unique<Statement>(c->db, kFindExact);
    c->ofTrade = std::make_unique<Statement>(c->db, kCompaniesOfTrade);
    c->byGram = std::make_unique<Statement>(c->db, kCompaniesByGram);
    c->byTrigram = std::make_unique<Statement>(c->db, kCompaniesByTrigram);
    if (!c->exact->ok() || !c->ofTrade->ok() || !c->byGram->ok() || !c->byTrigram->ok()) {
        problem = file_.string() + " is not a company-name registry: " + sqlite3_errmsg(c->db);
        return nullptr;
    }
    return c;
}

void Registry::release(std::unique_ptr<Connection> connection) {
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(connection));
}

std::vector<RegistryMatch> Registry::find(const std::string& key, std::size_t limit) {
    std::vector<RegistryMatch> matches;
    if (key.empty() || limit == 0) return matches;
    std::string problem;
    auto c = acquire(problem);
    if (!c) {
        std::fprintf(stderr, "tavimere-site: registry: %s\n", problem.c_str());
        return matches;
    }
    const std::string utf8 = toUtf8(key);
    const std::size_t characters = utf8Characters(utf8).size();
    auto collect = [&](Statement& s) {
        while (matches.size() < limit && s.step() == SQLITE_ROW)
            matches.push_back({gbk(s.text(0)), gbk(s.text(1))});
        s.reset();
    };

    sqlite3_int64 exactId = 0;  // no trade has the id 0
    c->exact->bind(1, utf8);
    if (c->exact->step() == SQLITE_ROW) exactId = c->exact->integer(0);
    c->exact->reset();
    if (exactId != 0) {
        c->ofTrade->bind(1, exactId);
        c->ofTrade->bind(2, static_cast<sqlite3_int64>(limit));
        collect(*c->ofTrade);
    }
    if (matches.size() < limit) {
        Statement& others = characters <= 2 ? *c->byGram : *c->byTrigram;
        if (characters <= 2) {
            others.bind(1, utf8);
            others.bind(2, exactId);
            others.bind(3, static_cast<sqlite3_int64>(limit - matches.size()));
        } else {
            others.bind(1, trigramPhrase(utf8));
            others.bind(2, exactId);
            others.bind(3, static_cast<sqlite3_int64>(limit - matches.size()));
        }
        collect(others);
    }
    release(std::move(c));
    return matches;
}

std::vector<std::string> Registry::queryPlans(const std::string& key) {
    std::vector<std::string> plans;
    std::string problem;
    auto c = acquire(problem);
    if (!c) return plans;
    const std::string utf8 = toUtf8(key);
    const bool shortKey = utf8Characters(utf8).size() <= 2;
    for (const char* sql : {kFindExact, kCompaniesOfTrade, shortKey ? kCompaniesByGram : kCompaniesByTrigram}) {
        Statement s(c->db, (std::string("EXPLAIN QUERY PLAN ") + sql).c_str());
        s.bind(1, shortKey || sql != kCompaniesByTrigram ? utf8 : trigramPhrase(utf8));
        s.bind(2, sqlite3_int64{0});
        s.bind(3, sqlite3_int64{100});
        while (s.step() == SQLITE_ROW) plans.push_back(s.text(3));
    }
    release(std::move(c));
    return plans;
}

std::size_t Registry::companyCount() {
    std::string problem;
    auto c = acquire(problem);
    if (!c) return 0;
    std::size_t n = 0;
    {
        Statement s(c->db, "SELECT value FROM meta WHERE key = 'companies'");
        if (s.step() == SQLITE_ROW) n = static_cast<std::size_t>(std::stoull("0" + s.text(0)));
    }
    release(std::move(c));
    return n;
}

int runBuildRegistry(const fs::path& file, const fs::path& root, std::size_t count) {
    RegistrySources sources;
    std::string problem;
    const auto started = std::chrono::steady_clock::now();
    if (!readRegistrySources(root, sources, problem) || !buildRegistry(file, sources, count, problem)) {
        std::fprintf(stderr, "tavimere-site: cannot build the registry %s: %s\n", file.c_str(), problem.c_str());
        return 1;
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::fprintf(stderr, "tavimere-site: built the synthetic registry %s (%zu names) in %lld ms\n", file.c_str(),
                 count, static_cast<long long>(ms.count()));
    return 0;
}

std::unique_ptr<Registry> openOrBuildRegistry(const fs::path& file, const fs::path& root, std::string& problem) {
    std::error_code ec;
    if (!fs::exists(file, ec) && runBuildRegistry(file, root, kDefaultRegistrySize) != 0) {
        problem = "the registry could not be built";
        return nullptr;
    }
    return Registry::open(file, problem);
}

std::string registryReply(const std::vector<RegistryMatch>& matches) {
    std::string reply;
    const std::string open = gbk("（"), close = gbk("）");
    for (const RegistryMatch& m : matches) {
        if (!reply.empty()) reply += "<br>";
        reply += m.fullName + open + m.region + close;
    }
    return reply;
}

bool serveRegistryQuery(Registry* registry, const httplib::Request& req, httplib::Response& res) {
    if (!sameIgnoringAsciiCase(req.path, "/P20111229/companyname_gs/list.asp")) return false;
    std::string reply;
    if (registry) reply = registryReply(registry->find(req.get_param_value("key")));
    res.status = 200;
    res.set_content(reply, "text/plain; charset=gbk");
    return true;
}

}  // namespace tavimere::site
