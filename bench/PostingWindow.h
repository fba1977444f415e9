#pragma once
// A headless window whose posted calls run on the benchmark's own thread,
// as the game's UI thread runs them, when the benchmark serves them.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "core/HeadlessWindow.h"

class PostingWindow : public HeadlessWindow {
public:
    void post(std::function<void()> fn) override
    {
        std::lock_guard<std::mutex> hold(lock_);
        calls_.push_back(std::move(fn));
        wake_.notify_one();
    }
    // Runs posted calls, waiting for each, until done() holds.
    void serve_until(const std::function<bool()>& done)
    {
        while (!done()) {
            std::unique_lock<std::mutex> hold(lock_);
            wake_.wait(hold, [&] { return !calls_.empty(); });
            auto fn = std::move(calls_.front());
            calls_.pop_front();
            hold.unlock();
            fn();
        }
    }

private:
    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> calls_;
};
