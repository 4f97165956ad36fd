#pragma once
// Rows of the result list in packed form: the bytes of the eight cells of a row lie one after
// the other in large blocks, and a row is its place in a block and the ends of its cells
// (24 bytes beside its text instead of eight strings). A run writes its rows straight into a
// batch of this form, and the list's model takes the batch over: its large blocks change
// hands without a copy, a small batch's bytes are copied behind the model's last row.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/generation/NameRow.h"

namespace tavimere::engine {

class PackedRows {
public:
    static constexpr std::size_t kColumnCount = NameRow::kColumnCount;
    // The ends of a row's cells, counted from the row's first byte.
    using CellEnds = std::array<std::uint32_t, kColumnCount>;

    PackedRows() = default;
    PackedRows(PackedRows&&) noexcept = default;
    PackedRows& operator=(PackedRows&&) noexcept = default;
    PackedRows(const PackedRows&) = delete;
    PackedRows& operator=(const PackedRows&) = delete;

    std::size_t size() const { return rowCount_; }
    bool empty() const { return rowCount_ == 0; }
    // The bytes of all cells.
    std::size_t textBytes() const { return textBytes_; }

    // A cell as a view into the rows (valid until the rows change); empty outside.
    std::string_view cell(std::size_t row, std::size_t column) const;
    // A whole row; an empty row outside.
    NameRow row(std::size_t row) const;

    // Appends a row.
    void append(const NameRow& row);
    // Writing a row in place: room for `bytes` bytes, filled by the caller with the cells one
    // after the other, then finishRow with the cells' ends (the last one at most `bytes`).
    char* startRow(std::size_t bytes) {
        if (blocks_.empty() || blocks_.back().capacity - blocks_.back().used < bytes) grow(bytes);
        pending_ = bytes;
        Block& block = blocks_.back();
        return block.bytes.get() + block.used;
    }
    void finishRow(const CellEnds& ends) {
        Block& block = blocks_.back();
        const std::size_t bytes = ends[kColumnCount - 1] < pending_ ? ends[kColumnCount - 1] : pending_;
        addRow(static_cast<std::uint32_t>(blocks_.size() - 1), static_cast<std::uint32_t>(block.used), ends);
        block.used += bytes;
        textBytes_ += bytes;
        pending_ = 0;
    }
    // Takes every row of `batch` over, after the rows here; `batch` is left empty.
    void append(PackedRows&& batch);
    // Deletes every row and gives the blocks back.
    void clear();

private:
    // A row's place; a row of 64 KiB or more keeps its place and ends in `longRows_` and has
    // kLongRow set in `block` beside the index there.
    struct Row {  // trivial, so that a fresh chunk is not zeroed
        std::uint32_t block;
        std::uint32_t start;
        std::array<std::uint16_t, kColumnCount> ends;
    };
    struct LongRow {
        std::uint32_t block = 0;
        std::uint32_t start = 0;
        CellEnds ends{};
    };
    static constexpr std::uint32_t kLongRow = 0x80000000u;
    static constexpr std::size_t kShortRowBytes = 0xFFFF;
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t capacity = 0;
        std::size_t used = 0;
    };
    // The row table in chunks of fixed size, so that it grows without moving what it holds.
    static constexpr std::size_t kChunkShift = 14;
    static constexpr std::size_t kChunkRows = std::size_t(1) << kChunkShift;
    const Row& entry(std::size_t row) const { return chunks_[row >> kChunkShift][row & (kChunkRows - 1)]; }
    void pushRow(const Row& row) {
        const std::size_t slot = rowCount_ & (kChunkRows - 1);
        if (slot == 0) addChunk();
        chunks_.back()[slot] = row;
        ++rowCount_;
    }
    void addChunk();
    void addRow(std::uint32_t block, std::uint32_t start, const CellEnds& ends) {
        if (ends[kColumnCount - 1] > kShortRowBytes) return addLongRow(block, start, ends);
        Row r;
        r.block = block;
        r.start = start;
        for (std::size_t c = 0; c < kColumnCount; ++c) r.ends[c] = static_cast<std::uint16_t>(ends[c]);
        pushRow(r);
    }
    void addLongRow(std::uint32_t block, std::uint32_t start, const CellEnds& ends);
    void grow(std::size_t bytes);

    std::vector<std::unique_ptr<Row[]>> chunks_;
    std::size_t rowCount_ = 0;
    std::vector<LongRow> longRows_;
    std::vector<Block> blocks_;
    std::size_t textBytes_ = 0;
    std::size_t pending_ = 0;  // bytes offered by startRow
};

}  // namespace tavimere::engine
