#include "ui/SizeMenu.h"

#include <QCoreApplication>

#include "core/SizedBoard.h"
#include "ui/ChoiceMenu.h"

namespace size_menu {

QString item_name(int n) { return QString("Msize%1").arg(n); }

QString title() { return QCoreApplication::translate("SizeMenu", "盤の大きさ(&S)"); }

QMenu* add(QMenu* options, QMenu* after)
{
    std::vector<std::pair<QString, QString>> items;
    // The accelerator is the width's last digit: 0 for 10×10.
    for (int n = kMinBoardSize; n <= kMaxBoardSize; ++n)
        items.emplace_back(item_name(n), QString("%1×%1(&%2)").arg(n).arg(n % 10));
    return add_choice_menu(options, after, title(), "Msize", items);
}

}  // namespace size_menu
