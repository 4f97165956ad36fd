#include "ui/ResultListModel.h"

#include <QHeaderView>
#include <QPixmap>
#include <QTableView>
#include <algorithm>
#include <cstring>
#include <iterator>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/EmbeddedData.h"
#include "ui/Gbk.h"

namespace tavimere::ui {

using engine::NameRow;
using platform::Text;

ResultListModel::ResultListModel(QObject* parent) : QAbstractTableModel(parent), icon_(rowIcon()) {}

int ResultListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ResultListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(NameRow::kColumnCount);
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return toQString(cellView(index.row(), index.column()));
        case Qt::DecorationRole:
            if (index.column() == NameRow::kNumber) return icon_;
            return {};
        default:
            return {};
    }
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return {};
    return QString::fromUtf8(engine::kNameRowColumns[static_cast<std::size_t>(section)].titleUtf8);
}

void ResultListModel::pack(const NameRow& row) {
    std::size_t bytes = 0;
    for (const auto& cell : row.cells) bytes += cell.size();
    if (blocks_.empty() || blocks_.back().capacity - blocks_.back().used < bytes) {
        Block block;
        block.capacity = std::max(kBlockBytes, bytes);
        block.bytes = std::make_unique_for_overwrite<char[]>(block.capacity);
        blocks_.push_back(std::move(block));
    }
    Block& block = blocks_.back();
    PackedRow packed;
    packed.block = static_cast<std::uint32_t>(blocks_.size() - 1);
    packed.start = static_cast<std::uint32_t>(block.used);
    char* out = block.bytes.get() + block.used;
    std::uint32_t end = 0;
    for (std::size_t c = 0; c < NameRow::kColumnCount; ++c) {
        const auto& cell = row.cells[c];
        std::memcpy(out + end, cell.data(), cell.size());
        end += static_cast<std::uint32_t>(cell.size());
        packed.ends[c] = end;
    }
    block.used += bytes;
    rows_.push_back(packed);
}

void ResultListModel::appendRows(std::vector<NameRow> rows) {
    if (rows.empty()) return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    rows_.reserve(rows_.size() + rows.size());
    for (const NameRow& row : rows) pack(row);
    endInsertRows();
}

void ResultListModel::clear() {
    if (rows_.empty()) return;
    beginResetModel();
    rows_.clear();
    rows_.shrink_to_fit();
    blocks_.clear();
    blocks_.shrink_to_fit();
    endResetModel();
#if defined(__GLIBC__)
    // The blocks were large allocations (returned at once); the row table and the strings
    // that passed through may leave free memory inside the heap, which goes back here.
    malloc_trim(0);
#endif
}

std::string_view ResultListModel::cellView(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return {};
    const PackedRow& packed = rows_[static_cast<std::size_t>(row)];
    const auto c = static_cast<std::size_t>(column);
    const std::uint32_t begin = c == 0 ? 0 : packed.ends[c - 1];
    return std::string_view(blocks_[packed.block].bytes.get() + packed.start + begin,
                            packed.ends[c] - begin);
}

platform::Text ResultListModel::cellText(int row, int column) const {
    return platform::Text(cellView(row, column));
}

NameRow ResultListModel::row(int row) const {
    NameRow out;
    if (row < 0 || row >= rowCount()) return out;
    for (std::size_t c = 0; c < NameRow::kColumnCount; ++c)
        out.cells[c] = Text(cellView(row, static_cast<int>(c)));
    return out;
}

QIcon ResultListModel::rowIcon() {
    static const QIcon icon = [] {
        QPixmap picture;
        if (auto bytes = platform::embeddedFile("pictures/result_icon.png"))
            picture.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                                 static_cast<uint>(bytes->size()), "PNG");
        return QIcon(picture);
    }();
    return icon;
}

void ResultListModel::attach(QTableView* view) {
    view->setModel(this);
    configureView(view);
}

void ResultListModel::configureView(QTableView* view) {
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->setShowGrid(false);
    view->setIconSize(QSize(16, 16));
    view->verticalHeader()->setVisible(false);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(18);
    view->horizontalHeader()->setHighlightSections(false);
    for (std::size_t c = 0; c < NameRow::kColumnCount; ++c) {
        const int width = engine::kNameRowColumns[c].width;
        if (width == 0)
            view->setColumnHidden(static_cast<int>(c), true);
        else
            view->setColumnWidth(static_cast<int>(c), width);
    }
}

}  // namespace tavimere::ui
