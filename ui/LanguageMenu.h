#pragma once
// Option > 言語 / Language: 日本語 and English (Mlang, MlangJa and MlangEn),
// placed right after the 盤の大きさ submenu. Its title and items name both
// languages, so that either reader finds them.

class QAction;
class QMenu;

namespace language_menu {

// Makes the submenu in options, after the submenu after; returns it. Its
// two items are checkable and exclusive; they do nothing yet.
QMenu* add(QMenu* options, QMenu* after);
// The submenu's title and items anew, in the language in force.
void retranslate(QMenu* languages);

}  // namespace language_menu
