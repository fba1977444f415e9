#include "ui/LanguageMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "ui/ChoiceMenu.h"

namespace language_menu {

namespace {

// Each names both languages, so that it is found in either; the English
// underline their letters in place as English menus do.
const char* const kTitle = QT_TRANSLATE_NOOP("LanguageMenu", "言語 / Language(&G)");
const char* const kJapanese = QT_TRANSLATE_NOOP("LanguageMenu", "日本語(&J)");
const char* const kEnglish = QT_TRANSLATE_NOOP("LanguageMenu", "English(&E)");

QString shown(const char* text) { return QCoreApplication::translate("LanguageMenu", text); }

}  // namespace

QMenu* add(QMenu* options, QMenu* after)
{
    return add_choice_menu(options, after, shown(kTitle), "Mlang",
                           {{"MlangJa", shown(kJapanese)}, {"MlangEn", shown(kEnglish)}});
}

void retranslate(QMenu* languages)
{
    languages->setTitle(shown(kTitle));
    if (auto* item = languages->findChild<QAction*>("MlangJa")) item->setText(shown(kJapanese));
    if (auto* item = languages->findChild<QAction*>("MlangEn")) item->setText(shown(kEnglish));
}

}  // namespace language_menu
