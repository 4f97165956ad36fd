#pragma once
// The model behind the result list "超级列表框1": rows of eight GBK text columns, appended in
// batches. Texts stay GBK in the model and become QStrings only when the view paints a cell,
// so a fill of 100,000 rows costs little more than moving them in.
#include <QAbstractTableModel>
#include <QIcon>
#include <vector>

#include "engine/generation/NameRow.h"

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
    void appendRows(std::vector<engine::NameRow> rows);
    // Deletes every row.
    void clear();

    const std::vector<engine::NameRow>& rows() const { return rows_; }
    // The GBK text of a cell; empty outside the list.
    platform::Text cellText(int row, int column) const;

    // The icon of column 0 (the list's icon 32): a 16 x 16 picture carried in data/pictures.
    static QIcon rowIcon();

    // Gives a table view this model and the list's design (configureView).
    void attach(QTableView* view);
    // The list's design: the column widths, the hidden body column, fixed row heights (so that
    // a long list costs nothing to lay out), whole-row selection, no editing.
    static void configureView(QTableView* view);

private:
    std::vector<engine::NameRow> rows_;
    QIcon icon_;
};

}  // namespace tavimere::ui
