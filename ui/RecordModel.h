#pragma once
// The whole history of solves as a table model for the record window,
// newest on top: a new solve becomes a row inserted on top, a deleted one
// a row removed, and the cells are read from the history when drawn, so
// that a history of any length costs the rows in view.

#include <QAbstractTableModel>
#include <QStringList>
#include <unordered_map>

#include "storage/RecordHistory.h"

class RecordModel : public QAbstractTableModel {
    Q_OBJECT
public:
    RecordModel(const RecordHistory& history, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The history's row (oldest 0) of a table row, none when out of range.
    std::optional<size_t> history_row(int row) const;
    // The table row of a history row.
    int table_row(size_t history_row) const;
    // The texts of a table row.
    QStringList cells(int row) const;
    // The same as copied for a spreadsheet (history_copy_cells).
    QStringList copy_cells(int row) const;

    // Brings the rows up to the history after appended new solves were
    // synced in: inserted on top, the cells of the rest redrawn.
    void appended(size_t rows);
    // A history row deleted from the history.
    void removed(size_t history_row);
    // Everything read anew (after a reload).
    void reset();
    // The titles and the cells' words are to be read anew: the language changed.
    void words_changed();

private:
    // The slides made in a solve with undo, read once from its path; -1
    // when not known (its path too long to keep, or the solve gone).
    int undo_slides(size_t history_row) const;

    const RecordHistory& history_;
    int rows_ = 0;
    mutable std::unordered_map<int64_t, int> slides_;  // by the solve's key
};
