#pragma once
// Where the player's hand solves are kept between runs: an SQLite database
// under the XDG data folder. Every solve is written in a transaction of its
// own as it reaches the goal; a file that cannot be used is never changed.
// A write that fails (a lock held by another program, a full disk) is tried
// again at the next one, the file opened afresh if need be; meanwhile the
// stored solves are still read where the file can be read, and the game
// keeps the solves not yet written in memory. UI thread only.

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
    // Set when the file cannot be written, cleared by a write that succeeds.
    virtual std::string problem() const = 0;
    // Open to write now. A database of a newer version of the game, or one
    // whose writes failed, is read as far as it is understood.
    virtual bool writable() const = 0;
    // Whether a later write may yet succeed (and is tried): the file is the
    // game's and it failed on a lock, the disk, its folder or its rights;
    // never for another program's file, a newer game's or a path too long.
    virtual bool retrying() const = 0;

    // Keeps a new solve and sets e.stored_id; false (problem() set) when it
    // could not be kept.
    virtual bool add(SolveEntry& e) = 0;
    // Writes e's shortest, distances and no_memory to its stored solve;
    // true too when the solve has been deleted meanwhile.
    virtual bool update_distances(const SolveEntry& e) = 0;
    // The stored solves whose shortest length is yet to be found (kept by a
    // game that ended before it was), of the sizes that have one, oldest first.
    virtual std::vector<int64_t> unmeasured() = 0;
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
