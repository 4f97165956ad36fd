// The settings layer on any file content: reading never fails; a written value reads back as
// written (its first line, blanks trimmed, at most 10,239 bytes); the other keys keep their
// values; a removed key reads its default, also where it stood twice; one batch of writes
// reads the same as the writes one by one.
#include <unistd.h>

#include "FuzzInput.h"
#include "platform/Files.h"
#include "platform/Profile.h"

using namespace tavimere::platform;
using tavimere::fuzz::fail;

namespace {

const Text& folder() {
    static const Text f = [] {
        std::string pattern = nativePath(getTempDirectory()) + "tavimere-fuzz-profile-XXXXXX";
        const char* made = ::mkdtemp(pattern.data());
        if (!made) fail("cannot make a folder in the temporary folder");
        return pathFromNative(made) + "/";
    }();
    return f;
}

Text expectedValue(const Text& written) {
    Text v = trimBlanks(written.substr(0, written.find_first_of("\r\n")));
    if (v.size() > kProfileValueLimit) v.resize(kProfileValueLimit);
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavimere::fuzz::FuzzInput in(data, size);
    const std::uint8_t choice = in.byte();
    const Text value = in.text();
    const Text content(in.rest());
    const Text file = folder() + "settings.ini";
    const Text copy = folder() + "copy.ini";
    const Text section = (choice & 1) ? "Tavimere" : "tavimere";
    const std::vector<Text> keys = {"a", "b", "c", "A1", gbk("地区名")};
    const Text key = keys[(choice >> 1) % keys.size()];

    if (!writeFileBytes(file, content) || !writeFileBytes(copy, content)) fail("cannot write the fuzz file");
    auto before = readProfileTexts(file, section, keys, "DEF");
    if (!before) fail("a reading without a stop request gave up");
    for (std::size_t i = 0; i < keys.size(); ++i)
        if ((*before)[i] != readProfileText(file, section, keys[i], "DEF")) fail("the two readers differ", content);

    const bool remove = (choice >> 4) & 1;
    if (!writeProfileText(file, section, key, remove ? std::nullopt : std::optional<Text>(value)))
        fail("a write to a plain file failed", content);
    auto after = readProfileTexts(file, section, keys, "DEF");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Text& k = keys[i];
        const Text got = (*after)[i];
        if (equalsIgnoreAsciiCase(k, key)) {
            const Text want = remove ? Text("DEF") : expectedValue(value);
            if (got != want) fail(remove ? "a removed key still reads a value" : "a written value reads back otherwise", content);
        } else if (got != (*before)[i]) {
            fail("writing one key changed another", content);
        }
    }

    // The same write inside a batch, with another key written and restored around it.
    {
        ProfileBatch batch;
        const Text other = keys[(choice >> 5) % keys.size()];
        writeProfileText(copy, section, other, Text("tmp"));
        writeProfileText(copy, section, key, remove ? std::nullopt : std::optional<Text>(value));
        if (!equalsIgnoreAsciiCase(other, key)) {
            auto restored = readProfileText(copy, section, other, "DEF");
            if (restored != "tmp") fail("a batch's thread does not see its pending write", content);
        }
    }
    auto batched = readProfileText(copy, section, key, "DEF");
    if (batched != readProfileText(file, section, key, "DEF")) fail("a batch wrote otherwise than single writes", content);
    return 0;
}
