// The company-name registry's key handling on any key, over a small registry built once per
// process in a private folder: the answer is, at most `limit` of them, exactly the companies
// whose trade name contains the key (as UTF-8, found by a plain scan of every company), each
// once, those of the trade name equal to the key first in their order; the query route
// answers the same list joined by "<br>".
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "FuzzInput.h"
#include "Registry.h"
#include "platform/Files.h"

using namespace tavimere;
using tavimere::fuzz::fail;

namespace {

struct Company {
    long long trade = 0;
    std::string fullName, region, tradeName;  // GBK, GBK, UTF-8
};

struct Fixture {
    std::unique_ptr<site::Registry> registry;
    std::vector<Company> companies;  // in id order
};

const Fixture& fixture() {
    static const Fixture f = [] {
        Fixture made;
        std::string pattern = platform::nativePath(platform::getTempDirectory()) + "tavimere-fuzz-registry-XXXXXX";
        if (!::mkdtemp(pattern.data())) fail("cannot make a folder in the temporary folder");
        const std::filesystem::path file = std::filesystem::path(pattern) / "registry.sqlite";
        site::RegistrySources sources;
        std::string problem;
        if (!site::readRegistrySources(TAVIMERE_FUZZ_SITE_ROOT, sources, problem) ||
            !site::buildRegistry(file, sources, 3000, problem))
            fail("cannot build the registry", problem);
        made.registry = site::Registry::open(file, problem);
        if (!made.registry) fail("cannot open the registry", problem);
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) fail("cannot read the registry");
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT c.trade_id, c.full_name, c.region, t.name FROM company AS c JOIN trade AS t"
                           " ON t.id = c.trade_id ORDER BY c.id",
                           -1, &s, nullptr);
        auto text = [&](int i) {
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, i)),
                               static_cast<std::size_t>(sqlite3_column_bytes(s, i)));
        };
        while (sqlite3_step(s) == SQLITE_ROW)
            made.companies.push_back({sqlite3_column_int64(s, 0), platform::gbk(text(1)), platform::gbk(text(2)), text(3)});
        sqlite3_finalize(s);
        sqlite3_close(db);
        if (made.companies.size() != 3000) fail("the registry holds another number of companies");
        return made;
    }();
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fixture& f = fixture();
    tavimere::fuzz::FuzzInput in(data, size);
    const std::uint8_t choice = in.byte();
    std::string key = in.text();
    // A key made of a real trade name's bytes, cut and joined with the input's.
    const Company& some = f.companies[(static_cast<std::size_t>(choice) * 37 + size) % f.companies.size()];
    const std::string tradeGbk = platform::gbk(some.tradeName);
    if (choice & 1) key = tradeGbk.substr((choice >> 1) % 4 * 2 % (tradeGbk.size() + 1)) + key;
    if (choice & 2) key = key + tradeGbk;
    const std::size_t limit = 1 + in.byte() % site::kMaxRegistryLines;

    const std::string utf8 = platform::toUtf8(key);
    std::vector<const Company*> exact, containing;
    for (const Company& c : f.companies) {
        if (key.empty() || c.tradeName.find(utf8) == std::string::npos) continue;
        (c.tradeName == utf8 ? exact : containing).push_back(&c);
    }
    const auto matches = f.registry->find(key, limit);
    const std::size_t all = exact.size() + containing.size();
    if (matches.size() != std::min(limit, all)) fail("the answer holds another number of companies", key);
    std::set<std::string> seen;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const auto& m = matches[i];
        if (!seen.insert(m.fullName).second) fail("a company is answered twice", key);
        const auto same = [&](const Company* c) { return c->fullName == m.fullName && c->region == m.region; };
        if (i < exact.size()) {
            if (!same(exact[i])) fail("the exact trade name's companies do not come first in order", key);
        } else if (std::none_of(containing.begin(), containing.end(), same)) {
            fail("a company whose trade name does not contain the key is answered", key);
        }
    }

    httplib::Request req;
    req.path = "/P20111229/companyname_gs/list.asp";
    req.params.emplace("key", key);
    httplib::Response res;
    if (!site::serveRegistryQuery(f.registry.get(), req, res) || res.status != 200) fail("the query route did not answer", key);
    if (res.body != site::registryReply(f.registry->find(key))) fail("the query route answers another list", key);
    const std::size_t lines = f.registry->find(key).size();
    std::size_t breaks = 0;
    for (std::size_t at = res.body.find("<br>"); at != std::string::npos; at = res.body.find("<br>", at + 4)) ++breaks;
    if (breaks != (lines == 0 ? 0 : lines - 1)) fail("the reply is not one company a line", key);
    return 0;
}
