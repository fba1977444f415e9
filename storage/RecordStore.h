#pragma once
// Where the player's hand solves are kept between runs: an SQLite database
// under the XDG data folder. Every solve is written in a transaction of its
// own as it reaches the goal; a file that cannot be used is never changed,
// and the store then keeps nothing more for the rest of the run (the game
// keeps that run's record in memory). UI thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SolveEntry.h"

class RecordStore {
public:
    virtual ~RecordStore() = default;

    // Why the record cannot be kept, one line for the player as written
    // (e.g. "記録のファイルがデータベースではありません。"), which the window
    // shows translated in the context "RecordStore"; empty while it can be.
    // Once set it stays set.
    virtual std::string problem() const = 0;
    // Writes the database only when true: a database of a newer version of
    // the game is read as far as it is understood and never written.
    virtual bool writable() const = 0;

    // Keeps a new solve and sets e.stored_id; false (problem() set) when it
    // could not be kept.
    virtual bool add(SolveEntry& e) = 0;
    // Writes e's shortest, distances and no_memory to its stored solve.
    virtual bool update_distances(const SolveEntry& e) = 0;
    // Every stored solve of one board size, oldest first.
    virtual std::vector<SolveSummary> summaries(int size) = 0;
    // The stored solves of every size.
    virtual int64_t count() = 0;
    // The board sizes that have stored solves, smallest first.
    virtual std::vector<int> sizes() = 0;
    // The whole solve (path, slide times, distances); none when it is gone.
    virtual std::optional<SolveEntry> load(int64_t id) = 0;
    // Deletes a stored solve.
    virtual bool remove(int64_t id) = 0;
};

// The store at path, created with its folder when missing. Never fails:
// a store that cannot be used says why in problem() and keeps nothing.
std::unique_ptr<RecordStore> open_record_store(const std::string& path);

// $XDG_DATA_HOME/korvane/records.sqlite ($HOME/.local/share when unset).
std::string default_record_path();
