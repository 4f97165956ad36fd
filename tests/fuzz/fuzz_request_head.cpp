// The site's request front on any bytes: a head is judged without harm; a complete head
// rewritten for the library keeps at most one single range, is itself a complete head of the
// same body length, and is never longer than the head it came from.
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
    const std::string rewritten = site::withoutMultipleRanges(head);
    if (rewritten.size() > head.size()) fail("the rewritten head grew", head);
    bool comma = false;
    const int ranges = rangeLines(rewritten, comma);
    if (ranges > 1 || (ranges == 1 && comma)) fail("more than one range left for the library", head);
    const site::HeadCheck again = site::checkRequestHead(rewritten, limits);
    if (again.verdict != site::HeadCheck::Verdict::Complete || again.headLength != rewritten.size() ||
        again.bodyLength != check.bodyLength)
        fail("the rewritten head is judged otherwise", head);
    return 0;
}
