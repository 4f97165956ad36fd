// The site base address setting and the address forms built on it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "frame/Globals.h"
#include "frame/SiteAddress.h"

using namespace tavimere::frame;

namespace {

// Checks how the base address is taken from an environment variable and how site addresses are
// built on it. Every test starts with the variable unset and a fixed site path in the globals, so
// a value set by one test cannot reach the next.
class SiteAddressTest : public testing::Test {
protected:
    void SetUp() override {
        unsetenv(kSiteAddressVariable);
        initializeGlobals();
        globals().sitePath = "P20111229";
    }
    void TearDown() override {
        unsetenv(kSiteAddressVariable);
        releaseGlobals();
    }
};

TEST_F(SiteAddressTest, BaseAddressFromTheEnvironmentOrTheDefault) {
    struct Case {
        const char* env;  // nullptr: unset
        const char* expected;
    } cases[] = {
        {nullptr, "http://127.0.0.1:8620/"},
        {"", "http://127.0.0.1:8620/"},
        {"http://127.0.0.1:9000/", "http://127.0.0.1:9000/"},
        {"http://127.0.0.1:9000", "http://127.0.0.1:9000/"},
        {"http://127.0.0.1:9000/base/", "http://127.0.0.1:9000/base/"},
    };
    for (const Case& c : cases) {
        // An empty value and an unset variable are separate cases with the same default; the 1
        // lets each row overwrite the previous one.
        if (c.env) setenv(kSiteAddressVariable, c.env, 1); else unsetenv(kSiteAddressVariable);
        EXPECT_EQ(getSiteBaseAddress(), c.expected) << (c.env ? c.env : "(unset)");
    }
}

TEST_F(SiteAddressTest, AddressesJoinBaseSitePathAndPathAsTheyAre) {
    setenv(kSiteAddressVariable, "http://127.0.0.1:9000", 1);
    // The base gains its missing slash, then "P20111229" and the path follow, with no doubled
    // slash.
    EXPECT_EQ(siteAddress("/wnl2/index.html"), "http://127.0.0.1:9000/P20111229/wnl2/index.html");
    EXPECT_EQ(siteAddress("/html3/12.html"), "http://127.0.0.1:9000/P20111229/html3/12.html");
    // The space stays a space, not %20.
    EXPECT_EQ(siteAddress("/companyname_gs/list.asp?key=a b"),
              "http://127.0.0.1:9000/P20111229/companyname_gs/list.asp?key=a b");
    // Root addresses leave out the site path.
    EXPECT_EQ(siteRootAddress("ver/yelto.txt"), "http://127.0.0.1:9000/ver/yelto.txt");
    EXPECT_EQ(siteRootAddress("shangbiaochaxun/"), "http://127.0.0.1:9000/shangbiaochaxun/");
    EXPECT_EQ(siteRootAddress(""), getSiteBaseAddress());
}

}  // namespace
