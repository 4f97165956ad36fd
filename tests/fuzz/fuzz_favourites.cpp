// The favourites file on any content and any sequence of adds, removes and clears, against a
// plain model of its bytes: reading gives the pieces between the byte pairs CR LF (whatever
// bytes stand before a line end); an add leaves the file alone when a line already equals the
// name, else appends the name and CR LF (a last line without its line end gets one first), so
// the name is then read exactly once behind every earlier line; a remove keeps every other
// line whole and in order; a clear leaves 0 bytes. A folder where the file should stand is
// never replaced. The file name's mend keeps every name directly in the work directory.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "FuzzInput.h"
#include "Plain.h"
#include "platform/Files.h"
#include "tools/favourites/Favourites.h"

using namespace tavimere;
using platform::Text;
using tavimere::fuzz::fail;
namespace plain = tavimere::fuzz::plain;

namespace {

// A private folder of this process in the temporary folder (the script points TMPDIR into
// the build folder), made once.
const Text& folder() {
    static const Text f = [] {
        std::string pattern = platform::nativePath(platform::getTempDirectory()) + "tavimere-fuzz-favourites-XXXXXX";
        const char* made = ::mkdtemp(pattern.data());
        if (!made) fail("cannot make a folder in the temporary folder");
        return platform::pathFromNative(made) + "/";
    }();
    return f;
}

std::string modelAfterAdd(const std::string& bytes, std::string_view name, bool& present) {
    const auto lines = plain::linesByBytes(bytes);
    present = std::find(lines.begin(), lines.end(), name) != lines.end();
    if (present) return bytes;
    std::string next = bytes;
    if (!next.empty() && !(next.size() >= 2 && next.compare(next.size() - 2, 2, "\r\n") == 0)) next += "\r\n";
    return next.append(name) + "\r\n";
}

std::string modelAfterRemove(const std::string& bytes, std::string_view name) {
    std::string next;
    for (const auto& line : plain::linesByBytes(bytes))
        if (line != name) next += line + "\r\n";
    return next;
}

void checkFile(const Text& path, const std::string& model, const char* after) {
    const auto bytes = platform::readFileBytes(path);
    if (!bytes || *bytes != model) fail(after, model);
    const std::vector<Text> lines = tools::readFavouriteLines(path);
    const auto want = plain::linesByBytes(model);
    if (lines != want) fail("the lines read differ from the pieces between the line ends", model);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavimere::fuzz::FuzzInput in(data, size);
    const std::uint8_t choice = in.byte();
    const Text& dir = folder();

    // The file name from the form's texts: no "/" or NUL is left, so it lies in the folder.
    {
        const Text suffix = in.text();
        const Text region = in.text();
        const Text path = tools::favouritesFilePath(dir, suffix, region);
        const Text tail = path.substr(dir.size());
        if (path.compare(0, dir.size(), dir) != 0 || tail.find('/') != Text::npos || tail.find('\0') != Text::npos)
            fail("the favourites file does not lie directly in the work directory", suffix + "|" + region);
        std::string mended;
        for (char c : suffix) mended += c == '/' ? platform::gbk("／") : c == '\0' ? std::string("_") : std::string(1, c);
        if (tools::favouritesFileNamePart(suffix) != mended) fail("the name part differs from the plain mend", suffix);
        if (tail != mended + "_" + tools::favouritesFileNamePart(region) + "__Name.txt")
            fail("the file name is not suffix _ region __Name.txt", suffix + "|" + region);
    }

    const Text path = dir + "list__Name.txt";
    std::string model = in.text();
    if (choice & 1) {
        // A folder stands where the list should: nothing reads, no add or remove replaces it.
        platform::removeFile(path);
        if (::mkdir(platform::nativePath(path).c_str(), 0700) != 0) fail("cannot make the folder");
        const Text name = in.text();
        if (!tools::readFavouriteLines(path).empty()) fail("a folder read as lines");
        const auto a = tools::addFavourite(path, name);
        if (a.written) fail("an add reported writing over a folder", name);
        if (tools::removeFavourite(path, name)) fail("a remove reported writing over a folder", name);
        if (::rmdir(platform::nativePath(path).c_str()) != 0) fail("an add or remove replaced the folder", name);
        return 0;
    }
    if (choice & 2) {
        platform::removeFile(path);
        model.clear();  // a missing file is an empty list
        if (!tools::readFavouriteLines(path).empty() || platform::fileExists(path)) fail("a missing file read as lines");
    } else {
        if (!platform::writeFileBytes(path, model)) fail("cannot write the fuzz file");
        checkFile(path, model, "the file changed by reading");
    }

    for (int step = 0; step < 8 && !in.rest().empty(); ++step) {
        const std::uint8_t op = in.byte();
        const Text name = in.text();
        switch (op % 5) {
            case 0:
            case 1:
            case 2: {
                const auto before = plain::linesByBytes(model);
                bool present = false;
                model = modelAfterAdd(model, name, present);
                const auto a = tools::addFavourite(path, name);
                if (!a.written) fail("an add to a plain file failed", name);
                if (a.added == present) fail("an add misjudged whether the name was there", model);
                checkFile(path, model, "the file after an add differs from the model");
                if (name.find("\r\n") == Text::npos) {
                    const auto after = tools::readFavouriteLines(path);
                    const auto count = std::count(after.begin(), after.end(), name);
                    const auto had = std::count(before.begin(), before.end(), name);
                    if (count != std::max<decltype(had)>(had, 1)) fail("an added name is not read exactly once", model);
                    if (after.size() < before.size() || !std::equal(before.begin(), before.end(), after.begin()))
                        fail("an add lost or changed an earlier line", model);
                }
                break;
            }
            case 3:
                model = modelAfterRemove(model, name);
                if (!tools::removeFavourite(path, name)) fail("a remove from a plain file failed", name);
                checkFile(path, model, "the file after a remove differs from the model");
                break;
            case 4:
                model.clear();
                if (!tools::clearFavourites(path)) fail("a clear failed");
                checkFile(path, model, "a cleared file is not empty");
                break;
        }
    }
    return 0;
}
