#pragma once
// The game's texts are written in Japanese; the window shows them in the
// language in force. No Qt in here.
//
// KORVANE_TR marks a fixed text of the logic for the translation catalogue
// without translating it: the text itself, as written. The window
// translates it by its context where it shows it (lupdate reads the mark as
// it reads QT_TRANSLATE_NOOP).
//
// A text the logic fills in or puts together itself (a count into a format,
// words into a line) has to be in the language in force before it is
// filled: tr_text gives it so (lupdate reads it as it reads
// QCoreApplication::translate). Until the window sets its translator, it is
// the text as written. Both may be called from any thread.

#include <string>

#define KORVANE_TR(context, text) text

using TextTranslator = std::string (*)(const char* context, const char* text);
void set_text_translator(TextTranslator translator);
std::string tr_text(const char* context, const char* text);
