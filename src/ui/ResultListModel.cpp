#include "ui/ResultListModel.h"

#include <QHeaderView>
#include <QPixmap>
#include <QTableView>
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

void ResultListModel::appendRows(engine::PackedRows rows) {
    if (rows.empty()) return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    rows_.append(std::move(rows));
    endInsertRows();
}

void ResultListModel::appendRows(const std::vector<NameRow>& rows) {
    engine::PackedRows packed;
    for (const NameRow& row : rows) packed.append(row);
    appendRows(std::move(packed));
}

void ResultListModel::clear() {
    if (rows_.empty()) return;
    beginResetModel();
    rows_.clear();
    endResetModel();
#if defined(__GLIBC__)
    // The blocks were large allocations (returned at once); the row table and the strings
    // that passed through may leave free memory inside the heap, which goes back here.
    malloc_trim(0);
#endif
}

std::string_view ResultListModel::cellView(int row, int column) const {
    if (row < 0 || column < 0) return {};
    return rows_.cell(static_cast<std::size_t>(row), static_cast<std::size_t>(column));
}

platform::Text ResultListModel::cellText(int row, int column) const {
    return platform::Text(cellView(row, column));
}

NameRow ResultListModel::row(int row) const {
    if (row < 0) return {};
    return rows_.row(static_cast<std::size_t>(row));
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
