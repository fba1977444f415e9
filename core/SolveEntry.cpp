#include "core/SolveEntry.h"

#include <utility>

std::vector<Board> SolveEntry::positions() const
{
    std::vector<Board> out;
    out.reserve(path.size() + 1);
    Board b = start;
    int empty = 0;
    while (empty < 16 && b[empty] != 0) ++empty;
    out.push_back(b);
    for (uint8_t cell : path) {
        std::swap(b[empty], b[cell]);
        empty = cell;
        out.push_back(b);
    }
    return out;
}

SolveSummary summary_of(const SolveEntry& e)
{
    SolveSummary s;
    // A solve kept in memory only goes by its session number, negated.
    s.id = e.stored_id != 0 ? e.stored_id : -static_cast<int64_t>(e.number);
    s.size = e.size;
    s.finished_ms = e.finished_ms;
    s.micros = e.micros;
    s.moves = e.moves;
    s.inputs = e.inputs;
    s.shortest = e.shortest;
    s.undo = e.undo;
    s.hint = e.hint;
    s.auto_run = e.auto_run;
    return s;
}
