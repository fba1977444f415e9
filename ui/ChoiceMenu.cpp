#include "ui/ChoiceMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

QMenu* add_choice_menu(QMenu* options, QMenu* after, const QString& title, const QString& name,
                       const std::vector<std::pair<QString, QString>>& items)
{
    auto* menu = new QMenu(title, options);
    menu->setObjectName(name);
    auto* group = new QActionGroup(menu);
    // As the other radio items: the form sets every mark (check_menu).
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const auto& [item_name, text] : items) {
        auto* item = new QAction(text, menu);
        item->setObjectName(item_name);
        item->setCheckable(true);
        group->addAction(item);
        menu->addAction(item);
    }
    const QList<QAction*> present = options->actions();
    const qsizetype at = present.indexOf(after->menuAction());
    QAction* before = at >= 0 && at + 1 < present.size() ? present[at + 1] : nullptr;
    options->insertMenu(before, menu);
    return menu;
}
