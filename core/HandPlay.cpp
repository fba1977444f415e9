#include "core/HandPlay.h"

#include <cstdlib>

#include "core/SessionRecord.h"

const char* const kGoalText = "おめでとう！\n新しい配置で続けますか？";
const char* const kGoalCaption = "Korvane(Ver 1.1)";
const char* const kTileNotFound = "Error, not find this target position";

void hand_click(Game& game, int tag, bool drawn_later)
{
    // A run owns the board, and its cursor; a replay only shows boards.
    if (game.mode != MODE_HAND || game.replaying) return;
    game.win.set_cursor(Cursor::crDefault);
    if (tag < 1 || tag > 15) return;

    int i = 0;
    while (i < 16 && game.board[i] != game.koma_btn[tag]->Tag) ++i;
    // Neither can happen while the board holds each tile once and 0 at mu.
    if (i == 16 || game.board[game.mu] != 0) {
        game.win.show_message(kTileNotFound);
        return;
    }

    // Only a tile beside the empty cell, in its row or its column, slides.
    const int rows_apart = std::abs(i / 4 - game.mu / 4);
    const int cols_apart = std::abs(i % 4 - game.mu % 4);
    if (rows_apart + cols_apart == 1) {
        const int empty = game.mu;
        if (drawn_later)
            game.move_drawn_later(i, tag);
        else
            game.move(i, tag);
        game.record_hand_move({i, empty});
        if (game.session_record) game.session_record->note_slide(empty);
    }

    if (game.is_solved()) {
        game.finish_slide(true);
        if (game.session_record) game.session_record->note_goal();
        celebrate_goal(game);
    }
}

void celebrate_goal(Game& game)
{
    game.scrambled = false;
    game.win.flash();
    if (game.sound_on) game.sys.play_goal_sound();  // plays on while the box is open
    if (game.win.message_box(kGoalText, kGoalCaption, MB_YESNO | MB_ICONINFORMATION) == IDYES)
        game.new_arrangement();
}
