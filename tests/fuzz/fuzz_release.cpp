// The updater's release checks on any bytes, against plain rules: the version file's version,
// a well-formed version, a safe file name, the file name of an address (written with a
// regular expression); a release signed once per process is accepted exactly when its name,
// version and program are the ones signed, its signature is that signature and the version is
// newer than the running one; a signed statement never stands for two different releases.
#include <sodium.h>

#include <regex>

#include "FuzzInput.h"
#include "Release.h"
#include "frame/Versions.h"

using namespace tavimere;
using tavimere::fuzz::fail;

namespace {

struct Keys {
    release::PublicKey publicKey{};
    unsigned char secretKey[release::kSecretKeyBytes]{};
};

const Keys& keys() {
    static const Keys k = [] {
        Keys made;
        if (sodium_init() < 0 || crypto_sign_keypair(made.publicKey.data(), made.secretKey) != 0) fail("libsodium failed");
        return made;
    }();
    return k;
}

std::string plainVersionFromFile(std::string_view t) {
    std::string s(t);
    while (!s.empty() && std::string_view("\r\n \t").find(s.back()) != std::string_view::npos) s.pop_back();
    return s;
}

bool plainWellFormed(const std::string& v) {
    static const std::regex form("[0-9]+(\\.[0-9]+)?");
    return v.size() <= 16 && std::regex_match(v, form);
}

bool plainSafe(const std::string& n) {
    static const std::regex form("[A-Za-z0-9_-][A-Za-z0-9._-]{0,127}");
    return std::regex_match(n, form);
}

std::string plainFileName(const std::string& a) {
    static const std::regex form("https?://[^/?#]*(/[^?#]*)?([?#][\\s\\S]*)?");
    std::smatch m;
    if (!std::regex_match(a, m, form) || !m[1].matched) return {};
    const std::string path = m[1].str();
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavimere::fuzz::FuzzInput in(data, size);
    const std::uint8_t choice = in.byte();
    const std::string name = in.text();
    const std::string versionFile = in.text();
    const std::string program = in.text();
    const std::string address = in.text();
    const std::string running = in.text();
    const std::string other = in.text();

    const std::string version = release::versionFromFile(versionFile);
    if (version != plainVersionFromFile(versionFile)) fail("the version file reads otherwise", versionFile);
    // (std::regex recurses per byte: the plain forms are asked about short texts only.)
    if (version.size() < 256 && release::isWellFormedVersion(version) != plainWellFormed(version))
        fail("the version form differs", version);
    if (name.size() < 256 && release::isSafeFileName(name) != plainSafe(name)) fail("the safe-name rule differs", name);
    if (address.size() < 512 && release::fileNameOfAddress(address) != plainFileName(address))
        fail("the file name of the address differs", address);

    // The release signed as the input says, then handed over with some parts swapped.
    const Keys& k = keys();
    const std::string signedVersion = release::isWellFormedVersion(version) ? version : "22.8";
    const std::string signature = release::signRelease(name, signedVersion, program, k.secretKey);
    if (signature.size() != release::kSignatureBytes) fail("signing failed");
    const std::string gName = (choice & 1) ? other : name;
    const std::string gVersionFile = (choice & 2) ? other : (choice & 16) ? versionFile : signedVersion + "\r\n";
    std::string gSignature = (choice & 4) ? other : signature;
    if ((choice & 32) && gSignature.size() == release::kSignatureBytes) gSignature[choice % 64] ^= static_cast<char>(1 + (choice >> 6));
    const std::string gProgram = (choice & 8) ? other : program;
    const auto verdict = release::verifyRelease(gName, gVersionFile, gSignature, gProgram, k.publicKey, running);

    using V = release::Verdict;
    const std::string gVersion = plainVersionFromFile(gVersionFile);
    V want;
    if (gProgram.empty()) want = V::NoProgram;
    else if (!release::isWellFormedVersion(gVersion)) want = V::BadVersionText;
    else if (gSignature.size() != release::kSignatureBytes) want = V::BadSignatureSize;
    else if (gSignature != signature || gName != name || gVersion != signedVersion || gProgram != program) want = V::BadSignature;
    else want = frame::isNewerVersion(gVersion, running) ? V::Accepted : V::NotNewer;
    // Another release under the same statement would be a forgery; with safe names (the only
    // ones the updater takes) the statement tells the parts apart.
    if (verdict != want && !(want == V::BadSignature && verdict == V::NotNewer) && !(want == V::BadSignature && verdict == V::Accepted))
        fail("the verdict differs from the plain rule", std::string(release::describe(verdict)));
    if ((verdict == V::Accepted || verdict == V::NotNewer) && want == V::BadSignature) {
        if (release::isSafeFileName(gName) && release::isSafeFileName(name)) fail("a safe-named release was accepted under another name, version or program", gName);
        if (release::releaseStatement(gName, gVersion, gProgram) != release::releaseStatement(name, signedVersion, program))
            fail("a signature was accepted for other bytes", gName);
    }
    if (std::string(release::describe(verdict)).empty()) fail("a verdict has no description");
    return 0;
}
