// The stand-in site's release announcement: silent by default, and when told to, a newer
// version in "ver/yelto.txt" whose download address serves the signed release files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "SiteProcess.h"
#include "TestHome.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Profile.h"

namespace fs = std::filesystem;
using namespace tavimere;
using platform::gbk;

namespace {

// Starts the site with and without announcement arguments, downloads its update information and
// reads it back through the profile reader, so a text that looks right but cannot be parsed still
// fails. The reader takes a file, so keysOf writes the bytes to a temporary one, and "MISSING"
// tells an absent key from an empty one. Folders are emptied before use, so leftovers of an
// earlier run cannot affect a result.
fs::path freshFolder(const std::string& name) {
    fs::path p = fs::path(test::prepareTestHome()) / "tmp" / name;
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// The keys of an update information text, read as the program reads them.
struct Keys {
    std::string version, address, forced, kang;
};
Keys keysOf(const std::string& yelto) {
    const platform::Text file = platform::getTempDirectory() + "announced.ini";
    EXPECT_TRUE(platform::writeFileBytes(file, yelto));
    auto key = [&](const char* k) { return platform::readProfileText(file, "Tavimere", gbk(k), "MISSING"); };
    Keys keys{key("最新版本号"), key("最新版下载地址"), key("强制升级的版本号"), key("kang")};
    // The name is fixed, so the file goes before the next call writes its own text there.
    platform::removeFile(file);
    return keys;
}

fs::path releaseFolder() {
    fs::path dir = freshFolder("release");
    // Length 13 is 7 + 1 + 5 bytes. The zero in the middle shows whether the download keeps binary
    // content whole.
    test::writeFileBytes((dir / "tavimere").string(), std::string("program\0bytes", 13));
    test::writeFileBytes((dir / "tavimere.version").string(), "22.8\n");
    test::writeFileBytes((dir / "tavimere.sig").string(), std::string(64, '\x5a'));
    return dir;
}

}  // namespace

TEST(SiteRelease, ByDefaultTheRunningVersionIsAnnouncedAndNoReleaseIsServed) {
    test::SiteProcess site;
    const Keys keys = keysOf(platform::httpGetBytes(site.address() + "ver/yelto.txt"));
    EXPECT_EQ(keys.version, "22.7");
    // This address comes from the root's own file, so its port stays 8620 whatever port the test
    // site listens on.
    EXPECT_EQ(keys.address, "http://127.0.0.1:8620/ver/release/tavimere");
    const std::string reply = test::sendRawRequest(
        site.port(), "GET /ver/release/tavimere HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(test::responseStatus(reply), 404);
}

TEST(SiteRelease, AnAnnouncementNamesTheVersionAndTheSitesOwnReleaseAddress) {
    const fs::path dir = releaseFolder();
    test::SiteProcess site(test::SiteProcess::defaultRoot(), {"--announce-version", "22.8", "--release-dir", dir.string()});
    const std::string yelto = platform::httpGetBytes(site.address() + "ver/yelto.txt");
    const Keys keys = keysOf(yelto);
    EXPECT_EQ(keys.version, "22.8");
    EXPECT_EQ(keys.address, site.address() + "ver/release/tavimere");
    // The other keys stay as the root's file has them.
    const Keys original = keysOf(test::readFileBytes(test::SiteProcess::defaultRoot() + "/ver/yelto.txt"));
    EXPECT_EQ(keys.forced, original.forced);
    EXPECT_EQ(keys.kang, original.kang);
    // Two empty texts would be equal as well and the comparison above would show nothing.
    ASSERT_FALSE(keys.kang.empty());
    // Each key once, every line ended by CR LF.
    EXPECT_EQ(yelto.find(gbk("最新版本号=")), yelto.rfind(gbk("最新版本号=")));
    EXPECT_EQ(yelto.find(gbk("最新版下载地址=")), yelto.rfind(gbk("最新版下载地址=")));
    for (std::size_t at = yelto.find('\n'); at != std::string::npos; at = yelto.find('\n', at + 1))
        EXPECT_EQ(yelto[at - 1], '\r');

    // The three release files byte for byte; nothing outside the release folder.
    for (const char* name : {"tavimere", "tavimere.version", "tavimere.sig"})
        EXPECT_EQ(platform::httpGetBytes(site.address() + "ver/release/" + name),
                  test::readFileBytes((dir / name).string()))
            << name;
    // Once resolved, the "%2e%2e" target leads back to the real program file, so its refusal shows
    // that dot segments are turned away, not merely that a file is absent.
    for (const char* target : {"/ver/release/missing", "/ver/release/../yelto.txt", "/ver/release/%2e%2e/release/tavimere",
                               "/ver/release/"}) {
        const std::string reply = test::sendRawRequest(
            site.port(), std::string("GET ") + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        EXPECT_NE(test::responseStatus(reply), 200) << target;
        EXPECT_EQ(test::responseBody(reply).find("program"), std::string::npos) << target;
    }
    // The rest of the site is served as before.
    EXPECT_FALSE(platform::httpGetBytes(site.address() + "P20111229/startdata.asp").empty());
}

TEST(SiteRelease, ARootWithoutUpdateInformationGetsBothKeysInANewSection) {
    const fs::path root = freshFolder("bare-root");
    const fs::path dir = releaseFolder();
    test::SiteProcess site(root.string(), {"--announce-version", "23.1", "--release-dir", dir.string(), "--release-name",
                                           "tavimere-next"});
    const Keys keys = keysOf(platform::httpGetBytes(site.address() + "ver/yelto.txt"));
    EXPECT_EQ(keys.version, "23.1");
    EXPECT_EQ(keys.address, site.address() + "ver/release/tavimere-next");
    // The new section gets the two announcement keys and no invented kang.
    EXPECT_EQ(keys.kang, "MISSING");
}

TEST(SiteRelease, KeysOfOtherSectionsAreNotTouched) {
    const fs::path root = freshFolder("two-sections");
    fs::create_directories(root / "ver");
    // [Other] stands first with the same key, so replacing the first occurrence in the text would
    // change the wrong section.
    test::writeFileBytes((root / "ver" / "yelto.txt").string(),
                         gbk("[Other]\r\n最新版本号=1\r\n[Tavimere]\r\nkang=一-1/\r\n最新版本号=22.7\r\n"));
    test::SiteProcess site(root.string(), {"--announce-version", "22.8", "--release-dir", releaseFolder().string()});
    const std::string yelto = platform::httpGetBytes(site.address() + "ver/yelto.txt");
    EXPECT_EQ(keysOf(yelto).version, "22.8");
    EXPECT_NE(yelto.find(gbk("[Other]\r\n最新版本号=1\r\n")), std::string::npos) << platform::toUtf8(yelto);
    EXPECT_EQ(keysOf(yelto).kang, gbk("一-1/"));
}

TEST(SiteRelease, AnIncompleteAnnouncementIsRefusedAtStart) {
    const char* program = std::getenv("TAVIMERE_SITE_PROGRAM");
    ASSERT_NE(program, nullptr);
    // Port 0 lets the system pick a free one, so the exit code cannot come from a port already in
    // use.
    const std::string common = " --listen 127.0.0.1:0 --root " + test::SiteProcess::defaultRoot();
    auto exitCode = [&](const std::string& args) {
        // If the site started after all, timeout would end it and return 124, which is not the
        // expected 2. A death by signal gives -1.
        int status = std::system(("timeout 10 " + std::string(program) + common + " " + args + " >/dev/null 2>&1").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // Three incomplete forms: a folder without a version, a folder that does not exist, and a
    // version without a folder.
    EXPECT_EQ(exitCode("--release-dir " + releaseFolder().string()), 2);
    EXPECT_EQ(exitCode("--announce-version 22.8 --release-dir /nonexistent/folder"), 2);
    EXPECT_EQ(exitCode("--announce-version 22.8"), 2);
}
