#include "ui/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "core/Game.h"
#include "core/Translatable.h"

namespace language {

namespace {

QString in_force = kJapanese;
QPointer<QTranslator> game_catalogue;  // none while Japanese
QPointer<QTranslator> qt_catalogue;    // Qt's own Japanese; none while English

// The logic's texts that it fills in itself, in the language in force.
std::string translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text).toStdString();
}

// The game's English catalogue, compiled into the program.
bool load_english(QTranslator& translator) { return translator.load(":/i18n/korvane_en.qm"); }

void drop(QPointer<QTranslator>& t)
{
    if (!t) return;
    QCoreApplication::removeTranslator(t);
    delete t;
}

}  // namespace

bool known(const QString& code) { return code == kJapanese || code == kEnglish; }

bool set(const QString& code)
{
    if (!known(code)) return false;
    set_text_translator(&translated);
    if (code == in_force && (code == kEnglish ? bool(game_catalogue) : bool(qt_catalogue))) return true;
    auto* app = QCoreApplication::instance();
    if (code == kEnglish) {
        auto* english = new QTranslator(app);
        if (!load_english(*english)) {
            delete english;
            return false;
        }
        drop(qt_catalogue);  // Qt's buttons are English by themselves
        drop(game_catalogue);
        game_catalogue = english;
        QCoreApplication::installTranslator(english);
    } else {
        drop(game_catalogue);
        drop(qt_catalogue);
        auto* qt = new QTranslator(app);
        if (qt->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            qt_catalogue = qt;
            QCoreApplication::installTranslator(qt);
        } else {
            delete qt;
        }
    }
    translate_moves_prefix();
    in_force = code;
    return true;
}

QString current() { return in_force; }

QString text_in(const QString& code, const char* context, const char* text)
{
    if (code == kEnglish) {
        QTranslator english;
        if (load_english(english)) {
            const QString translated = english.translate(context, text);
            if (!translated.isEmpty()) return translated;
        }
    }
    return QString::fromUtf8(text);
}

}  // namespace language
