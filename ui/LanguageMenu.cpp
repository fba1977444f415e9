#include "ui/LanguageMenu.h"

#include "ui/ChoiceMenu.h"

namespace language_menu {

QMenu* add(QMenu* options, QMenu* after)
{
    return add_choice_menu(options, after, "言語 / Language(&G)", "Mlang",
                           {{"MlangJa", "日本語(&J)"}, {"MlangEn", "English(&E)"}});
}

}  // namespace language_menu
