#pragma once
// A text that one thread stores while others read it: readers always take a finished
// value (the old one or the new one, never a torn one).
#include <memory>
#include <mutex>
#include <string>

namespace tavimere::frame {

class PublishedText {
public:
    using Snapshot = std::shared_ptr<const std::string>;

    // A finished value; the old one is released once its last reader lets go.
    void publish(std::string value) {
        auto next = std::make_shared<const std::string>(std::move(value));
        std::lock_guard lock(mutex_);
        value_.swap(next);
    }
    Snapshot snapshot() const {
        std::lock_guard lock(mutex_);
        return value_;
    }
    // A copy of the current value.
    std::string value() const { return *snapshot(); }
    bool empty() const { return snapshot()->empty(); }
    void clear() { publish({}); }

private:
    mutable std::mutex mutex_;
    Snapshot value_ = std::make_shared<const std::string>();
};

}  // namespace tavimere::frame
