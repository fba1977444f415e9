// Walks the empty cell to a target cell without disturbing the low-numbered
// tiles: greedy steps in a freshly drawn order, fixed detours when every
// step toward the target is barred, no immediate reversal, at most 100 passes.

#include <cstdio>

#include "solver/SolverWorker.h"

namespace {

constexpr const char* kWalkFailed = "mu_move()でエラー。\nmu(%d) %d の位置に移動失敗!";
constexpr int kMaxPasses = 100;

// The walk's last direction, coded as the empty cell moved.
enum LastDir : int { kNone = -1, kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };

}  // namespace

int permute(SolverWorker& w, int val)
{
    int* perm = w.perm;
    if (val == 0) {
        for (int i = 0; i < 4; ++i) perm[i] = i;
        for (int i = 0; i < 100; ++i) {
            const int a = w.game.sys.random() % 4;
            int b;
            do {
                b = w.game.sys.random() % 4;
            } while (b == a);
            const int t = perm[a];
            perm[a] = perm[b];
            perm[b] = t;
        }
    }
    return perm[val];
}

int mu_move(SolverWorker& w, int n, int koma)
{
    Game& g = w.game;
    if (n < 0 || n > 15) {
        // Not a cell: the steps below would read outside the board.
        std::snprintf(g.msg_buf, sizeof g.msg_buf, kWalkFailed, g.mu, n);
        g.win.show_message(g.msg_buf);
        return 0;
    }
    int last = kNone;
    int passes = 0;
    for (;;) {
        const int mu = g.mu;
        const int dx = n % 4 - mu % 4;
        const int dy = n / 4 - mu / 4;
        const bool on_target = dx == 0 && dy == 0;

        // A step toward the target, directions tried in a fresh random order.
        // The sign of dx or dy alone keeps each step on the board.
        bool stepped = false;
        for (int j = 0; j < 4 && !stepped; ++j) {
            switch (permute(w, j)) {
            case 0:  // empty cell right
                if (last != kLeft && dx > 0 && g.board[mu + 1] > koma) {
                    g.swap(mu + 1);
                    last = kRight;
                    stepped = true;
                }
                break;
            case 1:  // empty cell left
                if (last != kRight && dx < 0 && g.board[mu - 1] > koma) {
                    g.swap(mu - 1);
                    last = kLeft;
                    stepped = true;
                }
                break;
            case 2:  // empty cell down
                if (last != kUp && dy > 0 && g.board[mu + 4] > koma) {
                    g.swap(mu + 4);
                    last = kDown;
                    stepped = true;
                }
                break;
            case 3:  // empty cell up
                if (last != kDown && dy < 0 && g.board[mu - 4] > koma) {
                    g.swap(mu - 4);
                    last = kUp;
                    stepped = true;
                }
                break;
            }
        }

        // Every step toward the target is barred: detour in a fixed order.
        if (!stepped && !on_target) {
            const int row = mu / 4;
            const int col = mu % 4;
            if (last != kLeft && col < 3 && g.board[mu + 1] > koma) {
                g.swap(mu + 1);
                last = kRight;
            } else if (last != kUp && row < 3 && g.board[mu + 4] > koma) {
                g.swap(mu + 4);
                last = kDown;
            } else if (last != kRight && col > 0 && g.board[mu - 1] > koma) {
                g.swap(mu - 1);
                last = kLeft;
            } else if (last != kDown && row > 0 && g.board[mu - 4] > koma) {
                g.swap(mu - 4);
                last = kUp;
            } else {
                // Dead end, usually entered by the last step: let the
                // reversal ban fall on a random direction instead, so that
                // the way back in opens up sooner or later.
                last = g.sys.random() % 4;
            }
        }

        ++passes;
        if (on_target || passes >= kMaxPasses) break;
    }

    if (g.mu == n) return 1;
    std::snprintf(g.msg_buf, sizeof g.msg_buf, kWalkFailed, g.mu, n);
    g.win.show_message(g.msg_buf);
    return 0;
}
