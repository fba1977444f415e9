#include "ui/ReplayDriver.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>

#include "core/SessionRecord.h"

ReplayDriver::ReplayDriver(Game& game, QObject* parent) : QObject(parent), game_(game), timer_(new QTimer(this))
{
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &ReplayDriver::next);
}

ReplayDriver::~ReplayDriver()
{
    // The board never stays on a replayed one (the game, gone already
    // with its window, is then not touched).
    if (running()) {
        game_.show_board(saved_);
        game_.replaying = false;
    }
}

bool ReplayDriver::start(const SolveEntry& e)
{
    stop();
    if (game_.mode != MODE_HAND || game_.replaying || QApplication::activeModalWidget() || !can_replay(e))
        return false;
    std::vector<ReplayStep> plan = replay_plan(e);
    if (plan.empty()) return false;
    game_.finish_slide();  // a key's slide still drawn ends on its cell first
    // The board on the game, seen solved now, is filed as such.
    if (game_.session_record) game_.session_record->note_replayed(e.start);
    saved_.assign(game_.board.begin(), game_.board.begin() + game_.cell_count());
    plan_ = std::move(plan);
    next_ = 0;
    game_.replaying = true;
    clock_.start();
    next();
    return true;
}

bool ReplayDriver::can_replay(const SolveEntry& e) const { return replayable(e) && e.size == game_.size; }

void ReplayDriver::stop()
{
    if (!running()) return;
    timer_->stop();
    plan_.clear();
    game_.show_board(saved_);
    game_.replaying = false;
    emit finished();
}

void ReplayDriver::next()
{
    if (!running()) return;
    if (next_ == plan_.size()) {  // the goal has been held
        stop();
        return;
    }
    const size_t step = next_++;
    game_.show_board(plan_[step].board);
    emit stepped(static_cast<int>(step));
    schedule();
}

void ReplayDriver::schedule()
{
    if (!running()) return;  // stopped by a listener of stepped
    const qint64 due = next_ < plan_.size() ? plan_[next_].at_ms : qint64(plan_.back().at_ms) + kGoalHoldMs;
    timer_->start(static_cast<int>(std::max<qint64>(0, due - clock_.elapsed())));
}
