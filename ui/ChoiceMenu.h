#pragma once
// A submenu of Option whose items are one choice among several (board size,
// language): radio items the form marks itself (check_menu), placed right
// after another submenu.

#include <QString>
#include <utility>
#include <vector>

class QMenu;

// Makes the submenu named name in options, after the submenu after, with
// the items (object name, text) in order; returns it.
QMenu* add_choice_menu(QMenu* options, QMenu* after, const QString& title, const QString& name,
                       const std::vector<std::pair<QString, QString>>& items);
