#pragma once
// The record as CSV text for a spreadsheet (RFC 4180, UTF-8, lines ending
// in CR LF): a line of column titles, then one line per solve.

#include <cstdint>
#include <string>
#include <vector>

struct SolveSummary;

// solves oldest first, each by its number in the record (solve_number).
// The titles and the help words are the same in every language (ASCII);
// the time in seconds to the microsecond the record keeps, the date UTC.
std::string record_csv(const std::vector<SolveSummary>& solves);

// Microseconds as seconds with all six decimals: "12.345678".
std::string micros_text(int64_t micros);

// Why a file could not be written, from the errno of the failure, in the
// language in force.
std::string export_failure_text(int error);

// One field as CSV writes it: in double quotes, its own doubled, when it
// holds a comma, a double quote or a line break; else as it is.
std::string csv_field(const std::string& text);
