#pragma once
// A read-only view of the running game for tests that drive the real
// program from outside: one line on standard output, asked for with
// SIGUSR1, and only when KORVANE_TEST_STATE is set in the environment.
//
//   state mode=2 runs=1 shown=SBauto,SBhand pressed=SBauto menu=Mauto
//         options=anim2,shuffle100,demo10,sound1,solver0,live0,uniform0,rows0,hover0
//         size=4 board=1,2,...,0 moves=- clock=Elaps=00:00:07 sliding=0 tables=1 visible=1 window=2097158 modal=QMessageBox
//         box=配置を貼り付けられません。\nクリップボードが応答しません。 records=3 ranked=2 stored=41 last=1003,2
//         memo=自動配置モードです。
//
// mode: the game's mode; runs: solver worker threads in their run loop;
// shown and pressed: the mode buttons visible and pressed; menu: the mode
// menu items checked; options: the option values; size: the board's width;
// board: its size² cells as last changed;
// moves: the move count in HAND mode ("-" during a run); clock: the status
// bar's clock as shown (the solve's time, e.g. タイム_1.36_秒, or the time
// since the arrangement), each blank as _; sliding: a slide
// is still being drawn; tables: the shortest solver's tables are built; window: the main
// window's native id; modal: the class of the open modal window, "-" if
// none; box: the text of an open message box, each line end written as \n
// and each blank as _, "-" if none; records: the hand solves in the session's record;
// ranked: the solves, stored and of this run, that count in the bests and
// averages of the category a solve of the board on the game falls in;
// stored: the solves kept in the record's file, "-" when none is kept; last: the
// newest hand solve of the session, its time in milliseconds (first input to
// the input that completed the board) and its moves, "-" when none; memo: the
// memo's text, each line end written as \n, always the last field. Lists
// are comma-separated, "-" when empty.

#include <string>

class QWidget;
class TKorvane;

class StateDump {
public:
    // True when the environment asks for it.
    static bool wanted();
    // The line, without its newline.
    static std::string line(TKorvane& w);
    // Writes the line to standard output at once.
    static void print(TKorvane& w);
    // Writes "splash " and the texts of the splash's labels, as the state
    // line writes the box's text, separated by "|", to standard output at once.
    static void print_splash(QWidget& splash);
};
