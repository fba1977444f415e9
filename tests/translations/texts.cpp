// Texts for the catalogue check's own test: a fixed text with a semicolon
// and a text the logic fills in.
#include "core/Translatable.h"

const char* const kFixed = KORVANE_TR("Check", "駒が見つかりません;もう一度");
std::string moves(int n) { return tr_text("Check", "あと %d 手（%1）"); }
