// tavimere-sign: packs and signs a release for the updater.
//
//   tavimere-sign --key SECRET-KEY --name NAME --version VERSION --in FILE --out FOLDER
//
// Writes FOLDER/NAME (the file's bytes, mode 0755), FOLDER/NAME.version (VERSION and a line
// end) and FOLDER/NAME.sig (the 64-byte detached signature). The secret key is the 64-byte
// file that the build folder's configuration generated.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "Release.h"

using namespace tavimere;

namespace {

bool readAll(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool writeAll(const std::string& path, const std::string& bytes, mode_t mode) {
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) return false;
    }
    return ::chmod(temp.c_str(), mode) == 0 && std::rename(temp.c_str(), path.c_str()) == 0;
}

int usage() {
    std::fputs("usage: tavimere-sign --key SECRET-KEY --name NAME --version VERSION --in FILE --out FOLDER\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string key, name, version, input, output;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        std::string* slot = option == "--key"       ? &key
                            : option == "--name"    ? &name
                            : option == "--version" ? &version
                            : option == "--in"      ? &input
                            : option == "--out"     ? &output
                                                    : nullptr;
        if (!slot) return usage();
        *slot = argv[i + 1];
    }
    if (argc % 2 == 0 || key.empty() || name.empty() || version.empty() || input.empty() || output.empty())
        return usage();
    if (!release::isSafeFileName(name) || !release::isWellFormedVersion(version)) {
        std::fprintf(stderr, "tavimere-sign: bad name or version\n");
        return 2;
    }
    std::string secret, program;
    if (!readAll(key, secret) || secret.size() != release::kSecretKeyBytes) {
        std::fprintf(stderr, "tavimere-sign: %s is not a secret key\n", key.c_str());
        return 1;
    }
    if (!readAll(input, program) || program.empty()) {
        std::fprintf(stderr, "tavimere-sign: cannot read %s\n", input.c_str());
        return 1;
    }
    unsigned char sk[release::kSecretKeyBytes];
    std::memcpy(sk, secret.data(), sizeof sk);
    const std::string signature = release::signRelease(name, version, program, sk);
    std::memset(sk, 0, sizeof sk);
    if (signature.empty()) return 1;
    ::mkdir(output.c_str(), 0755);
    const std::string base = output + "/" + name;
    if (!writeAll(base, program, 0755) || !writeAll(base + ".version", version + "\n", 0644) ||
        !writeAll(base + ".sig", signature, 0644)) {
        std::fprintf(stderr, "tavimere-sign: cannot write into %s\n", output.c_str());
        return 1;
    }
    return 0;
}
