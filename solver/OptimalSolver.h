#pragma once
// The shortest solver: iterative-deepening A* over the fifteen puzzle, with
// the pattern databases' sum as the estimate, taken both for the board and
// for its mirror across the main diagonal (the larger counts). Finds a
// shortest sequence of slides from any solvable board to the solved order
// (1 to 15, empty cell last).

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "core/Arrangement.h"
#include "solver/PatternDatabase.h"

class OptimalSolver {
public:
    enum class Status {
        Solved,    // path holds a shortest solution (empty for a solved board)
        Invalid,   // not searched; reason says why
        Stopped,   // stop or closing was set before the search ended
        NoMemory,  // the databases could not be built
    };

    struct Result {
        Status status = Status::Invalid;
        ArrangementError reason = ArrangementError::None;
        std::vector<int> tiles;  // the tiles slid, in order
        std::vector<int> cells;  // where each of them stood before its slide
        uint64_t nodes = 0;      // positions the search visited
        int length() const { return static_cast<int>(tiles.size()); }
    };

    explicit OptimalSolver(PatternDatabase& db = PatternDatabase::shared()) : db_(db) {}

    // cells: row-major, 0 the empty cell. Builds the databases first if they
    // are not yet built. Looks at stop and closing every few thousand
    // positions (well under a millisecond apart), during the build as well.
    Result solve(const std::array<int, 16>& cells, const std::atomic<bool>& stop,
                 const std::atomic<bool>& closing);

    // Why a board cannot be searched: OutOfRange, RepeatedNumber,
    // WrongParity; None when it can.
    static ArrangementError check(const std::array<int, 16>& cells);

    // The estimate of the distance of a valid board once the databases are
    // ready; -1 before, or for a board that cannot be searched.
    int estimate(const std::array<int, 16>& cells) const;

private:
    PatternDatabase& db_;
};

const char* optimal_status_name(OptimalSolver::Status s);  // "solved", "invalid", "stopped", "no-memory"
