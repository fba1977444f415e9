#pragma once
// The shortest distances of 3×3 boards for the record's charts, found on a
// thread of its own so that the UI thread never builds the 3×3 table nor
// looks a long solve's positions up: questions are made on the UI thread
// and their answers handed back there through MainWindowOps::post, in the
// order asked. The thread starts with the first question; the destructor
// ends it once the question under way is answered (milliseconds), and
// answers not yet run are dropped.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/MainWindowOps.h"
#include "core/SolveEntry.h"

class EightPuzzleDistances {
public:
    using Done = std::function<void(const std::vector<int>& distances)>;
    // The answer for every board when no thread could be started.
    static constexpr int kNoThread = -2;

    explicit EightPuzzleDistances(MainWindowOps& win);
    ~EightPuzzleDistances();
    EightPuzzleDistances(const EightPuzzleDistances&) = delete;
    EightPuzzleDistances& operator=(const EightPuzzleDistances&) = delete;

    // The distances of boards (of size size), in order: -1 for a board that
    // is not a solvable 3×3 one. done runs on the UI thread.
    void ask(int size, std::vector<Cells> boards, Done done);

private:
    struct Job {
        int size = 0;
        std::vector<Cells> boards;
        Done done;
    };

    void run();
    // done with answers, on the UI thread, while this object lives.
    void hand_over(Done done, std::vector<int> answers);

    MainWindowOps& win_;
    std::shared_ptr<const EightPuzzleDistances*> self_;  // answers check it first
    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool quit_ = false;
    std::thread thread_;
};
