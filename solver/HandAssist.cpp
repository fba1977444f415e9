#include "solver/HandAssist.h"

#include <cstdio>
#include <new>

#include "core/HandPlay.h"
#include "core/SessionRecord.h"
#include "solver/ShortestRun.h"

const char* const kHintLeft = "あと最短 %d 手です。";
const char* const kHintSolved = "もう完成しています。";
const char* const kHintNoTables = "最短手順の準備に必要なメモリを確保できませんでした。\nヒントは出せません。";
const char* const kLiveLeft = "最短まであと %d 手";
const char* const kLiveNearer = "（一手近づきました）";
const char* const kLiveFarther = "（一手遠ざかりました）";
const char* const kLiveWaiting = "計算中…";
const char* const kLiveNoTables = "最短手順の準備に必要なメモリを確保できませんでした。";

namespace {
constexpr const char* kHintCaption = "Korvane(Ver 1.1)";
}  // namespace

HandAssist::HandAssist(Game& game, DistanceService& distances) : game_(game), distances_(distances)
{
    game_.add_listener([this](BoardChange c) { changed(c); });
}

HandAssist::~HandAssist()
{
    // An answer already handed over finds no question left to answer.
    distances_.cancel_ask();
}

HintOutcome HandAssist::hint()
{
    if (game_.mode != MODE_HAND) return HintOutcome::NotHand;
    if (hint_pending_ && hint_board_ == game_.board16()) return HintOutcome::Ignored;
    if (game_.is_solved()) {
        game_.win.set_memo(kHintSolved);
        memo_ours_ = true;
        return HintOutcome::AlreadySolved;
    }
    hint_pending_ = true;
    hint_board_ = game_.board16();
    game_.win.set_memo(kShortestSearching);
    memo_ours_ = true;
    game_.win.set_cursor(Cursor::crAppStart);
    ask();
    return HintOutcome::Asked;
}

void HandAssist::ask()
{
    try {
        distances_.ask(game_.board16(), [this](const DistanceAnswer& a) { answered(a); });
    } catch (const std::bad_alloc&) {
        DistanceAnswer none;
        none.board = game_.board16();
        none.no_memory = true;
        answered(none);
    }
}

void HandAssist::end_hint()
{
    hint_pending_ = false;
    game_.win.set_cursor(Cursor::crDefault);
}

void HandAssist::cancel_hint()
{
    if (!hint_pending_) return;
    end_hint();
    distances_.cancel_ask();
    if (live_)
        refresh_live();
    else
        show_mode_text();
}

void HandAssist::answered(const DistanceAnswer& a)
{
    // Every change of the board or the mode cancels the question first, so
    // an answer that comes is about the board as it stands.
    if (game_.mode != MODE_HAND || a.board != game_.board16()) return;
    if (a.distance >= 0) distance_ = a.distance;

    if (!hint_pending_) {
        show_live();
        return;
    }
    end_hint();
    if (a.no_memory) {
        game_.win.message_box(kHintNoTables, kHintCaption, MB_ICONINFORMATION | MB_OK);
        show_mode_text();
        return;
    }
    if (a.distance <= 0 || a.first_tile == 0) {
        show_mode_text();
        return;
    }
    // Only a hint that is shown and played marks the solve as helped.
    if (game_.session_record) game_.session_record->note_hint();
    std::snprintf(game_.msg_buf, sizeof game_.msg_buf, kHintLeft, a.distance - 1);
    game_.win.set_memo(game_.msg_buf);
    memo_ours_ = true;
    distance_before_ = a.distance;
    distance_ = a.distance - 1;
    after_slide_ = true;
    hint_sliding_ = true;
    hand_click(game_, a.first_tile);  // may celebrate the goal and arrange anew
    hint_sliding_ = false;
}

void HandAssist::changed(BoardChange c)
{
    if (c == BoardChange::Slide && hint_sliding_) return;  // the hint's own slide keeps its text
    if (hint_pending_) end_hint();
    switch (c) {
    case BoardChange::Slide:
    case BoardChange::Undo:
        distance_before_ = distance_;
        after_slide_ = true;
        break;
    case BoardChange::Arranged:
        distance_before_ = -1;
        after_slide_ = false;
        break;
    case BoardChange::Mode:
        // show_mode has put the mode's text up already.
        memo_ours_ = false;
        distance_before_ = -1;
        after_slide_ = false;
        if (game_.mode == MODE_HAND) {
            distances_.resume();
        } else {
            distances_.cancel_ask();
            distances_.pause();  // the run's search gets both cores
            distance_ = -1;
            return;
        }
        break;
    }
    distance_ = -1;
    if (live_) {
        refresh_live();
    } else {
        distances_.cancel_ask();
        if (memo_ours_) show_mode_text();
    }
}

void HandAssist::set_live(bool on)
{
    live_ = on;
    if (game_.mode != MODE_HAND) return;
    if (on) {
        after_slide_ = false;
        distance_before_ = -1;
        if (!hint_pending_) refresh_live();
    } else if (!hint_pending_) {
        distances_.cancel_ask();
        if (memo_ours_) show_mode_text();
    }
}

void HandAssist::refresh_live()
{
    if (game_.mode != MODE_HAND) return;
    if (game_.is_solved()) {
        distance_ = 0;
    } else if (const auto d = distances_.cached(game_.board16())) {
        distance_ = *d;
    } else {
        distance_ = -1;
        game_.win.set_memo(kLiveWaiting);
        memo_ours_ = true;
        ask();
        return;
    }
    distances_.cancel_ask();
    show_live();
}

void HandAssist::show_live()
{
    if (!live_) return;
    if (distance_ < 0) {
        game_.win.set_memo(kLiveNoTables);
        memo_ours_ = true;
        return;
    }
    std::snprintf(game_.msg_buf, sizeof game_.msg_buf, kLiveLeft, distance_);
    std::string text = game_.msg_buf;
    if (after_slide_ && distance_before_ >= 0 && distance_before_ != distance_)
        text += distance_ < distance_before_ ? kLiveNearer : kLiveFarther;
    game_.win.set_memo(text);
    memo_ours_ = true;
}

void HandAssist::show_mode_text()
{
    if (!memo_ours_) return;
    game_.win.set_memo(mode_memo(game_.mode));
    memo_ours_ = false;
}
