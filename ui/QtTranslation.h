#pragma once
// Qt's own Japanese translation of its dialogs (the はい / いいえ of a message
// box), loaded whatever the user's locale, since every other text of the
// game is Japanese.

class QCoreApplication;

// Installs the translation into app from Qt's translations folder. False
// when it is not installed there; Qt's dialogs then stay in English.
bool install_qt_japanese(QCoreApplication& app);
