#include "core/Arrangement.h"

#include <algorithm>
#include <vector>

ArrangementError parse_arrangement(const std::string& line, std::array<int, 16>& cells)
{
    std::vector<int> numbers;
    bool need_field = false;  // a comma was seen after the last number
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            ++i;
        } else if (c == ',') {
            if (numbers.empty() || need_field) return ArrangementError::NotANumber;  // empty field
            need_field = true;
            ++i;
        } else if (c >= '0' && c <= '9') {
            long v = 0;
            while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
                if (v < 1000) v = v * 10 + (line[i] - '0');
                ++i;
            }
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != ',')
                return ArrangementError::NotANumber;
            numbers.push_back(static_cast<int>(v));
            need_field = false;
        } else {
            return ArrangementError::NotANumber;
        }
    }
    if (need_field) return ArrangementError::NotANumber;  // trailing comma
    if (numbers.size() != 16) return ArrangementError::Not16Numbers;
    std::copy(numbers.begin(), numbers.end(), cells.begin());
    return check_arrangement(cells);
}

ArrangementError check_arrangement(const std::array<int, 16>& cells)
{
    bool seen[16] = {};
    for (int v : cells) {
        if (v < 0 || v > 15) return ArrangementError::OutOfRange;
        if (seen[v]) return ArrangementError::RepeatedNumber;
        seen[v] = true;
    }
    if (!arrangement_solvable(cells)) return ArrangementError::WrongParity;
    return ArrangementError::None;
}

const char* arrangement_reason(ArrangementError e)
{
    switch (e) {
    case ArrangementError::None: return "";
    case ArrangementError::NotANumber: return "not-a-number";
    case ArrangementError::Not16Numbers: return "not-16-numbers";
    case ArrangementError::OutOfRange: return "out-of-range";
    case ArrangementError::RepeatedNumber: return "repeated-number";
    case ArrangementError::WrongParity: return "wrong-parity";
    }
    return "";
}

bool arrangement_solvable(const std::array<int, 16>& cells)
{
    // Moves keep (inversions among the tiles + row of the empty cell) odd,
    // as it is in the solved order (0 + 3).
    int inversions = 0;
    int empty_row = 0;
    for (int a = 0; a < 16; ++a) {
        if (cells[a] == 0) {
            empty_row = a / 4;
            continue;
        }
        for (int b = a + 1; b < 16; ++b)
            if (cells[b] != 0 && cells[b] < cells[a]) ++inversions;
    }
    return (inversions + empty_row) % 2 == 1;
}

std::string format_arrangement(const std::array<int, 16>& cells)
{
    std::string s;
    for (int i = 0; i < 16; ++i) {
        if (i) s += ' ';
        s += std::to_string(cells[i]);
    }
    return s;
}
