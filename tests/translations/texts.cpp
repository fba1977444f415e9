// Texts for the catalogue check's own test: a fixed text with a semicolon,
// a text the logic fills in, and one with a full-width space (which the
// catalogue writes as &#x3000;, a semicolon in it).
#include "core/Translatable.h"

const char* const kFixed = KORVANE_TR("Check", "駒が見つかりません;もう一度");
std::string moves(int n) { return tr_text("Check", "あと %d 手（%1）"); }
std::string times() { return tr_text("Check", "%1 秒　%2 手"); }
