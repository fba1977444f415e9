#pragma once
// Option > 盤の大きさ: one radio item a board width, 3×3 to 10×10 (Msize3 to
// Msize10), placed right after the 解法 submenu.

#include <QString>

class QAction;
class QMenu;

namespace size_menu {

// The item of width n.
QString item_name(int n);

// The submenu's title in the language in force.
QString title();

// The item of width n in the language in force: "3×3(&3)" in Japanese,
// its letter after it in brackets; "&3×3" in English, the letter (the
// width's last digit, 0 for 10×10) underlined in place.
QString item_text(int n);

// Makes the submenu (Msize) in options, after the submenu after; returns it.
// Its items are checkable and exclusive; they do nothing yet.
QMenu* add(QMenu* options, QMenu* after);
// The submenu's title and items anew, in the language in force.
void retranslate(QMenu* sizes);

}  // namespace size_menu
