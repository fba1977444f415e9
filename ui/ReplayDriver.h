#pragma once
// Plays a recorded solve on the main board at its pace, from a timer on
// the UI thread: the board shows the start, then each slide at its moment,
// the goal for a moment, and then the board as it was. Meanwhile the hand
// moves rest (Game::replaying); stop() ends it early, the board back too.

#include <QElapsedTimer>
#include <QObject>
#include <vector>

#include "core/Game.h"
#include "core/Replay.h"

class QTimer;

class ReplayDriver : public QObject {
    Q_OBJECT
public:
    // How long the goal stays before the board is put back.
    static constexpr int kGoalHoldMs = 800;

    ReplayDriver(Game& game, QObject* parent);
    ~ReplayDriver() override;

    // Starts replaying e, after ending a replay under way. False (nothing
    // done) for a solve without a path, for one of another board size than
    // the game's, or while the board is not the hand's: a run, or a box open
    // in the middle of a hand move.
    bool start(const SolveEntry& e);
    // Whether e can be replayed on the game as it stands: its slides were
    // kept and it was played on a board of the game's size.
    bool can_replay(const SolveEntry& e) const;
    // Ends the replay and puts the board back as it was; nothing when none runs.
    void stop();
    bool running() const { return !plan_.empty(); }

signals:
    // A board of the plan is on the board (0 the start).
    void stepped(int step);
    // The replay is over and the board back.
    void finished();

private:
    void next();
    void schedule();

    Game& game_;
    QTimer* timer_;
    QElapsedTimer clock_;
    std::vector<ReplayStep> plan_;
    size_t next_ = 0;
    std::vector<int> saved_;  // the board as it was, all its cells
};
