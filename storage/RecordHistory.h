#pragma once
// The whole record the record window shows: every stored solve of one
// category (core/SolveCategory.h: a board size and how its boards were
// dealt; the other game's too, as of the last reload) and this run's
// solves of it that could not be stored, oldest first. Speedsolvers keep
// each size's and each kind of deal's times and bests apart: so does the
// history. A row's id is the
// store's key, or minus the session's number for a solve kept in memory. The session's own
// solves are read from the session record, whose charts fill in while the
// game runs; older ones from the store when chosen. UI thread only.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/GoalResult.h"
#include "core/RecordStats.h"
#include "core/SessionRecord.h"
#include "core/SolveCategory.h"
#include "storage/RecordStore.h"

class RecordHistory {
public:
    // store: none when nothing is kept (korvane --no-save). The rows are
    // of the size given, of the kind of deal of the board on the game.
    RecordHistory(SessionRecord& session, RecordStore* store, int size = 4);

    // Keeps the session's solves in store from now on, each as it is
    // recorded and its distances as they are found (none: nothing is kept),
    // and reads the stored ones; those stored without their shortest length
    // have it found in the background.
    void set_store(RecordStore* store);
    // Called when keeping stops: at set_store when the store cannot keep the
    // record, or when a write fails while it could. Not again at each
    // failure after, nor for a solve deleted while its distances were found.
    std::function<void()> on_problem;
    // Called when keeping resumes after a problem, with the number of this
    // run's solves written then that could not be written before.
    std::function<void(size_t written)> on_resumed;
    // Writes this run's solves not yet stored, oldest first (as each new solve
    // does first). Returns whether all are stored now.
    bool keep_pending();
    // This run's solves (not deleted) that are stored, and those kept in
    // memory only: lost if the game ends before they can be written.
    size_t kept_this_run() const;
    size_t unkept_this_run() const;
    // Whether a failed write is tried again at the next solve.
    bool retrying() const { return store_ && store_->retrying(); }
    // Counts the stored solves whose distances were found in this run: a
    // copy of one read before is out of date when it changed.
    uint64_t stored_found() const { return stored_found_; }
    // Reads the stored solves anew.
    void reload();
    // The board size whose solves the rows are.
    int size() const { return category_.size; }
    // The rows of another size, of the same kind of deal, read anew.
    void set_size(int size);
    // The sizes that have solves, stored or of this run, smallest first.
    std::vector<int> sizes() const;
    // The category whose solves the rows are.
    const SolveCategory& category() const { return category_; }
    // The rows of another category, read anew.
    void set_category(const SolveCategory& c);
    // The categories of the rows' size that have solves, stored or of this
    // run, with the one shown; in their order.
    std::vector<SolveCategory> categories() const;
    // The category the next solve of the board on the game falls in.
    SolveCategory category_in_force() const;
    // Shows c, or where c has no solve, the category of the newest solve of
    // c's size (else c all the same).
    void open_at(const SolveCategory& c);
    // The solves that count in c's figures, stored or of this run.
    size_t ranked_in(const SolveCategory& c) const;
    // The bests ("単発", "5回平均", "12回平均") that a solve of this run,
    // just recorded, beat among the solves of its size; the rows are then
    // of its size, with it.
    std::vector<std::string> bests_beaten(const SolveEntry& e);
    // The same with the category's current averages, the solve among them.
    GoalFigures goal_figures(const SolveEntry& e);
    // Brings the rows up to the session after it changed: its new solves
    // appended, the shortest lengths found since written in. Returns the
    // number of rows appended.
    size_t sync();

    // Oldest first.
    const std::vector<SolveSummary>& solves() const { return solves_; }
    // The row of a solve, none when it is not there.
    std::optional<size_t> row_of(int64_t id) const;
    // The whole solve of a row: the session's entry for this run's solves,
    // else as stored; none when it is gone.
    std::optional<SolveEntry> details(size_t row) const;
    // This run's entry of a row (its chart may still be computed), or null.
    const SolveEntry* session_entry(size_t row) const;
    // Deletes the solve of a row from the store and from the rows.
    bool remove(size_t row);

    RecordStats all_time() const;
    RecordStats this_run() const;
    // The store's solves of every size; none when nothing is kept.
    std::optional<int64_t> stored() const;
    // Why the record is not kept, empty when it is.
    std::string problem() const;

    SessionRecord& session() { return session_; }
    const SessionRecord& session() const { return session_; }

private:
    SessionRecord& session_;
    RecordStore* store_;
    SolveCategory category_;
    std::vector<SolveSummary> solves_;
    // The categories with solves of the size, and the newest solve's.
    std::vector<SolveCategory> found_;
    std::optional<SolveCategory> newest_;
    int64_t newest_ms_ = 0;
    std::unordered_map<int64_t, size_t> rows_;  // the row of each id
    std::unordered_set<int> removed_;           // this run's solves deleted
    int synced_ = 0;  // the newest session number in the rows
    bool keeping_ = true;  // as last told: false after on_problem until on_resumed
    std::deque<int64_t> unmeasured_;  // stored solves whose distances are yet to be asked
    bool measuring_ = false;
    uint64_t stored_found_ = 0;
    // The rows' figures as last computed, for the rows as they were then.
    uint64_t changes_ = 0;  // counts the reloads and deletions
    mutable std::optional<RecordStats> all_time_;
    mutable size_t all_time_rows_ = 0;
    mutable uint64_t all_time_stamp_ = 0;
    void tell_problem();
    // A write succeeded or failed: says so when keeping stops or resumes.
    void wrote(bool ok, size_t written = 0);
    void measure_next();
    // Whether a solve belongs in the rows: of their category.
    bool shown(const SolveSummary& s) const { return category_of(s) == category_; }
    void found(const SolveSummary& s);
};
