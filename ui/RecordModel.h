#pragma once
// The record's solves as a table model for the record window, newest first:
// a solve recorded becomes a row inserted on top, a solve dropped at the
// record's cap a row removed at the bottom, and the cells are read from
// the record when drawn, so that a change costs the rows it touches.

#include <QAbstractTableModel>

#include "core/SessionRecord.h"

class RecordModel : public QAbstractTableModel {
    Q_OBJECT
public:
    RecordModel(const SessionRecord& record, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The solve of a row, 0 when none.
    int number_at(int row) const;

    // Brings the rows up to the record after a change: new solves inserted
    // on top, dropped ones removed at the bottom, the cells redrawn.
    void update();

private:
    const SessionRecord& record_;
    // The solves shown: numbers first_ to last_, newest (last_) in row 0.
    int first_ = 1, last_ = 0;
};
