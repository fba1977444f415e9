#include "ui/RecordWindow.h"

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "core/Arrangement.h"
#include "core/BoardClipboard.h"
#include "ui/RecordModel.h"

const char* const kRecordTitle = "記録";
const char* const kRecordAgain = "もう一度";
const char* const kRecordCopy = "コピー";
const char* const kRecordNote = "記録はファイルに残りません。ゲームを終えると消えます。";

namespace {

const char* const kChartPath = "あなたの手順";
const char* const kChartIdeal = "最短の手順";
const char* const kChartFarther = "遠ざかった手";
const char* const kChartAxisX = "手数";
const char* const kChartAxisY = "最短まであと";
const char* const kChartWaiting = "最短手数を計算しています…";
const char* const kChartTooLong = "手数が多すぎるため、グラフはありません。";
const char* const kChartNoMemory = "メモリが足りないため、最短手数を求められませんでした。";
const char* const kChartProgress = "グラフの計算 %v / %m";

QString q(const std::string& s) { return QString::fromStdString(s); }

// An axis of whole moves from 0 to top, its ticks on whole numbers (1, 2, 5,
// 10, 20, 50 ... apart) so that no label is rounded off its tick.
QValueAxis* moves_axis(const char* title, int top)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat("%d");
    axis->setRange(0, top);
    int step = 1;
    for (int scale = 1; top / step > 10; scale *= 10)
        for (int m : {1, 2, 5})
            if (top / step > 10) step = m * scale;
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    return axis;
}

}  // namespace

RecordWindow::RecordWindow(SessionRecord& record, Game& game, QWidget* owner)
    : QWidget(owner, Qt::Window), record_(record), game_(game)
{
    setObjectName("RecordWindow");
    setWindowTitle(kRecordTitle);

    model_ = new RecordModel(record_, this);
    table_ = new QTableView(this);
    table_->setObjectName("RecordTable");
    table_->setModel(model_);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    for (int c = 0; c < model_->columnCount(); ++c) header->resizeSection(c, header->sectionSizeHint(c));
    fit_columns(0, model_->rowCount() - 1);
    connect(model_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { fit_columns(first, last); });

    summary_ = new QLabel(this);
    summary_->setObjectName("RecordSummary");
    progress_ = new QProgressBar(this);
    progress_->setObjectName("RecordProgress");
    progress_->setFormat(kChartProgress);
    progress_->hide();

    chart_ = new QChart;
    chart_->legend()->setAlignment(Qt::AlignBottom);
    view_ = new QChartView(chart_, this);  // owns the chart
    view_->setObjectName("RecordChart");
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumSize(420, 260);
    view_->setFocusPolicy(Qt::NoFocus);  // the keys go from the table to the buttons

    again_ = new QPushButton(kRecordAgain, this);
    again_->setObjectName("BtnAgain");
    copy_ = new QPushButton(kRecordCopy, this);
    copy_->setObjectName("BtnCopy");
    auto* note = new QLabel(kRecordNote, this);
    note->setObjectName("RecordNote");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(again_);
    buttons->addWidget(copy_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 2);
    layout->addWidget(summary_);
    layout->addWidget(progress_);
    layout->addWidget(view_, 3);
    layout->addLayout(buttons);
    layout->addWidget(note);
    resize(520, 620);

    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
    connect(again_, &QPushButton::clicked, this, [this] { BtnAgainClick(); });
    connect(copy_, &QPushButton::clicked, this, [this] { BtnCopyClick(); });
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { draw_chart(); });
    record_.changed = [w = QPointer<RecordWindow>(this)] {
        if (w) w->refresh();
    };
    refresh();
}

void RecordWindow::fit_columns(int first, int last)
{
    // Each column as wide as its title and the widest text it has held: the
    // rows come in measured once, and only a wider one widens the column,
    // so that no change has every cell measured again. The shortest and the
    // efficiency, filled in later, get room for theirs from the start.
    static const char* const later[] = {"", "", "", "00", "000.0", "", ""};
    QHeaderView* header = table_->horizontalHeader();
    const QFontMetrics metrics = table_->fontMetrics();
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1) + 1;
    const int columns = static_cast<int>(std::size(later));
    std::vector<int> width(columns);
    for (int c = 0; c < columns; ++c)
        width[c] = std::max(header->sectionSize(c), metrics.horizontalAdvance(later[c]) + margin);
    for (int r = first; r <= last; ++r)
        if (const SolveEntry* e = record_.find(model_->number_at(r))) {
            const std::vector<std::string> cells = SessionRecord::cells(*e);
            for (int c = 0; c < columns; ++c)
                width[c] = std::max(width[c], metrics.horizontalAdvance(q(cells[c])) + margin);
        }
    for (int c = 0; c < columns; ++c)
        if (width[c] != header->sectionSize(c)) header->resizeSection(c, width[c]);
}

void RecordWindow::show_now()
{
    if (chosen() == 0 && model_->rowCount() > 0) table_->selectRow(0);
    show();
    raise();
    activateWindow();
}

int RecordWindow::chosen() const
{
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    return rows.isEmpty() ? 0 : model_->number_at(rows.front().row());
}

void RecordWindow::BtnAgainClick()
{
    if (const SolveEntry* e = record_.find(chosen())) paste_board(game_, format_arrangement(e->start));
}

void RecordWindow::BtnCopyClick() { QGuiApplication::clipboard()->setText(q(record_.tab_separated())); }

void RecordWindow::refresh()
{
    const bool busy = record_.charting() != 0;
    progress_->setVisible(busy);
    if (busy) {
        progress_->setMaximum(std::max(1, record_.chart_total()));
        progress_->setValue(record_.chart_done());
    }

    model_->update();
    // The chosen solve's row stays in view as new rows push it down.
    const QModelIndexList chosen_rows = table_->selectionModel()->selectedRows();
    if (!chosen_rows.isEmpty()) table_->scrollTo(chosen_rows.front());
    summary_->setText(q(record_.summary_text()));
    draw_chart();
}

void RecordWindow::draw_chart()
{
    const SolveEntry* e = record_.find(chosen());
    const bool ready = e && !e->distances.empty();
    const bool no_memory = e && e->no_memory;
    const int number = e ? e->number : 0;
    if (number == charted_ && ready == charted_ready_ && no_memory == charted_no_memory_) return;
    charted_ = number;
    charted_ready_ = ready;
    charted_no_memory_ = no_memory;

    chart_->removeAllSeries();
    for (QAbstractAxis* axis : chart_->axes()) {
        chart_->removeAxis(axis);
        delete axis;
    }
    if (!e) {
        chart_->setTitle("");
        return;
    }
    if (no_memory) {
        chart_->setTitle(kChartNoMemory);
        return;
    }
    if (!ready) {
        chart_->setTitle(e->charted ? kChartWaiting : kChartTooLong);
        return;
    }
    chart_->setTitle(QString("%1 %2").arg(q(SessionRecord::column_titles()[0])).arg(e->number));

    const SolveChart data = chart_of(*e);
    auto* path = new QLineSeries;
    path->setName(kChartPath);
    auto* ideal = new QLineSeries;
    ideal->setName(kChartIdeal);
    QPen dashed(QColor(0x60, 0x60, 0x60));
    dashed.setStyle(Qt::DashLine);
    ideal->setPen(dashed);
    auto* farther = new QScatterSeries;
    farther->setName(kChartFarther);
    farther->setColor(QColor(0xD0, 0x20, 0x20));
    farther->setMarkerSize(7);

    int top = std::max(0, data.ideal_start);
    for (size_t i = 0; i < data.distance.size(); ++i)
        if (data.distance[i] >= 0) {
            path->append(static_cast<qreal>(i), data.distance[i]);
            top = std::max(top, data.distance[i]);
        }
    if (data.ideal_start >= 0) {
        ideal->append(0, data.ideal_start);
        ideal->append(data.ideal_start, 0);
    }
    for (int i : data.farther) farther->append(i, data.distance[static_cast<size_t>(i)]);

    // One move of room above the highest point keeps its mark inside the plot.
    QValueAxis* x = moves_axis(kChartAxisX, std::max(1, static_cast<int>(data.distance.size()) - 1));
    QValueAxis* y = moves_axis(kChartAxisY, top + 1);
    chart_->addAxis(x, Qt::AlignBottom);
    chart_->addAxis(y, Qt::AlignLeft);
    for (QXYSeries* s : std::initializer_list<QXYSeries*>{path, ideal, farther}) {
        chart_->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
    }
}
