#pragma once
// A release of the program as the updater takes it: the program file, its version and a
// detached Ed25519 signature, three files side by side on the site:
//   <address>           the program file
//   <address>.version   the version, one line ("22.8")
//   <address>.sig       64 bytes, the signature of releaseStatement(name, version, program)
// The signature covers the file's name and version as well as its bytes, so a signed older
// release cannot be passed off under a newer version and a release cannot be installed
// under another program's name.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tavimere::release {

inline constexpr std::size_t kPublicKeyBytes = 32;
inline constexpr std::size_t kSecretKeyBytes = 64;
inline constexpr std::size_t kSignatureBytes = 64;
using PublicKey = std::array<unsigned char, kPublicKeyBytes>;

// The bytes that are signed.
std::string releaseStatement(std::string_view name, std::string_view version, std::string_view program);

// True for a version text of the form digits, optionally "." and digits ("22.8", "23"),
// at most 16 bytes.
bool isWellFormedVersion(std::string_view version);
// The version file's content without a trailing line end and blanks.
std::string versionFromFile(std::string_view fileBytes);

// True for a file name the updater may write in the program folder: 1 to 128 bytes of
// ASCII letters, digits, ".", "_" and "-", not starting with ".".
bool isSafeFileName(std::string_view name);
// The last segment of an http:// or https:// address's path (query and fragment cut off),
// or empty when the address has no such segment or is not http(s).
std::string fileNameOfAddress(std::string_view address);

enum class Verdict {
    Accepted,
    NoProgram,          // empty program file
    BadVersionText,     // the version file is not a version
    BadSignatureSize,   // not 64 bytes: missing, an error page, cut off
    BadSignature,       // another key, other bytes, another name or version
    NotNewer,           // signed, but not newer than the running version
};
// What the verdict means, for the log.
const char* describe(Verdict verdict);

// Checks a downloaded release against the key and the running version. The signature is
// checked before anything the release says is believed; a release is newer when its version
// exceeds the running one by more than 0.0000001 (the program's own rule).
Verdict verifyRelease(std::string_view name, std::string_view versionFile, std::string_view signature,
                      std::string_view program, const PublicKey& key, std::string_view runningVersion);

// The signature of a release (for the signing tool and tests). Empty when libsodium fails.
std::string signRelease(std::string_view name, std::string_view version, std::string_view program,
                        const unsigned char (&secretKey)[kSecretKeyBytes]);

}  // namespace tavimere::release
