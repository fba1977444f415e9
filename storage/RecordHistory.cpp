#include "storage/RecordHistory.h"

#include <algorithm>
#include <set>

#include "core/GoalResult.h"

RecordHistory::RecordHistory(SessionRecord& session, RecordStore* store, int size)
    : session_(session), store_(store), category_(category_of(size, session.deal_kind(), session.deal_walk()))
{
    reload();
}

void RecordHistory::set_store(RecordStore* store)
{
    store_ = store;
    session_.on_solved = [this](SolveEntry&) {
        if (store_) keep_pending();
    };
    session_.on_found = [this](const SolveEntry& e) {
        if (store_ && e.stored_id != 0) wrote(store_->update_distances(e));
    };
    if (store_ && !store_->problem().empty()) tell_problem();
    reload();
    unmeasured_.clear();
    if (store_)
        for (int64_t id : store_->unmeasured()) unmeasured_.push_back(id);
    measure_next();
}

bool RecordHistory::keep_pending()
{
    if (!store_) return false;
    size_t written = 0;
    for (const SolveEntry& kept : session_.entries()) {
        if (kept.stored_id != 0 || removed_.count(kept.number)) continue;
        SolveEntry* e = session_.entry(kept.number);
        if (!store_->add(*e)) {
            wrote(false);
            return false;
        }
        ++written;
    }
    // The newest was written at once when all before it were.
    if (written > 0) wrote(true, written - 1);
    return true;
}

size_t RecordHistory::kept_this_run() const
{
    size_t n = 0;
    for (const SolveEntry& e : session_.entries()) n += e.stored_id != 0 && !removed_.count(e.number);
    return n;
}

size_t RecordHistory::unkept_this_run() const
{
    size_t n = 0;
    for (const SolveEntry& e : session_.entries()) n += e.stored_id == 0 && !removed_.count(e.number);
    return n;
}

void RecordHistory::wrote(bool ok, size_t written)
{
    if (!ok) {
        tell_problem();
        return;
    }
    if (keeping_ || !store_->problem().empty()) return;
    keeping_ = true;
    if (on_resumed) on_resumed(written);
}

void RecordHistory::tell_problem()
{
    if (!keeping_) return;
    keeping_ = false;
    if (on_problem) on_problem();
}

void RecordHistory::measure_next()
{
    // One at a time, each read as its turn comes.
    while (!measuring_ && store_ && !unmeasured_.empty()) {
        const int64_t id = unmeasured_.front();
        unmeasured_.pop_front();
        std::optional<SolveEntry> e = store_->load(id);
        if (!e || !SessionRecord::finding_shortest(*e)) continue;
        measuring_ = true;
        const bool asked = session_.chart_stored(std::move(*e), [this](const SolveEntry& found) {
            measuring_ = false;
            ++stored_found_;
            if (const std::optional<size_t> row = row_of(found.stored_id)) solves_[*row].shortest = found.shortest;
            if (store_) wrote(store_->update_distances(found));
            measure_next();
        });
        if (!asked) measuring_ = false;  // no one answers for its size
    }
}

void RecordHistory::reload()
{
    // The size's solves, those of the category shown kept as the rows.
    found_.clear();
    newest_.reset();
    solves_.clear();
    if (store_)
        for (SolveSummary& s : store_->summaries(category_.size)) {
            found(s);
            if (shown(s)) solves_.push_back(std::move(s));
        }
    rows_.clear();
    for (size_t i = 0; i < solves_.size(); ++i) rows_[solves_[i].id] = i;
    ++changes_;
    synced_ = 0;
    sync();
}

void RecordHistory::found(const SolveSummary& s)
{
    const SolveCategory c = category_of(s);
    if (std::find(found_.begin(), found_.end(), c) == found_.end()) found_.push_back(c);
    if (!newest_ || s.finished_ms >= newest_ms_) {
        newest_ = c;
        newest_ms_ = s.finished_ms;
    }
}

void RecordHistory::set_size(int size)
{
    category_.size = size;
    reload();
}

void RecordHistory::set_category(const SolveCategory& c)
{
    category_ = c;
    reload();
}

std::vector<SolveCategory> RecordHistory::categories() const
{
    std::vector<SolveCategory> out = found_;
    if (std::find(out.begin(), out.end(), category_) == out.end()) out.push_back(category_);
    std::sort(out.begin(), out.end());
    return out;
}

SolveCategory RecordHistory::category_in_force() const
{
    return category_of(session_.deal_size(), session_.deal_kind(), session_.deal_walk());
}

void RecordHistory::open_at(const SolveCategory& c)
{
    set_category(c);
    if (solves_.empty() && newest_ && *newest_ != c) set_category(*newest_);
}

size_t RecordHistory::ranked_in(const SolveCategory& c) const
{
    if (!c.ranked()) return 0;
    std::vector<SolveSummary> all = store_ ? store_->summaries(c.size) : std::vector<SolveSummary>{};
    for (const SolveEntry& e : session_.entries())
        if (e.stored_id == 0 && !removed_.count(e.number)) all.push_back(summary_of(e));
    return ranked_count(all, c);
}

std::vector<int> RecordHistory::sizes() const
{
    std::set<int> found;
    if (store_)
        for (int n : store_->sizes()) found.insert(n);
    for (const SolveEntry& e : session_.entries())
        if (!removed_.count(e.number)) found.insert(e.size);
    return {found.begin(), found.end()};
}

std::vector<std::string> RecordHistory::bests_beaten(const SolveEntry& e)
{
    if (category_of(e) != category_) set_category(category_of(e));
    const int64_t id = summary_of(e).id;
    std::optional<size_t> row = row_of(id);
    RecordStats then;
    if (row) {
        // Read with the rows already: the figures without it.
        std::vector<SolveSummary> before = solves_;
        before.erase(before.begin() + static_cast<std::ptrdiff_t>(*row));
        then = record_stats(before);
    } else {
        // The figures before it are those last computed; those with it
        // are computed once, for the window too.
        then = all_time();
        sync();
        row = row_of(id);
    }
    return row ? new_bests(then, all_time(), *row) : std::vector<std::string>{};
}

GoalFigures RecordHistory::goal_figures(const SolveEntry& e)
{
    GoalFigures f;
    f.bests = bests_beaten(e);
    if (category_.ranked()) {
        const RecordStats now = all_time();
        f.ao5 = now.ao5;
        f.ao12 = now.ao12;
    }
    return f;
}

size_t RecordHistory::sync()
{
    size_t appended = 0;
    for (const SolveEntry& e : session_.entries()) {
        if (e.size != category_.size || removed_.count(e.number)) continue;
        const int64_t id = summary_of(e).id;
        auto row = rows_.find(id);
        if (row == rows_.end() && e.stored_id != 0 && (row = rows_.find(-int64_t{e.number})) != rows_.end()) {
            // Kept in memory when it was made, stored since: its row goes by its key now.
            const size_t at = row->second;
            rows_.erase(row);
            solves_[at].id = id;
            row = rows_.emplace(id, at).first;
        }
        if (row != rows_.end()) {
            // Found since: the shortest length, or the solve stored by now.
            solves_[row->second].shortest = e.shortest;
            continue;
        }
        if (e.number <= synced_) continue;  // deleted, or gone from the store meanwhile
        const SolveSummary s = summary_of(e);
        found(s);
        if (!shown(s)) continue;
        rows_[id] = solves_.size();
        solves_.push_back(summary_of(e));
        ++appended;
    }
    if (!session_.entries().empty()) synced_ = std::max(synced_, session_.entries().back().number);
    return appended;
}

std::optional<size_t> RecordHistory::row_of(int64_t id) const
{
    const auto row = rows_.find(id);
    if (row == rows_.end()) return std::nullopt;
    return row->second;
}

const SolveEntry* RecordHistory::session_entry(size_t row) const
{
    if (row >= solves_.size()) return nullptr;
    const int64_t id = solves_[row].id;
    if (id < 0) return session_.find(static_cast<int>(-id));
    for (const SolveEntry& e : session_.entries())
        if (e.stored_id == id) return &e;
    return nullptr;
}

std::optional<SolveEntry> RecordHistory::details(size_t row) const
{
    if (const SolveEntry* e = session_entry(row)) return *e;
    if (row >= solves_.size() || !store_ || solves_[row].id <= 0) return std::nullopt;
    return store_->load(solves_[row].id);
}

bool RecordHistory::remove(size_t row)
{
    if (row >= solves_.size()) return false;
    const SolveEntry* e = session_entry(row);
    const int64_t id = solves_[row].id;
    if (id > 0 && (!store_ || !store_->remove(id))) return false;
    if (e) removed_.insert(e->number);
    solves_.erase(solves_.begin() + static_cast<std::ptrdiff_t>(row));
    ++changes_;
    rows_.clear();
    for (size_t i = 0; i < solves_.size(); ++i) rows_[solves_[i].id] = i;
    return true;
}

RecordStats RecordHistory::all_time() const
{
    // Over a long history the figures take a while: computed once for each
    // change of the rows (a shortest length found changes none of them).
    if (!all_time_ || all_time_rows_ != solves_.size() || all_time_stamp_ != changes_) {
        all_time_ = record_stats(solves_);
        all_time_rows_ = solves_.size();
        all_time_stamp_ = changes_;
    }
    return *all_time_;
}

RecordStats RecordHistory::this_run() const
{
    std::vector<SolveSummary> run;
    for (const SolveEntry& e : session_.entries())
        if (!removed_.count(e.number) && shown(summary_of(e))) run.push_back(summary_of(e));
    return record_stats(run);
}

std::optional<int64_t> RecordHistory::stored() const
{
    if (!store_) return std::nullopt;
    return store_->count();
}

std::string RecordHistory::problem() const { return store_ ? store_->problem() : std::string(); }
