#pragma once
// The record window (Main > 記録): every hand solve of one board size (the
// game's when the window opens; 大きさ chooses another, shown only where
// solves of more than one size are kept) as a table, newest first, the best
// figures of that size's whole history and of this run under it, and two charts: the chosen solve's shortest distance of
// each position the player passed through, beside the ideal diagonal, and
// the time of every solve with its rolling average of 12. The chosen solve
// can be put back, replayed on the main board or deleted, the history
// copied or written to a CSV file. Non-modal; closing it only hides it.

#include <QWidget>
#include <optional>

#include "core/Game.h"
#include "storage/RecordHistory.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class RecordModel;
class ReplayDriver;

extern const char* const kRecordTitle;
extern const char* const kRecordAgain;
extern const char* const kRecordCopy;
extern const char* const kRecordNote;
extern const char* const kRecordReplay;
extern const char* const kRecordDelete;
extern const char* const kRecordDeleteQuestion;
extern const char* const kRecordExport;
extern const char* const kRecordAgainQuestion;
extern const char* const kRecordSize;

// Why the record cannot be kept (RecordStore::problem), in the language in force.
QString store_problem_text(const std::string& problem);

class RecordWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own, owned by owner; shows what history holds and
    // puts boards back on game.
    RecordWindow(RecordHistory& history, Game& game, QWidget* owner);

    // Reads the history anew and shows the window (or raises it), the
    // chosen solve kept, else the newest chosen.
    void show_now();

    // The all-time number of the chosen solve (1 the oldest), 0 when none.
    int chosen() const;
    // "もう一度": the chosen solve's start on the main board, as a paste.
    void BtnAgainClick();
    // "再生": the chosen solve replayed on the main board.
    void BtnReplayClick();
    // "削除": the chosen solve deleted once the player agrees.
    void BtnDeleteClick();
    // "コピー": the table as tab-separated text on the clipboard.
    void BtnCopyClick();
    // "書き出し…": the history as CSV, to a file the player names.
    void BtnExportClick();
    // Writes the history as CSV to path; the reason in the language in
    // force when it could not be written, empty when it was.
    QString export_csv(const QString& path) const;

    QTableView* table() const { return table_; }
    QChart* chart() const { return chart_; }
    QChart* times_chart() const { return times_; }
    // Moved beside the game (as it is placed when it opens) when it
    // covers some of the game's window.
    void keep_clear_of(QWidget* game);
    ReplayDriver* replay() const { return replay_; }
    // The board sizes offered, in their order, and the one shown.
    QComboBox* size_chooser() const { return sizes_; }
    // The categories of the size shown (how the boards were dealt), in
    // their order, and the one shown.
    QComboBox* category_chooser() const { return kinds_; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<size_t> chosen_row() const;
    // The chosen solve whole: this run's entry, or the store's as loaded once.
    const SolveEntry* chosen_entry();
    void refresh();
    // The rows read anew at the history's size, the newest chosen, and
    // the sizes offered anew.
    void show_size();
    // Every text in the language in force (at the start and when it changes).
    void show_texts();
    void fill_sizes();
    void update_replay_button();
    SolveCategory shown_category_;  // the category whose rows the table holds
    std::vector<SolveCategory> offered_;  // the categories in kinds_, in its order
    // Sized to fit the screen and moved beside the game, the first time.
    void place();
    bool placed_ = false;
    // The screen has no room for the window beside the game: it covers
    // some of it, and its note says so.
    bool crowded_ = false;
    static constexpr int kGap = 8;  // between the game and this window
    // The buttons in rows of columns each (one column at the fewest).
    static constexpr int kButtons = 5;
    void arrange_buttons(int columns);
    // The splitter's height shared between the table and the charts.
    void share_height();
    // The table's height with three rows in view.
    int three_rows() const;
    class QSplitter* split_;
    // As many columns as fit a window of that width.
    void fit_buttons(int width);
    int button_columns_ = 0;
    void chosen_changed();
    // Drawn again when the chosen solve or its distances changed, or anew.
    void draw_chart(bool anew = false);
    void draw_times();
    void show_figures();
    void fit_columns(int first, int last);

    RecordHistory& history_;
    Game& game_;
    RecordModel* model_;
    QTableView* table_;
    QLabel* summary_;
    QLabel* note_;
    QProgressBar* progress_;
    QTabWidget* tabs_;
    QChartView* view_;
    QChart* chart_;
    QChartView* times_view_;
    QChart* times_;
    QPushButton* again_;
    QPushButton* replay_button_;
    QPushButton* delete_;
    QPushButton* copy_;
    QPushButton* export_;
    class QGridLayout* buttons_;
    QWidget* size_row_;
    QLabel* size_label_;
    QComboBox* sizes_;
    QLabel* kind_label_;
    QComboBox* kinds_;
    QLabel* current_;  // the category's current averages, or why it has none
    ReplayDriver* replay_;
    std::optional<SolveEntry> loaded_;  // the stored solve chosen, as read
    uint64_t stored_found_seen_ = 0;  // history_.stored_found() when loaded_ was last read
    int64_t charted_ = 0;               // the solve the chart shows (its key), 0 none
    bool charted_ready_ = false;        // and whether its distances were there
    bool charted_no_memory_ = false;    // or could not be had
    bool times_stale_ = true;           // the times chart is to be drawn again when shown
};
