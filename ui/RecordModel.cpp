#include "ui/RecordModel.h"

namespace {

std::pair<int, int> numbers_of(const SessionRecord& record)
{
    const auto& all = record.entries();
    if (all.empty()) return {1, 0};
    return {all.front().number, all.back().number};
}

}  // namespace

RecordModel::RecordModel(const SessionRecord& record, QObject* parent)
    : QAbstractTableModel(parent), record_(record)
{
    std::tie(first_, last_) = numbers_of(record_);
}

int RecordModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : last_ - first_ + 1; }

int RecordModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(SessionRecord::column_titles().size());
}

int RecordModel::number_at(int row) const { return row >= 0 && row < rowCount() ? last_ - row : 0; }

QVariant RecordModel::data(const QModelIndex& index, int role) const
{
    const SolveEntry* e = record_.find(number_at(index.row()));
    if (!e) return {};
    if (role == Qt::DisplayRole) {
        const std::vector<std::string> cells = SessionRecord::cells(*e);
        return QString::fromStdString(cells[static_cast<size_t>(index.column())]);
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(index.column() < 6 ? Qt::AlignRight | Qt::AlignVCenter
                                                      : Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

QVariant RecordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromStdString(SessionRecord::column_titles()[static_cast<size_t>(section)]);
}

void RecordModel::update()
{
    const auto [first, last] = numbers_of(record_);
    if (first == first_ && last == last_) {
        // A shortest solution or a chart found changes cells of rows shown;
        // one signal over all of them only has the view drawn again.
        if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    if (last < first || first < first_ || last < last_ || first > last_ + 1) {
        // Not the rows shown grown at the top and cut at the bottom.
        beginResetModel();
        first_ = first;
        last_ = last;
        endResetModel();
        return;
    }
    if (first > first_) {
        const int rows = rowCount();
        beginRemoveRows({}, rows - (first - first_), rows - 1);
        first_ = first;
        endRemoveRows();
    }
    if (last > last_) {
        beginInsertRows({}, 0, last - last_ - 1);
        last_ = last;
        endInsertRows();
    }
}
