#pragma once
// What every solver routine receives first: the game it works on and the
// search's bookkeeping. The game's worker thread (TAutoThread) is one; the
// headless solver uses a plain SolverWorker with no thread of its own.

#include <cstddef>
#include <functional>
#include <memory>

#include "core/Game.h"

// The breadth-first search's node memory (Phase2.cpp), kept by the worker.
struct Phase2Memory;
struct Phase2MemoryDeleter {
    void operator()(Phase2Memory* m) const;
};

class SolverWorker {
public:
    explicit SolverWorker(Game& g) : game(g) {}
    virtual ~SolverWorker() = default;
    SolverWorker(const SolverWorker&) = delete;
    SolverWorker& operator=(const SolverWorker&) = delete;

    Game& game;

    // Set by the breadth-first search at its start.
    bool mem_fail = false;
    int node_size = 20;

    // Allocates one search node's memory (the pool's first block included);
    // nullptr means the allocation failed. Tests replace it to make a chosen
    // allocation fail; free_node then gives each block back (operator delete
    // if it is left empty). Without allocate_node the search cuts its blocks
    // from larger chunks that it frees when it ends.
    std::function<void*(std::size_t)> allocate_node;
    std::function<void(void*)> free_node;

    // Whether the search's running node count is posted to the memo. The
    // headless solver turns it off: nobody would see the tens of thousands
    // of texts, and formatting them would cost more than the search itself.
    bool report_progress = true;

    // Blocks the last search held in its pool when it ended, its first block
    // included (what mem_used / node_size reached); 0 if it allocated none.
    long search_blocks = 0;

    // The search's node memory, made by the first search and reused by
    // every later one, so that they write only to pages already touched.
    // mem_used and the counts still rise and fall with each search.
    std::unique_ptr<Phase2Memory, Phase2MemoryDeleter> phase2_memory;

    // Order in which mu_move tries the four directions in the current pass.
    int perm[4] = {0, 1, 2, 3};
};

// Empty-cell routing.
int permute(SolverWorker& w, int val);
int mu_move(SolverWorker& w, int n, int koma);

// Phase 1: tiles 1 to 8 into the top two rows.
bool auto_phase1(SolverWorker& w);
int move1_3(SolverWorker& w, int koma, int n, int dx, int dy);
int move4(SolverWorker& w, int koma, int n, int dx, int dy);
int move8(SolverWorker& w, int koma, int n, int dx, int dy);

// Phase 2: breadth-first search over the lower two rows, then the replay.
bool auto_phase2(SolverWorker& w);
