#include "ui/LanguageMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace language_menu {

QMenu* add(QMenu* options, QMenu* after)
{
    auto* menu = new QMenu(QString("言語 / Language(&G)"), options);
    menu->setObjectName("Mlang");
    auto* group = new QActionGroup(menu);
    // As the other radio items: the form sets every mark (check_menu).
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const auto& [name, text] : {std::pair{"MlangJa", "日本語(&J)"}, std::pair{"MlangEn", "English(&E)"}}) {
        auto* item = new QAction(QString(text), menu);
        item->setObjectName(name);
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

}  // namespace language_menu
