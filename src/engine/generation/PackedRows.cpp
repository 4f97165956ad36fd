#include "engine/generation/PackedRows.h"

#include <algorithm>
#include <cstring>

namespace tavimere::engine {

namespace {
// A batch's blocks start small and double up to the model's block size, so that a batch of
// a few rows takes little and a long one few allocations.
constexpr std::size_t kFirstBlockBytes = std::size_t(64) << 10;
constexpr std::size_t kBlockBytes = std::size_t(4) << 20;
// A block of a batch that holds less than this is copied rather than taken over.
constexpr std::size_t kCopiedBlockBytes = std::size_t(1) << 20;
}  // namespace

std::string_view PackedRows::cell(std::size_t row, std::size_t column) const {
    if (row >= rowCount_ || column >= kColumnCount) return {};
    const Row& r = entry(row);
    if (r.block & kLongRow) {
        const LongRow& l = longRows_[r.block & ~kLongRow];
        const std::uint32_t begin = column == 0 ? 0 : l.ends[column - 1];
        return {blocks_[l.block].bytes.get() + l.start + begin, l.ends[column] - begin};
    }
    const std::uint32_t begin = column == 0 ? 0 : r.ends[column - 1];
    return {blocks_[r.block].bytes.get() + r.start + begin, std::size_t(r.ends[column] - begin)};
}

NameRow PackedRows::row(std::size_t row) const {
    NameRow out;
    if (row >= rowCount_) return out;
    for (std::size_t c = 0; c < kColumnCount; ++c) out.cells[c] = Text(cell(row, c));
    return out;
}

void PackedRows::grow(std::size_t bytes) {
    std::size_t capacity = blocks_.empty() ? kFirstBlockBytes : std::min(kBlockBytes, blocks_.back().capacity * 2);
    capacity = std::max(capacity, bytes);
    Block block;
    block.capacity = capacity;
    block.bytes = std::make_unique_for_overwrite<char[]>(capacity);
    blocks_.push_back(std::move(block));
}

void PackedRows::append(const NameRow& row) {
    std::size_t bytes = 0;
    for (const auto& cell : row.cells) bytes += cell.size();
    char* out = startRow(bytes);
    CellEnds ends{};
    std::uint32_t end = 0;
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        const auto& cell = row.cells[c];
        if (!cell.empty()) std::memcpy(out + end, cell.data(), cell.size());
        end += static_cast<std::uint32_t>(cell.size());
        ends[c] = end;
    }
    finishRow(ends);
}

void PackedRows::addChunk() { chunks_.push_back(std::make_unique_for_overwrite<Row[]>(kChunkRows)); }

void PackedRows::addLongRow(std::uint32_t block, std::uint32_t start, const CellEnds& ends) {
    Row r{};
    r.block = kLongRow | static_cast<std::uint32_t>(longRows_.size());
    longRows_.push_back({block, start, ends});
    pushRow(r);
}

void PackedRows::append(PackedRows&& batch) {
    if (batch.rowCount_ == 0) return;
    if (rowCount_ == 0 && longRows_.empty()) {
        *this = std::move(batch);
        batch.clear();
        return;
    }
    // Where each block of the batch lands here: its index and the offset of its first byte.
    struct Place {
        std::uint32_t block;
        std::uint32_t offset;
    };
    std::vector<Place> places;
    places.reserve(batch.blocks_.size());
    for (Block& b : batch.blocks_) {
        Block* last = blocks_.empty() ? nullptr : &blocks_.back();
        if (last && last->capacity - last->used >= b.used) {
            if (b.used) std::memcpy(last->bytes.get() + last->used, b.bytes.get(), b.used);
            places.push_back({static_cast<std::uint32_t>(blocks_.size() - 1), static_cast<std::uint32_t>(last->used)});
            last->used += b.used;
        } else if (b.used >= kCopiedBlockBytes || b.used * 2 >= b.capacity) {
            places.push_back({static_cast<std::uint32_t>(blocks_.size()), 0});
            blocks_.push_back(std::move(b));
        } else {
            Block own;
            own.capacity = std::max(kBlockBytes, b.used);
            own.bytes = std::make_unique_for_overwrite<char[]>(own.capacity);
            std::memcpy(own.bytes.get(), b.bytes.get(), b.used);
            own.used = b.used;
            places.push_back({static_cast<std::uint32_t>(blocks_.size()), 0});
            blocks_.push_back(std::move(own));
        }
        b = Block();
    }
    for (std::size_t i = 0; i < batch.rowCount_; ++i) {
        Row r = batch.entry(i);
        if (r.block & kLongRow) {
            LongRow l = batch.longRows_[r.block & ~kLongRow];
            const Place& p = places[l.block];
            l.block = p.block;
            l.start += p.offset;
            r.block = kLongRow | static_cast<std::uint32_t>(longRows_.size());
            longRows_.push_back(l);
        } else {
            const Place& p = places[r.block];
            r.block = p.block;
            r.start += p.offset;
        }
        pushRow(r);
    }
    textBytes_ += batch.textBytes_;
    batch.clear();
}

void PackedRows::clear() {
    chunks_.clear();
    chunks_.shrink_to_fit();
    rowCount_ = 0;
    longRows_.clear();
    longRows_.shrink_to_fit();
    blocks_.clear();
    blocks_.shrink_to_fit();
    textBytes_ = 0;
    pending_ = 0;
}

}  // namespace tavimere::engine
