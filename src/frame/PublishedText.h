#pragma once
// A text that one thread stores while others read it: readers always take a finished
// value (the old one or the new one, never a torn one).
//
// A text that grows (the name lists of a run) is appended in place under the lock while no
// reader holds the buffer; when the buffer is full or a reader holds it, the writer moves to a
// buffer of twice the size (the reader keeps the old one). So a run that publishes its lists
// at every batch copies each byte a bounded number of times, not once per batch.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace tavimere::frame {

class PublishedText {
public:
    using Snapshot = std::shared_ptr<const std::string>;

    // A finished value; the old one is released once its last reader lets go.
    void publish(std::string value) {
        auto next = std::make_shared<std::string>(std::move(value));
        std::lock_guard lock(mutex_);
        buffer_.swap(next);
        bufferShared_ = false;
    }
    // The value followed by `more`, published as one finished value. Only one thread may
    // write a given text at a time (publish, append, clear).
    void append(std::string_view more) {
        if (more.empty()) return;
        std::unique_lock lock(mutex_);
        if (bufferShared_ || buffer_->capacity() - buffer_->size() < more.size()) {
            // A new buffer of twice the size, filled outside the lock (only this writer changes
            // buffer_, and readers of the old one keep it as it is).
            std::shared_ptr<const std::string> old = buffer_;
            lock.unlock();
            auto bigger = std::make_shared<std::string>();
            bigger->reserve(std::max<std::size_t>(2 * (old->size() + more.size()), 64));
            bigger->append(*old);
            bigger->append(more);
            lock.lock();
            buffer_ = std::move(bigger);
            bufferShared_ = false;
        } else {
            // In place: no reader holds this buffer (bufferShared_ is false), and none can
            // take it while the lock is held.
            buffer_->append(more);
        }
    }
    // Room for `bytes` in all, so that appends up to there copy nothing (the writer only; a
    // reader keeps the buffer it holds).
    void reserve(std::size_t bytes) {
        std::unique_lock lock(mutex_);
        if (!bufferShared_ && buffer_->capacity() >= bytes) return;
        std::shared_ptr<const std::string> old = buffer_;
        lock.unlock();
        auto bigger = std::make_shared<std::string>();
        bigger->reserve(std::max(bytes, old->size()));
        bigger->append(*old);
        lock.lock();
        buffer_ = std::move(bigger);
        bufferShared_ = false;
    }
    Snapshot snapshot() const {
        std::lock_guard lock(mutex_);
        // The buffer itself; the next append moves to a new one.
        bufferShared_ = true;
        return buffer_;
    }
    // A copy of the current value.
    std::string value() const { return *snapshot(); }
    bool empty() const {
        std::lock_guard lock(mutex_);
        return buffer_->empty();
    }
    void clear() { publish({}); }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<std::string> buffer_ = std::make_shared<std::string>();
    mutable bool bufferShared_ = false;  // a reader may hold buffer_
};

}  // namespace tavimere::frame
