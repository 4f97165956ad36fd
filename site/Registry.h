#pragma once
// The company-name registry behind "P20111229/companyname_gs/list.asp?key=": a SQLite
// database of company names, every one of them SYNTHETIC. No public register of Chinese
// company names is reachable here, so the registry is generated: region (the region picker's
// places) + trade name (the site's own character, word and two-character pools) + industry +
// organisation form, drawn by a fixed-seed generator, so the same sources always give the
// same database.
//
//   tavimere-site --build-registry FILE [--registry-size N]   writes the database and ends
//   tavimere-site --registry FILE ...                         serves it (built first if missing)
//
// Schema (texts UTF-8, since SQLite's trigram tokenizer reads UTF-8):
//   trade(id, name UNIQUE)                 the distinct trade names
//   company(id, trade_id, full_name, region) with the index company_trade(trade_id, id)
//   trade_gram(gram, trade_id)             every 1- and 2-character piece of each trade name
//                                          (primary key, WITHOUT ROWID)
//   trade_fts                              FTS5 trigram index over trade.name
//   meta(key, value)                       what the file is, that it is synthetic, the count
// A key of one or two characters is looked up in trade_gram, a longer one in trade_fts; both
// walk an index in its order and stop at the limit, so no query scans a table.
#include <httplib.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace tavimere::site {

inline constexpr std::size_t kDefaultRegistrySize = 1000000;
inline constexpr std::size_t kMaxRegistryLines = 100;

// What the generator draws from (GBK texts as the site and the program keep them).
struct RegistrySources {
    std::string characterPool;  // two bytes a character
    std::string wordPool;       // four bytes a word
    std::string twoCharPool;    // four bytes a name
};

// The site's pools from its root ("P20111229/startdata/chars.txt", "words.txt",
// "twochar.txt"); false with a reason when one cannot be read or holds no unit.
bool readRegistrySources(const std::filesystem::path& root, RegistrySources& sources, std::string& problem);

// Writes a fresh registry of `count` distinct company names to `file` (through a temporary
// file beside it, renamed into place at the end). False with a reason on failure; the file
// is then left as it was.
bool buildRegistry(const std::filesystem::path& file, const RegistrySources& sources, std::size_t count,
                   std::string& problem);

// One line of a reply.
struct RegistryMatch {
    std::string fullName;  // GBK
    std::string region;    // GBK
};

// The registry opened read-only. Queries may run on many threads at once: each takes a
// connection of its own from a small pool.
class Registry {
public:
    // Nothing when the file is missing or is not a registry.
    static std::unique_ptr<Registry> open(const std::filesystem::path& file, std::string& problem);
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // Companies whose trade name contains `key` (GBK; matched as the characters it holds):
    // the trade name equal to the key first, then the others, at most `limit` in all. An
    // empty key finds nothing.
    std::vector<RegistryMatch> find(const std::string& key, std::size_t limit = kMaxRegistryLines);

    // The query plans (EXPLAIN QUERY PLAN lines) of the statements a key runs.
    std::vector<std::string> queryPlans(const std::string& key);

    std::size_t companyCount();

private:
    struct Connection;
    explicit Registry(std::filesystem::path file);
    std::unique_ptr<Connection> acquire(std::string& problem);
    void release(std::unique_ptr<Connection> connection);

    std::filesystem::path file_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Connection>> idle_;
};

// --build-registry: builds the registry from the pools under `root`; reports on standard
// error and answers the exit code (0 done, 1 failed).
int runBuildRegistry(const std::filesystem::path& file, const std::filesystem::path& root, std::size_t count);
// --registry: opens the file, building a full-size registry first when it does not exist
// yet (the site's first start). Nothing, with a reason, when neither works.
std::unique_ptr<Registry> openOrBuildRegistry(const std::filesystem::path& file, const std::filesystem::path& root,
                                              std::string& problem);

// The reply of the query route: the lines "full name（region）" joined by "<br>", GBK.
std::string registryReply(const std::vector<RegistryMatch>& matches);

// Answers "/P20111229/companyname_gs/list.asp" from the registry (an empty reply without
// one); false for every other request.
bool serveRegistryQuery(Registry* registry, const httplib::Request& req, httplib::Response& res);

}  // namespace tavimere::site
