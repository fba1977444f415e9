#pragma once

#include <string>

// A number with a fixed count of decimals, as the memos and the record show
// it: decimal_text(1.5, 2) is "1.50".
std::string decimal_text(double v, int decimals);
