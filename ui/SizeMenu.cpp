#include "ui/SizeMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include "core/SizedBoard.h"

namespace size_menu {

QString item_name(int n) { return QString("Msize%1").arg(n); }

QString title() { return QCoreApplication::translate("SizeMenu", "盤の大きさ(&S)"); }

QMenu* add(QMenu* options, QMenu* after)
{
    auto* menu = new QMenu(title(), options);
    menu->setObjectName("Msize");
    auto* group = new QActionGroup(menu);
    // As the other radio items: the form sets every mark (check_menu).
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (int n = kMinBoardSize; n <= kMaxBoardSize; ++n) {
        // The accelerator is the width's last digit: 0 for 10×10.
        auto* item = new QAction(QString("%1×%1(&%2)").arg(n).arg(n % 10), menu);
        item->setObjectName(item_name(n));
        item->setCheckable(true);
        group->addAction(item);
        menu->addAction(item);
    }
    const QList<QAction*> items = options->actions();
    const qsizetype at = items.indexOf(after->menuAction());
    QAction* before = at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr;
    options->insertMenu(before, menu);
    return menu;
}

}  // namespace size_menu
