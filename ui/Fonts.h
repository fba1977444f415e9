#pragma once
// The game's font faces are the Japanese Windows faces it was drawn with. On
// Linux the IPA faces stand in for them; install_font_substitutes() maps each
// face once, so the rest of the code keeps naming the faces it means.

#include <QFont>

namespace fonts {

inline constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
inline constexpr const char* kMincho = "ＭＳ 明朝";
inline constexpr const char* kPMincho = "ＭＳ Ｐ明朝";

void install_font_substitutes();

enum Style : unsigned { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

// A face at a character height in pixels.
QFont font(const char* face, int pixels, unsigned style = Plain);

}  // namespace fonts
