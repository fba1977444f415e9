#pragma once
// Carries calls from other threads to the UI thread. What a call needs passes
// under a std::mutex; an eventfd only wakes the UI thread's event loop (also
// a nested one, such as an open message box). No Qt object is made on, or
// handed over from, the calling thread.

#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

class QSocketNotifier;

class UiCallQueue : public QObject {
public:
    explicit UiCallQueue(QObject* parent = nullptr);
    ~UiCallQueue() override;

    // Runs fn on the UI thread; returns when it has run. Should fn throw,
    // this returns all the same, and the exception goes on out of the UI
    // thread's handler to the application (the queue stays usable).
    void call_and_wait(const std::function<void()>& fn);
    // Runs fn on the UI thread later, without waiting. A newer one replaces
    // one that has not run yet; it runs before any later call_and_wait.
    void post_latest(std::function<void()> fn);
    // Runs fn on the UI thread later, without waiting, after the calls
    // posted before it; one whose turn has not come when the queue goes, or
    // closes, never runs.
    void post(std::function<void()> fn);

    // For the program's end: calls still waiting are released without
    // running, and later ones return at once without running, so a worker
    // winds down without the UI thread serving it.
    void close();
    // Whether a call is being carried out now, further down the UI thread's
    // stack (e.g. a box it opened); its caller waits until it returns.
    bool in_call() const { return in_call_ > 0; }

private:
    struct Call {
        const std::function<void()>* fn;
        bool done = false;
    };
    void wake();
    void serve();
    // Carries out the next thing queued; false when there is none.
    bool serve_one();
    // Releases the waiter of a call that has been carried out (or threw).
    void finish(Call* call);

    int event_fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::mutex lock_;
    std::condition_variable done_;
    std::deque<Call*> calls_;
    std::function<void()> latest_;
    std::deque<std::function<void()>> posted_;
    bool closed_ = false;
    int in_call_ = 0;  // UI thread only
};
