#pragma once
// The language of the game's texts. The texts are written in Japanese; an
// English catalogue (translations/korvane_en.ts, built into the program)
// stands beside them. Japanese is in force until English is chosen,
// whatever the locale of the system.

#include <QString>

namespace language {

// "ja" or "en".
inline const char* const kJapanese = "ja";
inline const char* const kEnglish = "en";
bool known(const QString& code);

// Puts the language in force: the game's catalogue and Qt's own for its
// dialog buttons. Every window is told at once (QEvent::LanguageChange).
// False, with nothing changed, for a language the game does not have or
// whose catalogue cannot be loaded.
bool set(const QString& code);
// The language in force; "ja" before any set().
QString current();

// A text of the catalogue in the language given, whichever is in force; for
// the texts of a run told before its language is put in force (the command
// line). Needs no application object.
QString text_in(const QString& code, const char* context, const char* text);

}  // namespace language
