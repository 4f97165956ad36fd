// The site's request front on any bytes: a head is judged without harm; a complete head gets
// CR LF line ends (a CR before each bare LF, nothing else changed) and stays a complete head;
// rewritten for the library it keeps at most one single range, is itself a complete head of
// the same body length, and is never longer than the head it came from.
#include "FuzzInput.h"
#include "RequestFront.h"

using namespace tavimere;
using tavimere::fuzz::fail;

namespace {

int rangeLines(std::string_view head, bool& comma) {
    int n = 0;
    comma = false;
    std::size_t start = head.find('\n');
    while (start != std::string_view::npos && start + 1 < head.size()) {
        std::size_t end = head.find('\n', start + 1);
        std::string_view line = head.substr(start + 1, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (line.size() >= 6) {
            std::string name(line.substr(0, 6));
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (name == "range:") {
                ++n;
                if (line.find(',') != std::string_view::npos) comma = true;
            }
        }
        start = end;
    }
    return n;
}

// The bytes with every CR LF written as LF.
std::string lfLineEnds(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) out += s[i];
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    site::FrontLimits limits;
    limits.maxHeadBytes = 2048;
    limits.maxHeaderLines = 20;
    limits.maxRequestLineBytes = 512;
    limits.maxBodyBytes = 256;
    const site::HeadCheck check = site::checkRequestHead(bytes, limits);
    if (check.verdict != site::HeadCheck::Verdict::Complete) return 0;
    if (check.headLength > bytes.size() || check.headLength > limits.maxHeadBytes) fail("a head beyond the bytes or the bound", bytes);
    if (check.bodyLength > limits.maxBodyBytes) fail("a body beyond the bound", bytes);
    const std::string head(bytes.substr(0, check.headLength));
    const std::string normalized = site::withCrLfLineEnds(head);
    std::size_t bareLfs = 0;
    for (std::size_t i = 0; i < head.size(); ++i)
        if (head[i] == '\n' && (i == 0 || head[i - 1] != '\r')) ++bareLfs;
    for (std::size_t i = 0; i < normalized.size(); ++i)
        if (normalized[i] == '\n' && (i == 0 || normalized[i - 1] != '\r')) fail("a bare LF left", head);
    if (normalized.size() != head.size() + bareLfs || lfLineEnds(normalized) != lfLineEnds(head))
        fail("CR LF line ends changed more than the line ends", head);
    // The added CRs may take a head over the byte bounds, which were checked before.
    site::FrontLimits roomy = limits;
    roomy.maxRequestLineBytes += 1;
    roomy.maxHeadBytes *= 2;
    const site::HeadCheck crlf = site::checkRequestHead(normalized, roomy);
    if (crlf.verdict != site::HeadCheck::Verdict::Complete || crlf.headLength != normalized.size() ||
        crlf.bodyLength != check.bodyLength)
        fail("the head with CR LF line ends is judged otherwise", head);
    const std::string rewritten = site::withoutMultipleRanges(normalized);
    if (rewritten.size() > normalized.size()) fail("the rewritten head grew", head);
    bool comma = false;
    const int ranges = rangeLines(rewritten, comma);
    if (ranges > 1 || (ranges == 1 && comma)) fail("more than one range left for the library", head);
    const site::HeadCheck again = site::checkRequestHead(rewritten, roomy);
    if (again.verdict != site::HeadCheck::Verdict::Complete || again.headLength != rewritten.size() ||
        again.bodyLength != check.bodyLength)
        fail("the rewritten head is judged otherwise", head);
    return 0;
}
