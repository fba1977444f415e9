#include "solver/EightPuzzleDistances.h"

#include <utility>

#include "core/SizedBoard.h"
#include "platform/ThreadStart.h"
#include "solver/EightPuzzleTable.h"

EightPuzzleDistances::EightPuzzleDistances(MainWindowOps& win)
    : win_(win), self_(std::make_shared<const EightPuzzleDistances*>(this))
{
}

EightPuzzleDistances::~EightPuzzleDistances()
{
    {
        std::lock_guard<std::mutex> hold(lock_);
        quit_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    self_.reset();
}

void EightPuzzleDistances::ask(int size, std::vector<Cells> boards, Done done)
{
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (quit_) return;
        if (!thread_.joinable()) thread_ = start_thread([this] { run(); });
        if (thread_.joinable()) {
            jobs_.push_back({size, std::move(boards), std::move(done)});
            wake_.notify_all();
            return;
        }
    }
    hand_over(std::move(done), std::vector<int>(boards.size(), kNoThread));
}

void EightPuzzleDistances::hand_over(Done done, std::vector<int> answers)
{
    win_.post([alive = std::weak_ptr<const EightPuzzleDistances*>(self_), done = std::move(done),
               answers = std::move(answers)] {
        if (alive.lock()) done(answers);
    });
}

void EightPuzzleDistances::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> hold(lock_);
            wake_.wait(hold, [this] { return quit_ || !jobs_.empty(); });
            if (quit_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        std::vector<int> answers;
        answers.reserve(job.boards.size());
        for (const Cells& cells : job.boards) {
            const bool board = job.size == 3 && check_sized(cells, 3) == ArrangementError::None;
            answers.push_back(board ? EightPuzzleTable::shared().distance(sized_board(cells, 3)) : -1);
        }
        hand_over(std::move(job.done), std::move(answers));
    }
}
