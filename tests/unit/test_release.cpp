// Release verification as the updater applies it, and the version rule it shares with the
// update check: what is accepted, and every way a download is refused.
#include <gtest/gtest.h>
#include <sodium.h>

#include <cstring>
#include <string>

#include "Release.h"
#include "frame/Versions.h"

using namespace tavimere;
using release::Verdict;

namespace {

struct KeyPair {
    release::PublicKey publicKey{};
    unsigned char secretKey[release::kSecretKeyBytes]{};
    KeyPair() {
        EXPECT_GE(sodium_init(), 0);
        EXPECT_EQ(crypto_sign_keypair(publicKey.data(), secretKey), 0);
    }
};

const std::string kProgram = std::string("\x7f" "ELF payload of the new release\0with a zero byte", 48);

}  // namespace

TEST(Versions, ComparedAsNumbersWithTheMargin) {
    struct Case {
        const char* latest;
        const char* running;
        bool newer;
    } cases[] = {
        {"22.8", "22.7", true},
        {"22.7", "22.7", false},
        {"22.10", "22.7", false},  // the number 22.1
        {"22.70000001", "22.7", false},  // within the margin
        {"22.7000002", "22.7", true},
        {"23", "22.7", true},
        {"22.7.1", "22.7", false},  // reads as 22.7
        {"", "22.7", false},
        {"abc", "22.7", false},
        {"-1", "22.7", false},
        {"22.8", "", true},
        {"22.8", "abc", true},
        {" 22.8", "22.7", true},  // leading blanks skipped
        {"22.6", "22.7", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.latest) + " vs " + c.running);
        EXPECT_EQ(frame::isNewerVersion(c.latest, c.running), c.newer);
    }
    EXPECT_NEAR(frame::versionDifference("22.8", "22.7"), 0.1, 1e-9);
}

TEST(Release, AVersionIsDigitsWithAnOptionalFraction) {
    for (const char* good : {"22.8", "23", "0.1", "1234567890.12345"}) EXPECT_TRUE(release::isWellFormedVersion(good)) << good;
    for (const char* bad : {"", ".8", "22.", "22.7.1", "-1", "abc", "22,8", " 22.8", "22.8\n", "12345678901234567"})
        EXPECT_FALSE(release::isWellFormedVersion(bad)) << bad;
    EXPECT_EQ(release::versionFromFile("22.8\r\n"), "22.8");
    EXPECT_EQ(release::versionFromFile("22.8 \n\n"), "22.8");
    EXPECT_EQ(release::versionFromFile("\n22.8"), "\n22.8");
}

TEST(Release, TheFileNameComesFromTheAddressPath) {
    struct Case {
        const char* address;
        const char* name;
    } cases[] = {
        {"http://127.0.0.1:8620/ver/release/tavimere", "tavimere"},
        {"https://example.invalid/a/b/tavimere-22.8?x=1#f", "tavimere-22.8"},
        {"http://127.0.0.1/", ""},
        {"http://127.0.0.1", ""},
        {"ftp://127.0.0.1/tavimere", ""},
        {"file:///usr/bin/tavimere", ""},
        {"tavimere", ""},
        {"http://127.0.0.1/ver/..", ".."},
    };
    for (const Case& c : cases) EXPECT_EQ(release::fileNameOfAddress(c.address), c.name) << c.address;
    for (const char* good : {"tavimere", "tavimere-22.8", "a_b.c"}) EXPECT_TRUE(release::isSafeFileName(good)) << good;
    for (const char* bad : {"", ".", "..", ".hidden", "a/b", "a b", "%2e%2e", "名字"})
        EXPECT_FALSE(release::isSafeFileName(bad)) << bad;
    EXPECT_FALSE(release::isSafeFileName(std::string(129, 'a')));
}

TEST(Release, ASignedNewerReleaseIsAccepted) {
    KeyPair key;
    const std::string sig = release::signRelease("tavimere", "22.8", kProgram, key.secretKey);
    ASSERT_EQ(sig.size(), release::kSignatureBytes);
    EXPECT_EQ(release::verifyRelease("tavimere", "22.8\n", sig, kProgram, key.publicKey, "22.7"), Verdict::Accepted);
}

TEST(Release, EveryAlterationIsRefused) {
    KeyPair key, other;
    const std::string sig = release::signRelease("tavimere", "22.8", kProgram, key.secretKey);
    std::string oneByte = kProgram;
    oneByte[oneByte.size() / 2] ^= 0x01;
    std::string lastByte = kProgram;
    lastByte.back() ^= 0x80;
    std::string badSig = sig;
    badSig[0] ^= 0x01;
    struct Case {
        const char* what;
        std::string name, version, signature, program;
        const release::PublicKey* key;
        std::string running;
        Verdict verdict;
    } cases[] = {
        {"one byte altered", "tavimere", "22.8", sig, oneByte, &key.publicKey, "22.7", Verdict::BadSignature},
        {"last byte altered", "tavimere", "22.8", sig, lastByte, &key.publicKey, "22.7", Verdict::BadSignature},
        {"truncated", "tavimere", "22.8", sig, kProgram.substr(0, kProgram.size() - 1), &key.publicKey, "22.7",
         Verdict::BadSignature},
        {"appended", "tavimere", "22.8", sig, kProgram + "x", &key.publicKey, "22.7", Verdict::BadSignature},
        {"other key", "tavimere", "22.8", sig, kProgram, &other.publicKey, "22.7", Verdict::BadSignature},
        {"signature altered", "tavimere", "22.8", badSig, kProgram, &key.publicKey, "22.7", Verdict::BadSignature},
        {"version file altered", "tavimere", "23.0", sig, kProgram, &key.publicKey, "22.7", Verdict::BadSignature},
        {"other name", "tavimere-old", "22.8", sig, kProgram, &key.publicKey, "22.7", Verdict::BadSignature},
        {"unsigned", "tavimere", "22.8", "", kProgram, &key.publicKey, "22.7", Verdict::BadSignatureSize},
        {"signature cut off", "tavimere", "22.8", sig.substr(0, 63), kProgram, &key.publicKey, "22.7",
         Verdict::BadSignatureSize},
        {"error page as signature", "tavimere", "22.8", "<html><body>404 Not Found</body></html>", kProgram,
         &key.publicKey, "22.7", Verdict::BadSignatureSize},
        {"html as version", "tavimere", "<html>", sig, kProgram, &key.publicKey, "22.7", Verdict::BadVersionText},
        {"empty version", "tavimere", "", sig, kProgram, &key.publicKey, "22.7", Verdict::BadVersionText},
        {"empty program", "tavimere", "22.8", sig, "", &key.publicKey, "22.7", Verdict::NoProgram},
        {"same version", "tavimere", "22.8", sig, kProgram, &key.publicKey, "22.8", Verdict::NotNewer},
        {"running is newer", "tavimere", "22.8", sig, kProgram, &key.publicKey, "23", Verdict::NotNewer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(release::verifyRelease(c.name, c.version, c.signature, c.program, *c.key, c.running), c.verdict);
    }
}

TEST(Release, AnOlderReleaseSignedAsSuchIsRefusedAfterItsSignatureChecks) {
    KeyPair key;
    const std::string sig = release::signRelease("tavimere", "22.6", kProgram, key.secretKey);
    EXPECT_EQ(release::verifyRelease("tavimere", "22.6", sig, kProgram, key.publicKey, "22.7"), Verdict::NotNewer);
    // "22.10" is the number 22.1, below 22.7.
    const std::string sig10 = release::signRelease("tavimere", "22.10", kProgram, key.secretKey);
    EXPECT_EQ(release::verifyRelease("tavimere", "22.10", sig10, kProgram, key.publicKey, "22.7"), Verdict::NotNewer);
}

TEST(Release, TheStatementBindsNameVersionAndBytes) {
    EXPECT_EQ(release::releaseStatement("tavimere", "22.8", "AB"), "Tavimere release\nfile: tavimere\nversion: 22.8\n\nAB");
}
