#pragma once
// The record as CSV text for a spreadsheet (RFC 4180, UTF-8, lines ending
// in CR LF): a line of column titles, then one line per solve.

#include <string>
#include <vector>

struct SolveSummary;

// solves oldest first; numbered from 1 in that order. The titles and the
// help words in the language in force, the figures and dates as they are.
std::string record_csv(const std::vector<SolveSummary>& solves);

// One field as CSV writes it: in double quotes, its own doubled, when it
// holds a comma, a double quote or a line break; else as it is.
std::string csv_field(const std::string& text);
