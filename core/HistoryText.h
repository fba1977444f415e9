#pragma once
// The words of the record window over the whole history: its columns, the
// cells of a row, the lines under the table and the local dates.

#include <cstdint>
#include <string>
#include <vector>

#include "core/RecordStats.h"
#include "core/SolveCategory.h"
#include "core/SolveEntry.h"

// A moment (UTC milliseconds since 1970) in local time: "2026-12-16 14:05",
// or the date alone ("2026-12-16").
std::string local_time_text(int64_t utc_ms, bool with_time = true);

// The number a solve goes by in the record: the store's key, given once
// when it was kept (1 the first solve kept, of any size), or its number in
// this run for a solve kept in memory only. A deletion changes no other
// solve's number.
int64_t solve_number(const SolveSummary& s);

// The record's texts below are in the language in force (tr_text).
std::vector<std::string> history_column_titles();
// The cells of a solve numbered number. Its shortest not known: "…" while
// it is being found (pending), else "—". slides: the slides made, undone
// ones too (-1 not known); where they are more than the moves counted, the
// moves read "48（50）". The help column names a pasted, retried or
// replayed board's kind beside the help.
std::vector<std::string> history_cells(const SolveSummary& s, int64_t number, bool pending, int slides = -1);

// The same for copying into a spreadsheet: the slides with undone ones in a
// column of their own after the moves (the moves without undo), every
// figure a plain number, and an empty cell for one not known.
std::vector<std::string> history_copy_titles();
std::vector<std::string> history_copy_cells(const SolveSummary& s, int64_t number, int slides = -1);

// Seconds as the record shows them: "12.34 秒".
std::string seconds_text(double seconds);

// The lines under the table: the whole history's count, best single and
// best averages, each with its date, then this run's.
std::string history_summary_text(const RecordStats& all_time, const RecordStats& this_run);

// The line over them: the category's current averages of 5 and 12 (of its
// newest solves that count), or for the unranked category that its solves
// count in no best or average.
std::string current_averages_text(const SolveCategory& c, const RecordStats& st);
