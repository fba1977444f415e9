// The game's language: Option > 言語 / Language turns every text of the main
// window into English and back into the very Japanese it had, the choice is
// kept across a restart, and with nothing chosen the window is Japanese
// whatever the locale (this test runs under LANG=en_US.UTF-8 and LANG=C).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QtTest>

#include "support/BoxAnswerer.h"
#include "support/FakePlatform.h"
#include "support/Patience.h"
#include "support/FormFixture.h"
#include "support/LanguageCase.h"
#include "support/TempHomeMain.h"
#include "ui/Language.h"
#include "ui/SavedOptions.h"
#include "ui/StateDump.h"

namespace {

// Kana and kanji, full-width forms among them.
const QRegularExpression kJapanese("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]");

// The language menu's own texts, the same in either language.
const QStringList kBilingual = {"言語 / Language(&G)", "日本語(&J)", "English(&E)"};

}  // namespace

class LanguageTest : public QObject, FormFixture<FakePlatform> {
    Q_OBJECT

    LanguageCase home_;

    // A window that keeps its options, as the game makes it, on screen.
    bool open_kept_form() { return open_form(false, true); }

    // Every text the main window shows or tells: menu titles and items,
    // tool tips, the memo. One line each, named by the widget or action.
    QStringList texts()
    {
        QStringList all;
        for (QMenu* m : w->findChildren<QMenu*>())
            if (!m->objectName().isEmpty()) all << m->objectName() + "=" + m->title();
        for (QAction* a : w->findChildren<QAction*>())
            if (!a->objectName().isEmpty() && !a->text().isEmpty()) all << a->objectName() + "=" + a->text();
        for (QWidget* t : w->findChildren<QWidget*>())
            if (!t->toolTip().isEmpty()) all << t->objectName() + " tip=" + t->toolTip();
        all << "memo=" + memo();
        all.sort();
        return all;
    }
    // Chooses the item and lets the windows hear of it (Qt posts them the
    // change); true once the window's texts have followed.
    bool choose(const QString& item, const QString& new_text)
    {
        act(item)->trigger();
        return QTest::qWaitFor([&] { return act("Mnew")->text() == new_text; }, 120000);
    }
    // Opens the goal box as the game does and answers No; its text and its
    // buttons' texts.
    QStringList goal_box()
    {
        QStringList seen;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            poll.stop();
            seen << box->text();
            for (QAbstractButton* b : box->buttons()) seen << b->text();
            box->button(QMessageBox::No)->click();
        });
        poll.start(10);
        const int answer = w->message_box("おめでとう！\n新しい配置で続けますか？", "Korvane(Ver 1.1)",
                                          MB_YESNO | MB_ICONINFORMATION);
        if (answer != IDNO) return {};
        return seen;
    }
    // The texts that still hold Japanese, the language menu's own aside.
    QStringList japanese_left()
    {
        QStringList left;
        for (const QString& t : texts())
            if (t.contains(kJapanese) && !kBilingual.contains(t.section('=', 1))) left << t;
        return left;
    }

private slots:
    void init() { QVERIFY(home_.begin()); }
    void cleanup()
    {
        close_form();
        home_.end();
    }

    void japaneseWithNothingChosen()
    {
        QVERIFY(open_kept_form());
        QCOMPARE(language::current(), QString(language::kJapanese));
        QVERIFY(act("MlangJa")->isChecked());
        QVERIFY(!act("MlangEn")->isChecked());
        QCOMPARE(act("Mnew")->text(), QString("新たな初期ランダム配置"));
        QCOMPARE(w->findChild<QMenu*>("Msize")->title(), QString("盤の大きさ(&S)"));
        QCOMPARE(memo(), QString("人間が駒を操作するモードです。"));
    }

    void englishAndBackAgain()
    {
        QVERIFY(open_kept_form());
        const QStringList japanese = texts();
        QVERIFY(!japanese_left().isEmpty());

        QVERIFY(choose("MlangEn", "New Random Arrangement"));
        QVERIFY(act("MlangEn")->isChecked());
        QVERIFY(!act("MlangJa")->isChecked());
        QVERIFY2(japanese_left().isEmpty(), qPrintable(japanese_left().join('\n')));
        QCOMPARE(act("Mnew")->text(), QString("New Random Arrangement"));
        QCOMPARE(act("Mhint")->text(), QString("&Hint"));
        QCOMPARE(w->findChild<QMenu*>("Msize")->title(), QString("Board &Size"));
        QCOMPARE(memo(), QString("Hand mode: you move the tiles."));
        // The logic's later memo texts come in English too, the solvers' among them.
        const std::pair<const char*, const char*> memos[] = {
            {"自動配置モードです。", "Auto mode: the computer arranges the tiles."},
            {"もう完成しています。", "The board is already solved."},
            {"自動配置に成功!。\n使用メモリは回収済み。", "Solved automatically!\nThe memory used has been freed."},
            {"一列ずつ揃える手順を探索しています（最短手順ではありません）。",
             "Searching for a solution line by line (not the shortest)."},
        };
        for (const auto& [japanese_memo, english_memo] : memos) {
            w->set_memo(japanese_memo);
            QCOMPARE(memo(), QString(english_memo));
        }
        w->set_memo("人間が駒を操作するモードです。");
        // Shortcuts are no texts to translate.
        QCOMPARE(act("Mnew")->shortcut(), QKeySequence("Ctrl+N"));

        QVERIFY(choose("MlangJa", "新たな初期ランダム配置"));
        QVERIFY(act("MlangJa")->isChecked());
        QCOMPARE(texts(), japanese);
    }

    // The game's boxes and Qt's own buttons in them follow the language.
    void boxesFollowTheLanguage()
    {
        QVERIFY(open_kept_form());
        const QStringList japanese = goal_box();
        QVERIFY(!japanese.isEmpty());
        QCOMPARE(japanese.first(), QString("おめでとう！\n新しい配置で続けますか？"));

        QVERIFY(choose("MlangEn", "New Random Arrangement"));
        const QStringList english = goal_box();
        QVERIFY(!english.isEmpty());
        QCOMPARE(english.first(), QString("Congratulations!\nPlay on with a new arrangement?"));
        QVERIFY2(QString(english.join(' ')).remove('&').contains("Yes"), qPrintable(english.join(' ')));
        QVERIFY2(!english.join(' ').contains(kJapanese), qPrintable(english.join(' ')));

        QVERIFY(choose("MlangJa", "新たな初期ランダム配置"));
        QCOMPARE(goal_box(), japanese);
    }

    // A text the logic fills in with a number is English with the number in
    // it: the live distance, and what the slide after it did.
    void filledInTextsFollowTheLanguage()
    {
        QVERIFY(open_kept_form());
        QVERIFY(choose("MlangEn", "New Random Arrangement"));
        set_board({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 15});
        act("MliveDistance")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(memo(), QString("Shortest moves left: 1"), kPatienceMs);
        QTest::mouseClick(button("SB14"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(memo(), QString("Shortest moves left: 2 (one move farther)"), kPatienceMs);
    }

    // The solve's time at the goal, as the status bar and the state line
    // tell it: labelled, in hundredths, in the language in force, and
    // told again in the other language when it changes.
    void theClockAtTheGoalReadsAsATimeInEitherLanguage()
    {
        QVERIFY(open_kept_form());
        BoxAnswerer no(QMessageBox::No);
        const struct {
            int64_t micros;
            const char* japanese;
            const char* english;
        } times[] = {
            {510000, "タイム_0.51_秒", "Time_0.51_s"},
            {1360000, "タイム_1.36_秒", "Time_1.36_s"},
            {59990000, "タイム_59.99_秒", "Time_59.99_s"},
            {61500000, "タイム_1:01.50", "Time_1:01.50"},
            // Past the hour the minutes count on, where the panel has no
            // room for hours and hundredths.
            {3661500000, "タイム_61:01.50", "Time_61:01.50"},
        };
        const auto clock = [&] {
            const QString line = QString::fromStdString(StateDump::line(*w));
            return QRegularExpression(" clock=(\\S+) ").match(line).captured(1);
        };
        // Two slides from the goal (14 and 15 to the left), the second
        // `micros` after the first.
        uint64_t now = 1000000;
        const auto solve = [&](int64_t micros) {
            w->game.set_arrangement(Board{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 14, 15});
            sys->micros = now;
            QTest::mouseClick(button("SB14"), Qt::LeftButton);
            sys->micros = now + micros;
            QTest::mouseClick(button("SB15"), Qt::LeftButton);
            now += micros + 1000000;
            return w->game.is_solved();
        };
        for (bool english : {false, true}) {
            if (english) QVERIFY(choose("MlangEn", "New Random Arrangement"));
            for (const auto& t : times) {
                QVERIFY(solve(t.micros));
                const QString want = english ? t.english : t.japanese;
                QTRY_COMPARE_WITH_TIMEOUT(clock(), want, kPatienceMs);
                QCOMPARE(panel(1), QString(want).replace('_', ' '));
                QCOMPARE(panel(0), english ? QString("Moves: 2") : QString("移動 :2"));
            }
        }
        // The last time said again in Japanese.
        QVERIFY(choose("MlangJa", "新たな初期ランダム配置"));
        QCOMPARE(clock(), QString("タイム_61:01.50"));
    }

    // A memo that is no text of the logic's (a solve's result) is left as it is.
    void otherMemoTextsStay()
    {
        QVERIFY(open_kept_form());
        memo_edit()->setPlainText("ゴール！ 12手");
        QVERIFY(choose("MlangEn", "New Random Arrangement"));
        QCOMPARE(memo(), QString("ゴール！ 12手"));
    }

    void choiceIsKeptAcrossARestart()
    {
        QVERIFY(open_kept_form());
        QVERIFY(choose("MlangEn", "New Random Arrangement"));
        close_form();
        QVERIFY(language::set(language::kJapanese));  // a new run starts Japanese

        QVERIFY(open_kept_form());
        QCOMPARE(language::current(), QString(language::kEnglish));
        QVERIFY(act("MlangEn")->isChecked());
        QVERIFY2(japanese_left().isEmpty(), qPrintable(japanese_left().join('\n')));

        QVERIFY(choose("MlangJa", "新たな初期ランダム配置"));
        close_form();
        QVERIFY(open_kept_form());
        QCOMPARE(language::current(), QString(language::kJapanese));
        QCOMPARE(act("Mnew")->text(), QString("新たな初期ランダム配置"));
    }

    // A language the game does not have, in the file, reads as Japanese.
    void unknownLanguageInTheFileIsJapanese()
    {
        QVERIFY(QDir().mkpath(home_.path("config/korvane")));
        QFile f(home_.path("config/korvane/korvane.conf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[options]\nlang=fr\n");
        f.close();
        QVERIFY(open_kept_form());
        QCOMPARE(language::current(), QString(language::kJapanese));
        QCOMPARE(memo(), QString("人間が駒を操作するモードです。"));
    }

    void unknownLanguageIsRefused()
    {
        QVERIFY(!language::set("fr"));
        QVERIFY(!language::set(""));
        QCOMPARE(language::current(), QString(language::kJapanese));
    }
};

int main(int argc, char** argv) { return exec_in_temp_home<QApplication, LanguageTest>(argc, argv); }

#include "test_language.moc"
