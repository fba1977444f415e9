// The texts the logic fills in itself reach the window in the language in
// force, their numbers in them: a paste refused with the board's count, the
// count of moves in the status bar, the shortest solution found, the DEMO
// counter; in Japanese exactly as they always were.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QtTest>

#include "support/BoxAnswerer.h"
#include "support/FakePlatform.h"
#include "support/FormFixture.h"
#include "support/LanguageCase.h"
#include "support/Patience.h"
#include "support/TempHomeMain.h"
#include "ui/Language.h"

namespace {

// Kana and kanji, full-width forms among them.
const QRegularExpression kJapanese("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]");

// The main form, keeping every text its DEMO label showed (a run clears it
// when it ends).
class LabelKeepingForm : public TKorvane {
public:
    using TKorvane::TKorvane;
    QStringList labels;  // UI thread only

    void set_label(const std::string& caption) override
    {
        TKorvane::set_label(caption);
        run_on_ui([this] { labels << findChild<QLabel*>("LbMem")->text(); });
    }
};

}  // namespace

class LanguageMessagesTest : public QObject, FormFixture<FakePlatform, LabelKeepingForm> {
    Q_OBJECT

    LanguageCase home_;

    // Starts a run from its button and returns once it has ended.
    bool run_to_its_end(const char* mode_button)
    {
        QTest::mouseClick(button(mode_button), Qt::LeftButton);
        return QTest::qWaitFor([&] { return !w->run.running(); }, kPatienceMs);
    }

private slots:
    void init() { QVERIFY(home_.begin()); }
    void cleanup()
    {
        close_form();
        home_.end();
    }

    void filledInTextsReachTheWindow_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("demo");
        QTest::newRow("Japanese") << "ja" << "配置を貼り付けられません。\n0から24以外の数があります。"
                                  << "移動 :1" << "最短 1 手の手順が見つかりました。" << "デモ中:1回目(2回まで)";
        QTest::newRow("English") << "en" << "The arrangement cannot be pasted.\nThere is a number outside 0 to 24."
                                 << "Moves: 1" << "Shortest solution found. Moves: 1." << "Demo: run 1 (of 2)";
    }
    void filledInTextsReachTheWindow()
    {
        QFETCH(QString, lang);
        QFETCH(QString, refused);
        QFETCH(QString, moves);
        QFETCH(QString, found);
        QFETCH(QString, demo);
        QVERIFY(open_form());
        QVERIFY(language::set(lang));
        QStringList memos;
        connect(memo_edit(), &QPlainTextEdit::textChanged, this, [&] { memos << memo(); });
        BoxAnswerer boxes(QMessageBox::Ok);

        // 25 numbers make a 5×5 board, which takes 0 to 24 only.
        QString text;
        for (int i = 1; i <= 23; ++i) text += QString::number(i) + " ";
        QApplication::clipboard()->setText(text + "0 30");
        act("Mpaste")->trigger();
        QCOMPARE(boxes.texts, QStringList{refused});

        // A 3×3 board two slides from solved: one by hand, the last by AUTO.
        QApplication::clipboard()->setText("1 2 3 4 5 6 0 7 8");
        act("Mpaste")->trigger();
        QCOMPARE(w->game.size, 3);
        QTest::mouseClick(button("SB7"), Qt::LeftButton);
        w->game.finish_slide();
        QCOMPARE(panel(0), moves);
        QVERIFY(run_to_its_end("SBauto"));
        QVERIFY2(memos.contains(found), qPrintable(memos.join('\n')));

        // Two rounds, the tiles jumping: the first round's label has both numbers, told apart.
        w->game.demo_count = 2;
        w->game.anim_step = 0;
        QVERIFY(run_to_its_end("SBdemo"));
        QVERIFY2(w->labels.contains(demo), qPrintable(w->labels.join('\n')));

        // None of the logic's texts that came is Japanese in English.
        if (lang == language::kEnglish) {
            const QStringList shown = memos + w->labels + boxes.texts;
            QVERIFY2(shown.filter(kJapanese).isEmpty(), qPrintable(shown.filter(kJapanese).join('\n')));
        }
    }

    // A count of numbers that makes no board is named as it is, with the
    // counts the boards take, in either language.
    void aCountThatMakesNoBoardIsNamed_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("refused");
        const QString ja_counts = "盤の数は9、16、25、36、49、64、81、100個のどれかです。";
        const QString en_counts = "A board takes 9, 16, 25, 36, 49, 64, 81 or 100 numbers.";
        QTest::newRow("15, Japanese") << "ja" << 15 << "配置を貼り付けられません。\n数が15個あります。" + ja_counts;
        QTest::newRow("15, English") << "en" << 15 << "The arrangement cannot be pasted.\nThere are 15 numbers. " + en_counts;
        QTest::newRow("17, English") << "en" << 17 << "The arrangement cannot be pasted.\nThere are 17 numbers. " + en_counts;
        QTest::newRow("101, English")
            << "en" << 101 << "The arrangement cannot be pasted.\nThere are more than 100 numbers. " + en_counts;
    }
    void aCountThatMakesNoBoardIsNamed()
    {
        QFETCH(QString, lang);
        QFETCH(int, count);
        QFETCH(QString, refused);
        QVERIFY(open_form());
        QVERIFY(language::set(lang));
        BoxAnswerer boxes(QMessageBox::Ok);
        QString text;
        for (int i = 0; i < count; ++i) text += QString::number(i) + " ";
        QApplication::clipboard()->setText(text);
        act("Mpaste")->trigger();
        QCOMPARE(boxes.texts, QStringList{refused});
        QCOMPARE(w->game.size, 4);
    }

    // The count of moves on show follows a change of language at once, and
    // comes back as it was.
    void movesFollowALanguageChange()
    {
        QVERIFY(open_form());
        set_board({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 14, 15});
        QTest::mouseClick(button("SB14"), Qt::LeftButton);
        w->game.finish_slide();
        QCOMPARE(panel(0), QString("移動 :1"));

        QVERIFY(language::set(language::kEnglish));
        QVERIFY(QTest::qWaitFor([&] { return act("Mnew")->text() == "New Random Arrangement"; }, kPatienceMs));
        QCOMPARE(panel(0), QString("Moves: 1"));

        QVERIFY(language::set(language::kJapanese));
        QVERIFY(QTest::qWaitFor([&] { return act("Mnew")->text() == "新たな初期ランダム配置"; }, kPatienceMs));
        QCOMPARE(panel(0), QString("移動 :1"));
    }
};

int main(int argc, char** argv) { return exec_in_temp_home<QApplication, LanguageMessagesTest>(argc, argv); }

#include "test_language_messages.moc"
