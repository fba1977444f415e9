#pragma once
// The solver's worker thread: one object per AUTO or DEMO run.

#include <atomic>
#include <thread>

#include "solver/SolverWorker.h"

class TAutoThread : public SolverWorker {
public:
    // Starts the thread at once unless CreateSuspended; then Start() does.
    TAutoThread(Game& game, bool CreateSuspended);
    // Waits for the thread. Only call once it has finished (finished()), or
    // when no call of it to the UI thread can be pending.
    ~TAutoThread() override;

    void Start();
    bool finished() const { return finished_; }

    // The run loop: one run in AUTO, repeated runs in DEMO, then on_auto_done
    // on the UI thread.
    void Execute();
    // Completion step of every run; runs on the UI thread while the worker waits.
    void on_auto_done();

    // Length of the pause between DEMO runs, and the slices in which it is
    // slept so that the program can end during it.
    static constexpr int kDemoPauseMs = 4000;
    static constexpr int kPauseSliceMs = 50;

private:
    void pause_between_runs();

    std::thread thread_;
    std::atomic<bool> finished_{false};
};
