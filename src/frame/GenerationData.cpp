#include "frame/GenerationData.h"

namespace tavimere::frame {

namespace {
constexpr int kFieldCount = 7;  // the marker and the six values
}

Text composeGenerationReply(const GenerationDataSet& data) {
    const Text* values[] = {&data.twoCharNamePool, &data.namesPerRunText, &data.wordPool,
                            &data.characterPool,   &data.networkDataText, &data.scorePlaceholder};
    Text reply{kGenerationReplyMarker};
    reply += kGenerationFieldSeparator;
    for (const Text* v : values) {
        if (platform::containsText(*v, kGenerationFieldSeparator)) return {};
        reply += *v;
        reply += kGenerationFieldSeparator;
    }
    // A value the reader would take differently is never sent: one that ends in a lone lead
    // byte, for one, joins the separator after it into a character and shifts every field.
    if (parseGenerationReply(reply) != data) return {};
    return reply;
}

GenerationDataSet parseGenerationReply(std::string_view reply) {
    // Every field, the last one included, must be ended by its separator: a cut-off reply
    // carries nothing.
    if (platform::countOccurrences(reply, kGenerationFieldSeparator) < kFieldCount) return {};
    if (platform::getDelimitedField(reply, kGenerationFieldSeparator, 1) != kGenerationReplyMarker)
        return {};
    auto field = [&](int n) { return platform::getDelimitedField(reply, kGenerationFieldSeparator, n); };
    GenerationDataSet data;
    data.twoCharNamePool = field(2);
    data.namesPerRunText = field(3);
    data.wordPool = field(4);
    data.characterPool = field(5);
    data.networkDataText = field(6);
    data.scorePlaceholder = field(7);
    return data;
}

}  // namespace tavimere::frame
