// The site's path resolution on any request path, over a root that holds plain files, links
// that stay inside, links that lead out, a pipe and a folder with an index page: whatever it
// opens is a regular file inside the root (never the file outside), opened without waiting.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "FuzzInput.h"
#include "SiteFiles.h"
#include "platform/Files.h"

namespace fs = std::filesystem;
using namespace tavimere;
using tavimere::fuzz::fail;

namespace {

struct Tree {
    fs::path base;
    fs::path root;
    site::FileHandle rootFolder;
};

const Tree& tree() {
    static const Tree t = [] {
        std::string pattern = platform::nativePath(platform::getTempDirectory()) + "tavimere-fuzz-site-XXXXXX";
        Tree made;
        if (!::mkdtemp(pattern.data())) fail("cannot make a folder in the temporary folder");
        made.base = pattern;
        made.root = made.base / "www";
        fs::create_directories(made.root / "Page_Gs" / "sub");
        fs::create_directories(made.base / "outside");
        auto write = [](const fs::path& p, const std::string& bytes) { platform::writeFileBytes(p.string(), bytes); };
        write(made.base / "secret.txt", "OUTSIDE");
        write(made.base / "outside" / "a.htm", "OUTSIDE");
        write(made.root / "a.htm", "inside");
        write(made.root / "Page_Gs" / "b.HTM", "inside");
        write(made.root / "Page_Gs" / "sub" / "index.html", "inside");
        fs::create_symlink("../a.htm", made.root / "Page_Gs" / "up.htm");
        fs::create_symlink(made.root / "a.htm", made.root / "abs-in.htm");
        fs::create_symlink("../secret.txt", made.root / "out.txt");
        fs::create_symlink(made.base / "outside", made.root / "outdir");
        fs::create_symlink("Page_Gs/../../secret.txt", made.root / "sneaky.txt");
        fs::create_symlink("loop", made.root / "loop");
        ::mkfifo((made.root / "pipe.htm").c_str(), 0600);
        made.rootFolder = site::openRootFolder(made.root);
        return made;
    }();
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Tree& t = tree();
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    auto opened = site::openUnderRoot(t.rootFolder.get(), path);
    if (!opened) return 0;
    struct stat st {};
    if (::fstat(opened->file.get(), &st) != 0 || !S_ISREG(st.st_mode)) fail("opened something that is no regular file", path);
    char real[4096];
    const std::string proc = "/proc/self/fd/" + std::to_string(opened->file.get());
    ssize_t n = ::readlink(proc.c_str(), real, sizeof real - 1);
    if (n <= 0) fail("cannot name the opened file");
    const std::string where(real, static_cast<std::size_t>(n));
    const std::string prefix = t.root.string() + "/";
    if (where.compare(0, prefix.size(), prefix) != 0) fail("opened a file outside the root", path);
    auto bytes = site::readOpened(*opened);
    if (!bytes || *bytes != "inside") fail("the opened file is not one of the root's", path);
    if (opened->name.empty()) fail("an opened file without its name", path);
    return 0;
}
