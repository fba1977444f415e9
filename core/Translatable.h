#pragma once
// Marks a text of the game's logic for the translation catalogue without
// translating it: the text itself, as written. The window translates it by
// its context where it shows it (lupdate reads the mark as it reads
// QT_TRANSLATE_NOOP). No Qt in here.

#define KORVANE_TR(context, text) text
