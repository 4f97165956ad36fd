#pragma once
// Cutting one fuzz input into the pieces a target needs: a few leading bytes as small
// numbers, then texts separated by a marker byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavimere::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    // The next byte (0 when none is left).
    std::uint8_t byte() {
        if (rest_.empty()) return 0;
        auto b = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }
    // The text up to the next 0xFF byte (or the end); the marker is taken away. 0xFF is never
    // a GBK lead or trail byte, so every other byte pattern reaches the texts.
    std::string text() {
        std::size_t end = rest_.find('\xFF');
        std::string out(rest_.substr(0, end));
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return out;
    }
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

// Stops the run with the message; libFuzzer then saves and prints the input.
[[noreturn]] void fail(const char* what, std::string_view detail = {});

}  // namespace tavimere::fuzz
