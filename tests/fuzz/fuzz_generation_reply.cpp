// The generation reply: any reply parses without harm; whatever parses composes back to a
// reply that parses to the same values; six values either compose to a reply that parses back
// to them or are refused (never a reply that the program would read otherwise).
#include "FuzzInput.h"
#include "frame/GenerationData.h"

using namespace tavimere::frame;
using tavimere::fuzz::fail;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view whole(reinterpret_cast<const char*>(data), size);
    const GenerationDataSet parsed = parseGenerationReply(whole);
    if (parsed != GenerationDataSet{}) {
        const Text again = composeGenerationReply(parsed);
        if (again.empty()) fail("values that arrived in a reply cannot be sent again", whole);
        if (parseGenerationReply(again) != parsed) fail("a recomposed reply reads otherwise", whole);
    }

    tavimere::fuzz::FuzzInput in(data, size);
    GenerationDataSet values;
    Text* fields[] = {&values.twoCharNamePool, &values.namesPerRunText, &values.wordPool,
                      &values.characterPool,   &values.networkDataText, &values.scorePlaceholder};
    for (Text* f : fields) *f = in.text();
    const Text reply = composeGenerationReply(values);
    if (!reply.empty() && parseGenerationReply(reply) != values) fail("a composed reply reads otherwise", reply);
    // Values without the separator and without a lone lead byte at their end are always sent.
    bool sendable = true;
    for (Text* f : fields) {
        if (f->find('/') != Text::npos) sendable = false;
        std::size_t i = 0;
        while (i < f->size()) i += tavimere::platform::characterLength(*f, i);
        if (!f->empty() && tavimere::platform::isLeadByte(f->back())) {
            // The last character is a lone lead byte when the walk ended on it as one byte.
            std::size_t last = 0;
            for (std::size_t k = 0; k < f->size(); k += tavimere::platform::characterLength(*f, k)) last = k;
            if (last == f->size() - 1) sendable = false;
        }
    }
    bool allEmpty = true;
    for (Text* f : fields) allEmpty = allEmpty && f->empty();
    if (sendable && !allEmpty && reply.empty()) fail("sendable values were refused");
    return 0;
}
