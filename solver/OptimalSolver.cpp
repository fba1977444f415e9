#include "solver/OptimalSolver.h"

#include <algorithm>
#include <climits>

namespace {

using DB = PatternDatabase;

// The main diagonal's mirror of a cell, and of a tile (the tile whose home
// is the mirror of this tile's home). The solved order is its own mirror.
constexpr int mirror_cell(int c) { return (c % 4) * 4 + c / 4; }
constexpr int mirror_tile(int t) { return mirror_cell(t - 1) + 1; }

struct Neighbours {
    int count[16];
    int cell[16][4];
    Neighbours()
    {
        for (int c = 0; c < 16; ++c) {
            int n = 0;
            if (c >= 4) cell[c][n++] = c - 4;
            if (c % 4 != 0) cell[c][n++] = c - 1;
            if (c % 4 != 3) cell[c][n++] = c + 1;
            if (c < 12) cell[c][n++] = c + 4;
            count[c] = n;
        }
    }
};
const Neighbours kNeighbours;

// One search's board with the positions of each group's tiles, on the board
// and on its mirror, and the table values they give.
class Search {
public:
    Search(const PatternDatabase& db, const std::array<int, 16>& cells, const std::atomic<bool>& stop,
           const std::atomic<bool>& closing)
        : stop_(stop), closing_(closing)
    {
        for (int g = 0; g < DB::kGroups; ++g) table_[g] = db.table(g);
        for (int c = 0; c < 16; ++c) {
            const int t = cells[c];
            tile_[c] = t;
            if (t == 0) {
                blank_ = c;
                continue;
            }
            pos_[DB::kTileGroup[t]][DB::kTileSlot[t]] = c;
            const int m = mirror_tile(t);
            mirror_pos_[DB::kTileGroup[m]][DB::kTileSlot[m]] = mirror_cell(c);
        }
        for (int g = 0; g < DB::kGroups; ++g) {
            h_[g] = table_[g][DB::rank(g, pos_[g])];
            mirror_h_[g] = table_[g][DB::rank(g, mirror_pos_[g])];
        }
    }

    int estimate() const
    {
        const int plain = h_[0] + h_[1] + h_[2];
        const int mirrored = mirror_h_[0] + mirror_h_[1] + mirror_h_[2];
        return std::max(plain, mirrored);
    }

    // Deepens the bound until a path is found or the flags stop the search.
    // Every solution of a board has the same parity (that of the empty
    // cell's distance from its home), so bounds of the other parity are
    // skipped.
    OptimalSolver::Status run(OptimalSolver::Result& r)
    {
        const int parity = (3 - blank_ / 4 + 3 - blank_ % 4) % 2;
        int bound = estimate();
        for (;;) {
            if (bound % 2 != parity) ++bound;
            next_bound_ = INT_MAX;
            const bool found = dfs(0, bound, -1);
            r.nodes = nodes_;
            if (found) {
                r.tiles.assign(tiles_, tiles_ + depth_);
                r.cells.assign(cells_, cells_ + depth_);
                return OptimalSolver::Status::Solved;
            }
            if (stopped_) return OptimalSolver::Status::Stopped;
            bound = next_bound_;
        }
    }

private:
    // Called with the board's estimate at most bound - depth.
    bool dfs(int depth, int bound, int came_from)
    {
        if (nodes_ >= check_at_) {
            check_at_ = nodes_ + 4096;
            if (stop_.load(std::memory_order_relaxed) || closing_.load(std::memory_order_relaxed)) {
                stopped_ = true;
                return false;
            }
        }
        if (estimate() == 0) {
            depth_ = depth;
            return true;
        }

        const int empty = blank_;
        for (int n = 0; n < kNeighbours.count[empty]; ++n) {
            const int from = kNeighbours.cell[empty][n];
            if (from == came_from) continue;  // undoing the last slide never helps
            ++nodes_;
            const int t = tile_[from];
            const int g = DB::kTileGroup[t];
            const int s = DB::kTileSlot[t];
            const int old_h = h_[g];
            pos_[g][s] = empty;
            h_[g] = table_[g][DB::rank(g, pos_[g])];
            // The mirror's table is looked at only when the board's own sum
            // does not already cut the slide off.
            const int plain = h_[0] + h_[1] + h_[2];
            if (depth + 1 + plain > bound) {
                if (depth + 1 + plain < next_bound_) next_bound_ = depth + 1 + plain;
                pos_[g][s] = from;
                h_[g] = old_h;
                continue;
            }
            const int m = mirror_tile(t);
            const int mg = DB::kTileGroup[m];
            const int ms = DB::kTileSlot[m];
            const int old_mirror_h = mirror_h_[mg];
            mirror_pos_[mg][ms] = mirror_cell(empty);
            mirror_h_[mg] = table_[mg][DB::rank(mg, mirror_pos_[mg])];
            const int mirrored = mirror_h_[0] + mirror_h_[1] + mirror_h_[2];

            if (depth + 1 + mirrored > bound) {
                if (depth + 1 + mirrored < next_bound_) next_bound_ = depth + 1 + mirrored;
            } else {
                tile_[empty] = t;
                tile_[from] = 0;
                blank_ = from;
                tiles_[depth] = t;
                cells_[depth] = from;
                if (dfs(depth + 1, bound, empty)) return true;
                blank_ = empty;
                tile_[from] = t;
                tile_[empty] = 0;
            }
            mirror_pos_[mg][ms] = mirror_cell(from);
            mirror_h_[mg] = old_mirror_h;
            pos_[g][s] = from;
            h_[g] = old_h;
            if (stopped_) return false;
        }
        return false;
    }

    const std::atomic<bool>& stop_;
    const std::atomic<bool>& closing_;
    const uint8_t* table_[DB::kGroups] = {};
    int tile_[16] = {};
    int blank_ = 15;
    int pos_[DB::kGroups][DB::kMaxGroupTiles] = {};
    int mirror_pos_[DB::kGroups][DB::kMaxGroupTiles] = {};
    int h_[DB::kGroups] = {};
    int mirror_h_[DB::kGroups] = {};
    // The path so far; no solution is longer than 80 slides.
    int tiles_[128] = {};
    int cells_[128] = {};
    int depth_ = 0;
    uint64_t nodes_ = 0;
    uint64_t check_at_ = 0;  // the flags are looked at again from this count on
    int next_bound_ = INT_MAX;
    bool stopped_ = false;
};

}  // namespace

ArrangementError OptimalSolver::check(const std::array<int, 16>& cells)
{
    return check_arrangement(cells);
}

OptimalSolver::Result OptimalSolver::solve(const std::array<int, 16>& cells, const std::atomic<bool>& stop,
                                           const std::atomic<bool>& closing)
{
    Result r;
    r.reason = check(cells);
    if (r.reason != ArrangementError::None) {
        r.status = Status::Invalid;
        return r;
    }
    switch (db_.ensure(stop, closing)) {
    case PatternDatabase::Status::Ready: break;
    case PatternDatabase::Status::Stopped: r.status = Status::Stopped; return r;
    case PatternDatabase::Status::NoMemory: r.status = Status::NoMemory; return r;
    }
    if (stop || closing) {
        r.status = Status::Stopped;
        return r;
    }
    Search search(db_, cells, stop, closing);
    r.status = search.run(r);
    return r;
}

int OptimalSolver::estimate(const std::array<int, 16>& cells) const
{
    if (!db_.ready() || check(cells) != ArrangementError::None) return -1;
    return Search(db_, cells, std::atomic<bool>{false}, std::atomic<bool>{false}).estimate();
}

const char* optimal_status_name(OptimalSolver::Status s)
{
    switch (s) {
    case OptimalSolver::Status::Solved: return "solved";
    case OptimalSolver::Status::Invalid: return "invalid";
    case OptimalSolver::Status::Stopped: return "stopped";
    case OptimalSolver::Status::NoMemory: return "no-memory";
    }
    return "";
}
