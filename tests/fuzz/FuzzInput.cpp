/*
 * Prints a broken property and the start of its detail to stderr, then aborts the process.
 */
#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>

namespace tavimere::fuzz {

void fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    if (!detail.empty()) {
        std::fprintf(stderr, "  detail (%zu bytes):", detail.size());
        // Unsigned char keeps a byte like 0xB0 from printing as FFFFFFB0 where char is signed; the
        // size printed above is uncut.
        for (unsigned char c : detail.substr(0, 200)) std::fprintf(stderr, " %02X", c);
        std::fprintf(stderr, "\n");
    }
    std::abort();
}

}  // namespace tavimere::fuzz
