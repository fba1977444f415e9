// The game's other windows in the chosen language: the how-to-play page,
// the usage notes and the About box follow Option > 言語 / Language at once
// while they are open, turn English with no Japanese left, fit their English
// into their windows, and give back the very Japanese they had; the fatal
// box of the application object speaks the language in force too.
#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>
#include <new>
#include <stdexcept>

#include "support/BoxAnswerer.h"
#include "support/FakePlatform.h"
#include "support/FormFixture.h"
#include "support/LanguageCase.h"
#include "support/Patience.h"
#include "support/TempHomeMain.h"
#include "ui/GuardedApplication.h"
#include "ui/HowToPlay.h"
#include "ui/Language.h"
#include "ui/U_onegai.h"
#include "ui/U_splash.h"

namespace {

// Kana and kanji, full-width forms among them.
const QRegularExpression kJapanese("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]");

// Every text a window shows: its title, and its visible labels, text views
// and buttons, one line each, named by the widget.
QStringList texts(QWidget* window)
{
    QStringList all{"title=" + window->windowTitle()};
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(window)) continue;
        if (auto* label = qobject_cast<QLabel*>(c)) all << c->objectName() + "=" + label->text();
        if (auto* view = qobject_cast<QPlainTextEdit*>(c)) all << c->objectName() + "=" + view->toPlainText();
        if (auto* button = qobject_cast<QAbstractButton*>(c)) all << c->objectName() + "=" + button->text();
    }
    return all;
}

QStringList japanese_in(const QStringList& texts) { return texts.filter(kJapanese); }

// Where an English text does not fit its place: a label narrower than its
// text, a text view that has to be scrolled sideways.
QStringList cut_off(QWidget* window)
{
    QStringList cut;
    for (auto* label : window->findChildren<QLabel*>())
        if (!label->text().isEmpty() && label->sizeHint().width() > label->width())
            cut << QString("%1: %2 > %3").arg(label->objectName()).arg(label->sizeHint().width()).arg(label->width());
    for (auto* view : window->findChildren<QPlainTextEdit*>())
        if (view->horizontalScrollBar()->maximum() > 0) cut << view->objectName() + " scrolls sideways";
    return cut;
}

// The type of every label, named by the label.
QStringList type(QWidget* window)
{
    QStringList all;
    for (auto* label : window->findChildren<QLabel*>()) all << label->objectName() + "=" + label->font().toString();
    return all;
}

GuardedApplication* app() { return static_cast<GuardedApplication*>(qApp); }

}  // namespace

class LanguageWindowsTest : public QObject, FormFixture<FakePlatform> {
    Q_OBJECT

    LanguageCase home_;

    // The window the command opens: the newest of its kind.
    QWidget* open(const QString& command)
    {
        const auto kind = [&]() -> QList<QWidget*> {
            QList<QWidget*> found;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && ((command == "Mhowto" && qobject_cast<HowToPlay*>(top)) ||
                                         (command == "Mdist" && qobject_cast<TForm2*>(top)) ||
                                         (command == "Mabout" && qobject_cast<TSplash*>(top))))
                    found << top;
            return found;
        };
        const QList<QWidget*> before = kind();
        act(command)->trigger();
        for (QWidget* top : kind())
            if (!before.contains(top)) return top;
        return nullptr;
    }
    // Chooses the language from the menu; true once the main window has
    // heard of it (Qt posts the change to every window alike).
    bool choose(const QString& item, const QString& new_text)
    {
        act(item)->trigger();
        return QTest::qWaitFor([&] { return act("Mnew")->text() == new_text; }, kPatienceMs);
    }

private slots:
    void init() { QVERIFY(home_.begin()); }
    void cleanup()
    {
        close_form();  // the windows it owns go with it
        home_.end();
    }

    void openWindowFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("how to play") << "Mhowto";
        QTest::newRow("usage notes") << "Mdist";
        QTest::newRow("About box") << "Mabout";
    }
    // A window open while the language changes turns English at once, the
    // same as one opened in English; back in Japanese both show exactly the
    // texts the window had.
    void openWindowFollowsTheLanguage()
    {
        QFETCH(QString, command);
        QVERIFY(open_form());
        QWidget* first = open(command);
        QVERIFY(first);
        const QStringList japanese = texts(first);
        const QStringList japanese_type = type(first);
        QVERIFY2(!japanese_in(japanese).isEmpty(), qPrintable(japanese.join('\n')));

        QVERIFY(choose("MlangEn", "&New Random Arrangement"));
        const QStringList english = texts(first);
        QVERIFY2(japanese_in(english).isEmpty(), qPrintable(japanese_in(english).join('\n')));
        QVERIFY2(cut_off(first).isEmpty(), qPrintable(cut_off(first).join('\n')));
        QWidget* second = open(command);
        QVERIFY(second);
        QCOMPARE(texts(second), english);

        QVERIFY(choose("MlangJa", "新たな初期ランダム配置"));
        QCOMPARE(texts(first), japanese);
        QCOMPARE(texts(second), japanese);
        QCOMPARE(type(first), japanese_type);
        QCOMPARE(type(second), japanese_type);
        // The hand-made Japanese lines of the notes never wrap.
        if (auto* notes = first->findChild<QPlainTextEdit*>("Memo1"))
            QCOMPARE(notes->lineWrapMode(), QPlainTextEdit::NoWrap);
    }

    void startUpSplashInTheLanguageInForce_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("welcome");
        QTest::newRow("Japanese") << "ja" << "ようこそ！";
        QTest::newRow("English") << "en" << "Welcome!";
    }
    // The splash the start-up shows, in the language in force when the
    // window is made: in English not a Japanese character, and fitting.
    void startUpSplashInTheLanguageInForce()
    {
        QFETCH(QString, lang);
        QFETCH(QString, welcome);
        QVERIFY(language::set(lang));
        make_form();  // the splash stays until deferred deletes run
        auto* splash = w->findChild<TSplash*>();
        QVERIFY(splash);
        const QStringList shown = texts(splash);
        QVERIFY2(shown.contains("Label5=" + welcome), qPrintable(shown.join('\n')));
        if (lang == language::kEnglish) {
            QVERIFY2(japanese_in(shown).isEmpty(), qPrintable(japanese_in(shown).join('\n')));
            QVERIFY2(cut_off(splash).isEmpty(), qPrintable(cut_off(splash).join('\n')));
        }
    }

    void fatalBoxInTheLanguageInForce_data()
    {
        QTest::addColumn<bool>("no_memory");
        QTest::addColumn<QString>("japanese");
        QTest::newRow("no memory") << true << "メモリが足りないため、ゲームを終了します。";
        QTest::newRow("another failure") << false << "エラーが起きたため、ゲームを終了します。";
    }
    void fatalBoxInTheLanguageInForce()
    {
        QFETCH(bool, no_memory);
        QFETCH(QString, japanese);
        // The box a failed handler brings up before the loop is left.
        const auto told = [&] {
            BoxAnswerer answers(QMessageBox::Ok);
            QObject scope;
            QTimer::singleShot(0, &scope, [&] {
                if (no_memory) throw std::bad_alloc();
                throw std::runtime_error("failed");
            });
            QTimer::singleShot(kPatienceMs, &scope, [] { QCoreApplication::exit(99); });
            return app()->run() == 1 ? answers.texts : QStringList{"the loop was not left"};
        };
        QVERIFY(language::set(language::kEnglish));
        const QStringList english = told();
        QCOMPARE(english.size(), 1);
        QVERIFY2(!english[0].contains(kJapanese), qPrintable(english[0]));
        QVERIFY(language::set(language::kJapanese));
        QCOMPARE(told(), QStringList{japanese});
    }
};

int main(int argc, char** argv) { return exec_in_temp_home<GuardedApplication, LanguageWindowsTest>(argc, argv); }

#include "test_language_windows.moc"
