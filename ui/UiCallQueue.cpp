#include "ui/UiCallQueue.h"

#include <QSocketNotifier>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

UiCallQueue::UiCallQueue(QObject* parent) : QObject(parent)
{
    event_fd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (event_fd_ < 0) throw std::runtime_error("eventfd failed");
    notifier_ = new QSocketNotifier(event_fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { serve(); });
}

UiCallQueue::~UiCallQueue()
{
    delete notifier_;
    ::close(event_fd_);
}

void UiCallQueue::wake()
{
    const uint64_t one = 1;
    // Cannot fail short of a counter overflow; a lost wake-up would only
    // repeat one already pending.
    [[maybe_unused]] ssize_t n = ::write(event_fd_, &one, sizeof one);
}

void UiCallQueue::call_and_wait(const std::function<void()>& fn)
{
    Call call{&fn};
    std::unique_lock<std::mutex> hold(lock_);
    if (closed_) return;
    calls_.push_back(&call);
    wake();
    done_.wait(hold, [&] { return call.done; });
}

void UiCallQueue::post_latest(std::function<void()> fn)
{
    std::lock_guard<std::mutex> hold(lock_);
    if (closed_) return;
    const bool pending = static_cast<bool>(latest_);
    latest_ = std::move(fn);
    if (!pending) wake();
}

void UiCallQueue::post(std::function<void()> fn)
{
    std::lock_guard<std::mutex> hold(lock_);
    if (closed_) return;
    posted_.push_back(std::move(fn));
    wake();
}

void UiCallQueue::serve()
{
    uint64_t count;
    [[maybe_unused]] ssize_t n = ::read(event_fd_, &count, sizeof count);

    // A call that throws goes on to the caller of serve (the application's
    // guard), the call's waiter released; the calls behind it stay queued
    // and are served on the next turn of the event loop.
    try {
        while (serve_one()) {
        }
    } catch (...) {
        wake();
        throw;
    }
}

bool UiCallQueue::serve_one()
{
    // One thing at a time off the queue, so that nothing is taken off it
    // without being carried out. A progress text posted before a call is
    // shown before it. Posted calls one at a time, so that one that opens a
    // box leaves the next ones to the box's event loop, still in their order.
    std::function<void()> fn;
    Call* call = nullptr;
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (latest_) {
            fn.swap(latest_);
        } else if (!posted_.empty()) {
            fn = std::move(posted_.front());
            posted_.pop_front();
        } else if (!calls_.empty()) {
            call = calls_.front();
            calls_.pop_front();
        } else {
            return false;
        }
    }
    if (fn) {
        fn();
        return true;
    }
    ++in_call_;
    try {
        (*call->fn)();  // may open a box whose event loop serves further calls
    } catch (...) {
        finish(call);
        throw;
    }
    finish(call);
    return true;
}

void UiCallQueue::finish(Call* call)
{
    --in_call_;
    {
        std::lock_guard<std::mutex> hold(lock_);
        call->done = true;
    }
    done_.notify_all();
}

void UiCallQueue::close()
{
    {
        std::lock_guard<std::mutex> hold(lock_);
        closed_ = true;
        for (Call* c : calls_) c->done = true;
        calls_.clear();
        latest_ = nullptr;
        posted_.clear();
    }
    done_.notify_all();
}
