/*
 * Turns six small value files below the site's root into one reply text, and can also check them
 * without building a reply. Both public functions walk the same table of files and read through
 * the same helper, which hands back a status and leaves the reason for a failure in `problem`.
 * They part on a missing file: building the reply fails on it, while the check passes over it.
 */
#include "StartData.h"

#include "SiteFiles.h"
#include "frame/GenerationData.h"
#include "platform/text/Text.h"

namespace tavimere::site {

namespace {

struct Source {
    const char* file;
    std::string frame::GenerationDataSet::*value;
};

// The member pointer lets one loop put a file's value straight into its own field of the data set.
constexpr Source kSources[] = {
    {"twochar.txt", &frame::GenerationDataSet::twoCharNamePool},
    {"count.txt", &frame::GenerationDataSet::namesPerRunText},
    {"words.txt", &frame::GenerationDataSet::wordPool},
    {"chars.txt", &frame::GenerationDataSet::characterPool},
    {"network.txt", &frame::GenerationDataSet::networkDataText},
    {"score.txt", &frame::GenerationDataSet::scorePlaceholder},
};

std::string pathOf(const Source& s) { return std::string(kSitePath) + "/startdata/" + s.file; }

enum class Read { Ok, Missing, Bad };

// The value of one file, checked; `problem` says what is wrong with it.
Read readValue(int rootFolder, const Source& s, std::string& value, std::string& problem) {
    auto opened = openUnderRoot(rootFolder, pathOf(s));
    std::optional<std::string> bytes = opened ? readOpened(*opened) : std::nullopt;
    if (!bytes) {
        problem = "the value file " + pathOf(s) + " is missing or is no regular file";
        return Read::Missing;
    }
    while (!bytes->empty() && (bytes->back() == '\n' || bytes->back() == '\r')) bytes->pop_back();
    auto bad = [&](const char* why) {
        problem = "the value file " + pathOf(s) + " " + why;
        return Read::Bad;
    };
    // Asked before the GBK test because UTF-8 bytes can also pair up as well-formed GBK.
    if (platform::looksLikeUtf8(*bytes)) return bad("is saved as UTF-8; it must be GBK text");
    if (!platform::isWellFormedGbk(*bytes)) return bad("is no well-formed GBK text");
    // A plain byte search is enough: 0x2F is no GBK trail byte, so it cannot hit half a character.
    if (bytes->find('/') != std::string::npos) return bad("holds \"/\", the reply's field separator");
    value = std::move(*bytes);
    return Read::Ok;
}

}  // namespace

std::optional<std::string> generationReply(int rootFolder, std::string& problem) {
    frame::GenerationDataSet data;
    for (const Source& s : kSources)
        if (readValue(rootFolder, s, data.*(s.value), problem) != Read::Ok) return std::nullopt;
    std::string reply = frame::composeGenerationReply(data);
    if (reply.empty()) {
        problem = "the values cannot be sent in the reply's form";
        return std::nullopt;
    }
    return reply;
}

bool checkGenerationData(int rootFolder, std::string& problem) {
    for (const Source& s : kSources) {
        std::string value;
        if (readValue(rootFolder, s, value, problem) == Read::Bad) return false;
    }
    // A missing file has left its message here although the check passes.
    problem.clear();
    return true;
}

}  // namespace tavimere::site
