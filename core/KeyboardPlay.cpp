#include "core/KeyboardPlay.h"

#include "core/HandPlay.h"

int arrow_source_cell(int empty, Arrow arrow)
{
    if (empty < 0 || empty > 15) return -1;
    const int row = empty / 4;
    const int col = empty % 4;
    switch (arrow) {
    case Arrow::Up: return row < 3 ? empty + 4 : -1;
    case Arrow::Down: return row > 0 ? empty - 4 : -1;
    case Arrow::Left: return col < 3 ? empty + 1 : -1;
    case Arrow::Right: return col > 0 ? empty - 1 : -1;
    }
    return -1;
}

void hand_arrow(Game& game, Arrow arrow)
{
    if (game.mode != MODE_HAND) return;
    const int cell = arrow_source_cell(game.mu, arrow);
    if (cell < 0) return;
    hand_step(game, game.board[cell]);
}
