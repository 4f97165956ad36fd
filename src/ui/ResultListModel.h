#pragma once
// The model behind the result list "超级列表框1": rows of eight GBK text columns, appended in
// batches. Texts stay GBK in the model and become QStrings only when the view paints a cell,
// so a fill of 100,000 rows costs little more than moving them in.
//
// The rows are kept compactly (engine::PackedRows): the bytes of every cell of a row lie one
// after the other in large blocks, and a row is its place in a block and the ends of its
// cells (about 90 bytes a row instead of eight strings). A run's batches arrive in that form
// and are taken over without repacking. Clearing the list gives the blocks back to the system.
#include <QAbstractTableModel>
#include <QIcon>
#include <string_view>
#include <vector>

#include "engine/generation/NameRow.h"
#include "engine/generation/PackedRows.h"

class QTableView;

namespace tavimere::ui {

class ResultListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ResultListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Appends a batch at the end (one insertion for the whole batch).
    void appendRows(engine::PackedRows rows);
    void appendRows(const std::vector<engine::NameRow>& rows);
    // Deletes every row.
    void clear();

    // The GBK text of a cell; empty outside the list.
    platform::Text cellText(int row, int column) const;
    // The same text as a view into the model (valid until the list changes).
    std::string_view cellView(int row, int column) const;
    // A whole row as the run made it; an empty row outside the list.
    engine::NameRow row(int row) const;

    // The icon of column 0 (the list's icon 32): a 16 x 16 picture carried in data/pictures.
    static QIcon rowIcon();

    // Gives a table view this model and the list's design (configureView).
    void attach(QTableView* view);
    // The list's design: the column widths, the hidden body column, fixed row heights (so that
    // a long list costs nothing to lay out), whole-row selection, no editing.
    static void configureView(QTableView* view);

private:
    engine::PackedRows rows_;
    QIcon icon_;
};

}  // namespace tavimere::ui
