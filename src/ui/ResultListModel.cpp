#include "ui/ResultListModel.h"

#include <QHeaderView>
#include <QPixmap>
#include <QTableView>
#include <iterator>

#include "platform/EmbeddedData.h"
#include "ui/Gbk.h"

namespace tavimere::ui {

using engine::NameRow;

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
    const auto& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return toQString(row[static_cast<std::size_t>(index.column())]);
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

void ResultListModel::appendRows(std::vector<NameRow> rows) {
    if (rows.empty()) return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    if (rows_.empty()) {
        rows_ = std::move(rows);
    } else {
        rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()),
                     std::make_move_iterator(rows.end()));
    }
    endInsertRows();
}

void ResultListModel::clear() {
    if (rows_.empty()) return;
    beginResetModel();
    rows_.clear();
    rows_.shrink_to_fit();
    endResetModel();
}

platform::Text ResultListModel::cellText(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return {};
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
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
