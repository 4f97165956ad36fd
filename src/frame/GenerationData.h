#pragma once
// The generation data that the start-up thread fetches from the product's web service, and
// the form in which the service sends them.
//
// Request: a GET of  base + sitePath + "/startdata.asp"  (no query).
// Reply:   GBK text, fields ended by "/":
//     "TAVIMERE-DATA/" twoCharNamePool "/" namesPerRunText "/" wordPool "/"
//     characterPool "/" networkDataText "/" scorePlaceholder "/"
// "/" is a single byte that is never the trail byte of a GBK character, so the fields are
// separated with getDelimitedField. A reply that does not begin with the marker field (an
// error page, a truncated body, another service) carries no data: all six values are empty.
#include <string_view>

#include "platform/text/Text.h"

namespace tavimere::frame {

using platform::Text;

struct GenerationDataSet {
    Text twoCharNamePool;   // double-byte characters, read two bytes at a time
    Text namesPerRunText;   // decimal number, e.g. "2000"
    Text wordPool;          // two-character words, read four bytes at a time
    Text characterPool;     // double-byte characters, read two bytes at a time
    Text networkDataText;   // not empty when the data arrived
    Text scorePlaceholder;  // normally "分数"

    bool operator==(const GenerationDataSet&) const = default;
};

// The address below the site path.
inline constexpr std::string_view kGenerationDataPath = "/startdata.asp";
inline constexpr std::string_view kGenerationReplyMarker = "TAVIMERE-DATA";
inline constexpr std::string_view kGenerationFieldSeparator = "/";

// The reply for a data set. A data set that this form cannot carry (a value holds the
// separator, or ends in a lone lead byte that would swallow the separator after it) answers
// the empty text: every reply composed parses back to its data set.
Text composeGenerationReply(const GenerationDataSet& data);
// The data set a reply carries; all empty when the reply is not of this form.
GenerationDataSet parseGenerationReply(std::string_view reply);

}  // namespace tavimere::frame
