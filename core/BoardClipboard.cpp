#include "core/BoardClipboard.h"

#include "core/SessionRecord.h"
#include "core/StatusClock.h"
#include "core/Translatable.h"

#include <cstdio>

const char* const kPasteRefused = KORVANE_TR("Game", "配置を貼り付けられません。\n");
const char* const kPasteNoText = KORVANE_TR("Game", "クリップボードに文字がありません。");
const char* const kPasteNoAnswer = KORVANE_TR("Game", "クリップボードが応答しません。");

namespace {
// printf format: the largest number the board takes.
const char* const kOutOfRange = KORVANE_TR("Game", "0から%d以外の数があります。");
}  // namespace

std::string board_copy_text(const Game& game)
{
    const SizedBoard b = game.sized_snapshot();
    std::string s;
    for (int v : b.cells) s += (s.empty() ? "" : " ") + std::to_string(v);
    return s;
}

std::string paste_refusal_text(ArrangementError e, int size)
{
    const char* text = "";
    switch (e) {
    case ArrangementError::None: return "";
    case ArrangementError::NotANumber: text = KORVANE_TR("Game", "数でないものがあります。"); break;
    case ArrangementError::Not16Numbers: text = KORVANE_TR("Game", "数が16個ではありません。"); break;
    case ArrangementError::OutOfRange: {
        char line[160];
        std::snprintf(line, sizeof line, tr_text("Game", kOutOfRange).c_str(), size * size - 1);
        return line;
    }
    case ArrangementError::RepeatedNumber: text = KORVANE_TR("Game", "同じ数が二度あります。"); break;
    case ArrangementError::WrongParity: text = KORVANE_TR("Game", "この配置は解けません。"); break;
    case ArrangementError::TooLong: text = KORVANE_TR("Game", "長すぎます。"); break;
    case ArrangementError::WrongCount: text = KORVANE_TR("Game", "数の個数が盤の大きさに合いません。"); break;
    }
    return tr_text("Game", text);
}

bool paste_board(Game& game, const ClipboardText& clip, DealKind how)
{
    if (game.mode != MODE_HAND) return false;
    std::vector<int> cells;
    std::string reason;
    if (clip.status == ClipboardText::Status::NoAnswer) {
        reason = tr_text("Game", kPasteNoAnswer);
    } else if (clip.status == ClipboardText::Status::NoText || (clip.head.empty() && !clip.longer)) {
        reason = tr_text("Game", kPasteNoText);
    } else if (clip.longer || clip.head.size() > kArrangementMaxLength) {
        reason = paste_refusal_text(ArrangementError::TooLong);
    } else {
        ArrangementReader reader(kMaxBoardSize * kMaxBoardSize);
        reader.feed(clip.head);
        int size = 0;  // what the count makes
        ArrangementError e = reader.finish_sized(size, cells);
        // The fifteen puzzle asks for its 16 numbers, as it always has.
        if (e == ArrangementError::WrongCount && game.size == 4) e = ArrangementError::Not16Numbers;
        reason = paste_refusal_text(e, size ? size : game.size);
    }
    if (!reason.empty()) {
        game.win.show_message(tr_text("Game", kPasteRefused) + reason);
        return false;
    }
    game.set_arrangement(cells);
    clock_tick(game);
    if (game.session_record) game.session_record->note_dealt(how);
    return true;
}

bool paste_board(Game& game, const std::string& text, DealKind how)
{
    ClipboardText clip;
    clip.head = text;
    return paste_board(game, clip, how);
}
