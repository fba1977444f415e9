#include "core/BoardClipboard.h"

#include "core/SessionRecord.h"
#include "core/StatusClock.h"

const char* const kPasteRefused = "配置を貼り付けられません。\n";
const char* const kPasteNoText = "クリップボードに文字がありません。";
const char* const kPasteNoAnswer = "クリップボードが応答しません。";

std::string board_copy_text(const Game& game)
{
    const SizedBoard b = game.sized_snapshot();
    std::string s;
    for (int v : b.cells) s += (s.empty() ? "" : " ") + std::to_string(v);
    return s;
}

std::string paste_refusal_text(ArrangementError e, int size)
{
    if (size != 4 && e == ArrangementError::OutOfRange)
        return "0から" + std::to_string(size * size - 1) + "以外の数があります。";
    switch (e) {
    case ArrangementError::None: return "";
    case ArrangementError::NotANumber: return "数でないものがあります。";
    case ArrangementError::Not16Numbers: return "数が16個ではありません。";
    case ArrangementError::OutOfRange: return "0から15以外の数があります。";
    case ArrangementError::RepeatedNumber: return "同じ数が二度あります。";
    case ArrangementError::WrongParity: return "この配置は解けません。";
    case ArrangementError::TooLong: return "長すぎます。";
    case ArrangementError::WrongCount: return "数の個数が盤の大きさに合いません。";
    }
    return "";
}

bool paste_board(Game& game, const ClipboardText& clip)
{
    if (game.mode != MODE_HAND) return false;
    std::vector<int> cells;
    std::string reason;
    if (clip.status == ClipboardText::Status::NoAnswer) {
        reason = kPasteNoAnswer;
    } else if (clip.status == ClipboardText::Status::NoText || (clip.head.empty() && !clip.longer)) {
        reason = kPasteNoText;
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
        game.win.show_message(std::string(kPasteRefused) + reason);
        return false;
    }
    game.set_arrangement(cells);
    clock_tick(game);
    if (game.session_record) game.session_record->note_dealt(DealKind::Pasted);
    return true;
}

bool paste_board(Game& game, const std::string& text)
{
    ClipboardText clip;
    clip.head = text;
    return paste_board(game, clip);
}
