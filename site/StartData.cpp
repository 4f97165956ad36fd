#include "StartData.h"

#include "SiteFiles.h"
#include "frame/GenerationData.h"

namespace tavimere::site {

std::optional<std::string> generationReply(const std::filesystem::path& root, std::string& problem) {
    const std::filesystem::path folder = root / kSitePath / "startdata";
    frame::GenerationDataSet data;
    struct Source {
        const char* file;
        std::string* value;
    };
    const Source sources[] = {
        {"twochar.txt", &data.twoCharNamePool}, {"count.txt", &data.namesPerRunText},
        {"words.txt", &data.wordPool},          {"chars.txt", &data.characterPool},
        {"network.txt", &data.networkDataText}, {"score.txt", &data.scorePlaceholder},
    };
    for (const Source& s : sources) {
        auto bytes = readWholeFile(folder / s.file);
        if (!bytes) {
            problem = std::string("missing ") + s.file;
            return std::nullopt;
        }
        while (!bytes->empty() && (bytes->back() == '\n' || bytes->back() == '\r')) bytes->pop_back();
        *s.value = std::move(*bytes);
    }
    std::string reply = frame::composeGenerationReply(data);
    if (reply.empty()) {
        problem = "a value holds the field separator";
        return std::nullopt;
    }
    return reply;
}

}  // namespace tavimere::site
