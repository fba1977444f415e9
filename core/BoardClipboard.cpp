#include "core/BoardClipboard.h"

#include "core/SessionRecord.h"
#include "core/StatusClock.h"

const char* const kPasteRefused = "配置を貼り付けられません。\n";
const char* const kPasteNoText = "クリップボードに文字がありません。";
const char* const kPasteNoAnswer = "クリップボードが応答しません。";

std::string board_copy_text(const Game& game)
{
    return format_arrangement(game.board_snapshot());
}

const char* paste_refusal_text(ArrangementError e)
{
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
    std::array<int, 16> cells{};
    const char* reason = "";
    if (clip.status == ClipboardText::Status::NoAnswer) {
        reason = kPasteNoAnswer;
    } else if (clip.status == ClipboardText::Status::NoText || (clip.head.empty() && !clip.longer)) {
        reason = kPasteNoText;
    } else if (clip.longer || clip.head.size() > kArrangementMaxLength) {
        reason = paste_refusal_text(ArrangementError::TooLong);
    } else if (const ArrangementError e = parse_arrangement(clip.head, cells); e != ArrangementError::None) {
        reason = paste_refusal_text(e);
    }
    if (*reason) {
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
