#pragma once
// The text form of an arrangement, one line of 16 numbers in row-major order
// with 0 the empty cell: read by korvane-solve and by the game's paste,
// written by the game's copy.

#include <array>
#include <string>

enum class ArrangementError {
    None,
    NotANumber,      // a field that is not a plain decimal number, or an empty field
    Not16Numbers,
    OutOfRange,      // a number outside 0..15
    RepeatedNumber,
    WrongParity,     // a valid arrangement that no sequence of slides can solve
};

// Reads one line: numbers separated by blanks, tabs or single commas. On
// success fills cells and returns None; otherwise cells is unspecified.
ArrangementError parse_arrangement(const std::string& line, std::array<int, 16>& cells);

// Whether cells can be a board: each of 0..15 once (OutOfRange,
// RepeatedNumber) and solvable (WrongParity); None when it can.
ArrangementError check_arrangement(const std::array<int, 16>& cells);

// The reason word korvane-solve prints, e.g. "not-16-numbers"; "" for None.
const char* arrangement_reason(ArrangementError e);

// True when slides can bring the cells (each of 0..15 once) to the solved order.
bool arrangement_solvable(const std::array<int, 16>& cells);

// "1 2 3 ... 15 0": the numbers separated by single blanks, no line end.
std::string format_arrangement(const std::array<int, 16>& cells);
