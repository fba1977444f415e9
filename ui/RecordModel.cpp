#include "ui/RecordModel.h"

#include "core/HistoryText.h"

RecordModel::RecordModel(const RecordHistory& history, QObject* parent)
    : QAbstractTableModel(parent), history_(history), rows_(static_cast<int>(history.solves().size()))
{
}

int RecordModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int RecordModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(history_column_titles().size());
}

std::optional<size_t> RecordModel::history_row(int row) const
{
    if (row < 0 || row >= rows_) return std::nullopt;
    return static_cast<size_t>(rows_ - 1 - row);
}

int RecordModel::table_row(size_t history_row) const { return rows_ - 1 - static_cast<int>(history_row); }

QStringList RecordModel::cells(int row) const
{
    const auto h = history_row(row);
    if (!h || *h >= history_.solves().size()) return {};
    // Not known yet: being found while this run's solve has no answer.
    const SolveEntry* e = history_.session_entry(*h);
    const bool pending = e && SessionRecord::finding_shortest(*e);
    QStringList out;
    const SolveSummary& s = history_.solves()[*h];
    for (const std::string& cell : history_cells(s, solve_number(s), pending, s.undo ? undo_slides(*h) : -1))
        out << QString::fromStdString(cell);
    return out;
}

QStringList RecordModel::copy_cells(int row) const
{
    const auto h = history_row(row);
    if (!h || *h >= history_.solves().size()) return {};
    const SolveSummary& s = history_.solves()[*h];
    QStringList out;
    for (const std::string& cell : history_copy_cells(s, solve_number(s), s.undo ? undo_slides(*h) : -1))
        out << QString::fromStdString(cell);
    return out;
}

int RecordModel::undo_slides(size_t history_row) const
{
    auto slides_of = [](const SolveEntry& e) { return e.charted ? static_cast<int>(e.path.size()) : -1; };
    if (const SolveEntry* e = history_.session_entry(history_row)) return slides_of(*e);
    const int64_t id = history_.solves()[history_row].id;
    const auto known = slides_.find(id);
    if (known != slides_.end()) return known->second;
    const std::optional<SolveEntry> e = history_.details(history_row);
    return slides_[id] = e ? slides_of(*e) : -1;
}

QVariant RecordModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole) return cells(index.row()).value(index.column());
    if (role == Qt::TextAlignmentRole) {
        // Figures to the right; the date and the help words to the left.
        const bool words = index.column() == 1 || index.column() == 7;
        return QVariant::fromValue(words ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant RecordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromStdString(history_column_titles()[static_cast<size_t>(section)]);
}

void RecordModel::appended(size_t rows)
{
    const int now = static_cast<int>(history_.solves().size());
    const int added = static_cast<int>(rows);
    // The oldest may have gone as the new ones came (the session's cap).
    const int dropped = rows_ + added - now;
    if (dropped < 0 || dropped > rows_) {
        reset();  // not the rows shown with new ones on top
        return;
    }
    if (dropped > 0) {
        beginRemoveRows({}, rows_ - dropped, rows_ - 1);
        rows_ -= dropped;
        endRemoveRows();
    }
    // A shortest solution or a chart found changes cells of rows shown (and
    // a dropped row the numbers); one signal over all of them only has the
    // view drawn again.
    if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
    if (added == 0) return;
    beginInsertRows({}, 0, added - 1);
    rows_ = now;
    endInsertRows();
}

void RecordModel::removed(size_t history_row)
{
    const int row = table_row(history_row);
    if (row < 0 || row >= rows_ || static_cast<int>(history_.solves().size()) != rows_ - 1) {
        reset();
        return;
    }
    beginRemoveRows({}, row, row);
    --rows_;
    endRemoveRows();
}

void RecordModel::reset()
{
    beginResetModel();
    rows_ = static_cast<int>(history_.solves().size());
    endResetModel();
}

void RecordModel::words_changed()
{
    const int columns = columnCount();
    emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
    if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columns - 1), {Qt::DisplayRole});
}
