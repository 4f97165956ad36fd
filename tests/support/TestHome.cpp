#include "TestHome.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace tavimere::test {

namespace {
void pointEnvironmentAt(const std::string& root) {
    for (const char* sub : {"home", "data", "config", "tmp"}) fs::create_directories(root + sub);
    setenv("HOME", (root + "home").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root + "config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (root + "tmp").c_str(), 1);
    setenv("TMPDIR", (root + "tmp").c_str(), 1);
}
}  // namespace

const std::string& prepareTestHome() {
    static const std::string root = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/tavimere-test-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        std::string r = pattern + "/";
        pointEnvironmentAt(r);
        return r;
    }();
    return root;
}

void resetTestHome() {
    const std::string& root = prepareTestHome();
    static int round = 0;
    for (const char* sub : {"home", "data", "config", "tmp"}) {
        // A browser process of an earlier case may still be writing its profile in here: the
        // folder is moved aside in one step (late writes land there) and removed as far as
        // it goes, and the case starts from a fresh one.
        const std::string aside = root + "old-" + sub + "-" + std::to_string(++round);
        std::error_code ignored;
        fs::rename(root + sub, aside, ignored);
        fs::remove_all(aside, ignored);
        fs::remove_all(root + sub, ignored);
    }
    pointEnvironmentAt(root);
}

std::string sourceDir() {
    const char* s = std::getenv("TAVIMERE_SOURCE_DIR");
    return s ? s : TAVIMERE_TEST_SOURCE_DIR;
}
std::string binaryDir() {
    const char* s = std::getenv("TAVIMERE_BINARY_DIR");
    return s ? s : TAVIMERE_TEST_BINARY_DIR;
}

std::string readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace tavimere::test
