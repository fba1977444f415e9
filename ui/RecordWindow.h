#pragma once
// The record window (Main > 記録): the session's hand solves as a table,
// newest first, the best and the averages under it, and the chart of the
// chosen solve: the shortest distance of each position the player passed
// through, beside the ideal diagonal. Non-modal; closing it only hides it.

#include <QWidget>

#include "core/Game.h"
#include "core/SessionRecord.h"

class QChart;
class QChartView;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class RecordModel;

extern const char* const kRecordTitle;
extern const char* const kRecordAgain;
extern const char* const kRecordCopy;
extern const char* const kRecordNote;

class RecordWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own, owned by owner; shows what record holds and puts
    // boards back on game.
    RecordWindow(SessionRecord& record, Game& game, QWidget* owner);

    // Shows the window (or raises it) with the newest solve chosen when none is.
    void show_now();

    // The solve of the chosen row, 0 when none.
    int chosen() const;
    // "もう一度": the chosen solve's start on the main board, as a paste.
    void BtnAgainClick();
    // "コピー": the table as tab-separated text on the clipboard.
    void BtnCopyClick();

    QTableView* table() const { return table_; }
    QChart* chart() const { return chart_; }

private:
    void refresh();
    void draw_chart();
    void fit_columns(int first, int last);

    SessionRecord& record_;
    Game& game_;
    RecordModel* model_;
    QTableView* table_;
    QLabel* summary_;
    QProgressBar* progress_;
    QChartView* view_;
    QChart* chart_;
    QPushButton* again_;
    QPushButton* copy_;
    int charted_ = -1;         // the solve the chart shows
    bool charted_ready_ = false;  // and whether its distances were there
    bool charted_no_memory_ = false;  // or could not be had
};
