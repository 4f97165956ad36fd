// The packed row store: rows written cell by cell or in place read back as they went in,
// through batches taken over in every way (small ones copied, large blocks taken whole, rows
// of 64 KiB and more kept with wide ends).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/generation/PackedRows.h"

using namespace tavimere;
using engine::NameRow;
using engine::PackedRows;
using platform::Text;

namespace {

// Row number n, its cells of varied lengths (some empty); every `longEvery`-th row holds a
// cell of 70,000 bytes.
NameRow makeRow(std::size_t n, std::size_t longEvery = 0) {
    NameRow row;
    for (std::size_t c = 0; c < NameRow::kColumnCount; ++c) {
        const std::size_t length = (n * 7 + c * 3) % 23;
        row.cells[c] = Text(length, static_cast<char>('a' + (n + c) % 26));
        if (length > 2) row.cells[c][0] = static_cast<char>('0' + c);
    }
    row.cells[NameRow::kNumber] = std::to_string(n);
    if (longEvery && n % longEvery == 0) row.cells[NameRow::kTraditional] = Text(70000, static_cast<char>('A' + n % 26));
    return row;
}

void expectRows(const PackedRows& rows, const std::vector<NameRow>& expected, const char* what) {
    ASSERT_EQ(rows.size(), expected.size()) << what;
    std::size_t bytes = 0;
    for (std::size_t r = 0; r < expected.size(); ++r) {
        ASSERT_EQ(rows.row(r), expected[r]) << what << ", row " << r;
        for (std::size_t c = 0; c < NameRow::kColumnCount; ++c) {
            ASSERT_EQ(rows.cell(r, c), expected[r].cells[c]) << what << ", row " << r << " cell " << c;
            bytes += expected[r].cells[c].size();
        }
    }
    EXPECT_EQ(rows.textBytes(), bytes) << what;
}

TEST(PackedRows, RowsReadBackAsWritten) {
    PackedRows rows;
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(rows.row(0), NameRow());
    EXPECT_EQ(rows.cell(0, 0), "");

    std::vector<NameRow> made;
    for (std::size_t n = 0; n < 40000; ++n) {  // more than one chunk of the row table, blocks of every size
        made.push_back(makeRow(n, 9973));
        rows.append(made.back());
    }
    made.push_back(NameRow());  // every cell empty
    rows.append(made.back());
    expectRows(rows, made, "appended");
    EXPECT_EQ(rows.cell(rows.size(), 0), "");
    EXPECT_EQ(rows.cell(0, NameRow::kColumnCount), "");

    // In place: room offered, less used.
    char* out = rows.startRow(100);
    const std::string cells = "1nameab";
    std::copy(cells.begin(), cells.end(), out);
    rows.finishRow({1, 5, 5, 5, 5, 7, 7, 7});
    NameRow inPlace;
    inPlace.cells = {"1", "name", "", "", "", "ab", "", ""};
    made.push_back(inPlace);
    expectRows(rows, made, "written in place");

    rows.clear();
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(rows.textBytes(), 0u);
    rows.append(makeRow(5));
    expectRows(rows, {makeRow(5)}, "after clearing");
}

TEST(PackedRows, BatchesAreTakenOverInOrder) {
    // Batch sizes: one row (copied behind the last row), a few thousand (blocks copied or
    // taken), tens of thousands (large blocks taken whole), with long rows among them, and
    // an empty batch.
    struct Case {
        const char* name;
        std::vector<std::size_t> batchSizes;
        std::size_t longEvery;
    } cases[] = {
        {"small batches", {1, 1, 3, 1, 2}, 0},
        {"growing batches", {1, 10, 1000, 30000, 5, 70000, 1}, 0},
        {"with long rows", {1, 40, 2000, 1, 25000, 3}, 37},
        {"an empty batch", {0, 4, 0, 9000, 0}, 1000},
    };
    for (const Case& c : cases) {
        PackedRows list;
        std::vector<NameRow> made;
        std::size_t n = 0;
        for (std::size_t size : c.batchSizes) {
            PackedRows batch;
            for (std::size_t i = 0; i < size; ++i, ++n) {
                made.push_back(makeRow(n, c.longEvery));
                batch.append(made.back());
            }
            list.append(std::move(batch));
            EXPECT_TRUE(batch.empty()) << c.name;
            EXPECT_EQ(batch.textBytes(), 0u) << c.name;
        }
        expectRows(list, made, c.name);
        // The list keeps taking rows of its own after batches.
        made.push_back(makeRow(n, 1));
        list.append(made.back());
        expectRows(list, made, c.name);
    }
}

}  // namespace
