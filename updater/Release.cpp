#include "Release.h"

#include <sodium.h>

#include "frame/Versions.h"

namespace tavimere::release {

namespace {

bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string releaseStatement(std::string_view name, std::string_view version, std::string_view program) {
    std::string statement;
    statement.reserve(program.size() + name.size() + version.size() + 48);
    statement += "Tavimere release\nfile: ";
    statement += name;
    statement += "\nversion: ";
    statement += version;
    statement += "\n\n";
    statement += program;
    return statement;
}

bool isWellFormedVersion(std::string_view version) {
    if (version.empty() || version.size() > 16) return false;
    std::size_t i = 0;
    while (i < version.size() && isDigit(version[i])) ++i;
    if (i == 0) return false;
    if (i == version.size()) return true;
    if (version[i] != '.') return false;
    std::size_t fraction = ++i;
    while (i < version.size() && isDigit(version[i])) ++i;
    return i == version.size() && i > fraction;
}

std::string versionFromFile(std::string_view fileBytes) {
    std::size_t end = fileBytes.size();
    while (end > 0 && (fileBytes[end - 1] == '\n' || fileBytes[end - 1] == '\r' || fileBytes[end - 1] == ' ' ||
                       fileBytes[end - 1] == '\t'))
        --end;
    return std::string(fileBytes.substr(0, end));
}

bool isSafeFileName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '.' || c == '_' ||
                        c == '-';
        if (!ok) return false;
    }
    return true;
}

std::string fileNameOfAddress(std::string_view address) {
    std::size_t scheme = address.find("://");
    if (scheme == std::string_view::npos) return {};
    const std::string_view protocol = address.substr(0, scheme);
    if (protocol != "http" && protocol != "https") return {};
    std::string_view rest = address.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("?#"));
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return {};  // no path at all
    const std::string_view path = rest.substr(slash);
    return std::string(path.substr(path.rfind('/') + 1));
}

const char* describe(Verdict verdict) {
    switch (verdict) {
        case Verdict::Accepted: return "verified";
        case Verdict::NoProgram: return "the program file is empty";
        case Verdict::BadVersionText: return "the version file holds no version";
        case Verdict::BadSignatureSize: return "the signature file is not a signature";
        case Verdict::BadSignature: return "the signature does not match (other key, altered or cut-off file)";
        case Verdict::NotNewer: return "the release is not newer than the running version";
    }
    return "unknown";
}

Verdict verifyRelease(std::string_view name, std::string_view versionFile, std::string_view signature,
                      std::string_view program, const PublicKey& key, std::string_view runningVersion) {
    if (program.empty()) return Verdict::NoProgram;
    const std::string version = versionFromFile(versionFile);
    if (!isWellFormedVersion(version)) return Verdict::BadVersionText;
    if (signature.size() != kSignatureBytes) return Verdict::BadSignatureSize;
    if (!sodiumReady()) return Verdict::BadSignature;
    const std::string statement = releaseStatement(name, version, program);
    if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
                                    reinterpret_cast<const unsigned char*>(statement.data()),
                                    statement.size(), key.data()) != 0)
        return Verdict::BadSignature;
    if (!frame::isNewerVersion(version, runningVersion)) return Verdict::NotNewer;
    return Verdict::Accepted;
}

std::string signRelease(std::string_view name, std::string_view version, std::string_view program,
                        const unsigned char (&secretKey)[kSecretKeyBytes]) {
    if (!sodiumReady()) return {};
    const std::string statement = releaseStatement(name, version, program);
    std::string signature(kSignatureBytes, '\0');
    if (crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(statement.data()), statement.size(),
                             secretKey) != 0)
        return {};
    return signature;
}

}  // namespace tavimere::release
