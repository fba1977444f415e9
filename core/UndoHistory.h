#pragma once
// The hand moves made since the arrangement, newest last, so that they can be
// taken back one by one.

#include <cstddef>
#include <vector>

struct HandMove {
    int from;  // the cell the tile left, the empty cell afterwards
    int to;    // the cell the tile entered, the empty cell before
};

class UndoHistory {
public:
    void push(HandMove m) { moves_.push_back(m); }
    // The newest move, removed; the history must not be empty.
    HandMove pop();
    void clear() { moves_.clear(); }
    bool empty() const { return moves_.empty(); }
    size_t size() const { return moves_.size(); }

private:
    std::vector<HandMove> moves_;
};
