#include "ui/U_onegai.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include "ui/Fonts.h"
#include "ui/Language.h"
#include "ui/U_splash.h"
#include "ui_TForm2.h"

// The notes, a paragraph each, with a blank line between one and the next.
// The Japanese is laid out by hand, line by line: indents are part of the
// text (full-width spaces, U+3000, and ASCII spaces), and no line wraps.
const char* const kUsageNotes[] = {
    QT_TRANSLATE_NOOP("TForm2",
                      "Korvane ご使用にあたって\n"
                      "                                    １９９８年１１月６日 Ver 1.1改定\n"
                      "　　　　　　　　　　　　　　　　　　１９９７年１２月２9日 Ver 1.0 作成　Korvane Team"),
    QT_TRANSLATE_NOOP("TForm2",
                      "（１）本プログラム（Korvane.exe)は１５個の駒を左上から　１、２、３、\n"
                      "　　．．．１３、１４、１５の順に空の場所を移動させながら詰めるゲーム\n"
                      "　　です。次の３つのモードを用意しています。文章で説明すると以下\n"
                      "　　のように分かりづらいですが実際に操作すると直感的ですからご\n"
                      "　　安心ください。"),
    QT_TRANSLATE_NOOP("TForm2",
                      "　　「ＨＡＮＤ」：人間が駒を並べる（そろえる）モードです。\n"
                      "　　「ＡＵＴＯ」：計算機が自動的に駒をそろえる（自動配置）モードです。\n"
                      "　　　　　　　　　人間が「ＨＡＮＤ」モードで途中まで配置してからこの\n"
                      "　　　　　　　　「ＡＵＴＯ」モードに切り替えて計算機に続きを任せること\n"
                      "　　　　　　　　もできます。最大５万手、数十秒程度で並べ換えを完了\n"
                      "　　　　　　　　するようです。\n"
                      "　　「ＤＥＭＯ］：毎回ランダムな初期配置を作成後、駒をそろえる（自動\n"
                      "　　　　　　　　配置）を行う作業を計算機が自動で指定された回数だけ\n"
                      "　　　　　　　　繰り返します。"),
    QT_TRANSLATE_NOOP("TForm2",
                      "　　この３つのモードは画面のメニューの直下の３つのスピードボタン\n"
                      "　　に対応しています。「ＤＥＭＯ」、「ＡＵＴＯ」モードで計算機が自動配\n"
                      "　　置の途中であっても、いつでも直ちに停止してかまいません。\n"
                      "　　「ＳＴＯＰ」ボタンで停止して「ＨＡＮＤ」モードに切り替わります。\n"
                      "　　「ＨＡＮＤ」ボタンは「ＤＥＭＯ」、「ＡＵＴＯ」のモードでは「ＳＴＯＰ」ボタ\n"
                      "　　ンに変わるようになっています。"),
    QT_TRANSLATE_NOOP("TForm2",
                      "　　駒の初期配置は毎回ランダムに自動的に作られます。"),
    QT_TRANSLATE_NOOP("TForm2",
                      "（２）本プログラムはフリーソフトウェアです。個人、団体を問わず、どなたでも\n"
                      "    自由に、無料でお使いいただけます。"),
    QT_TRANSLATE_NOOP("TForm2",
                      "（３）対象ＯＳは　Win95，Win98 または WinNT です。専用のDLLなどは\n"
                      "    不要です。操作は直感的ですのでこの画面がヘルプの代わりです。\n"
                      " \n"
                      "　  (Ver 1.0 では Win98 でのみハングアップするバグがありました。\n"
                      "　　この Ver 1.1 では対処済みです）"),
    QT_TRANSLATE_NOOP("TForm2",
                      "（４）転載は歓迎いたします。できれば事前に\n"
                      "     korvane@example.org と同時に\n"
                      "     team@example.org  までご連絡を下さい。バグフィックスを\n"
                      "　　行った新しいバージョンが用意されている可能性がありますので。"),
    QT_TRANSLATE_NOOP("TForm2",
                      "（５）本プログラムは C++ と Qt にて作成いたしました。Win98 \n"
                      "    と WinNT　で動作チェックを行っています。ご要望が多ければソース\n"
                      "　　を公開いたします。"),
    QT_TRANSLATE_NOOP("TForm2",
                      "（６）自動配置のアルゴリズムは最初に８個の駒を発見的手法で並べ\n"
                      "　　次に残りの７個を広さ優先の探索をするようにしています。"),
    QT_TRANSLATE_NOOP("TForm2",
                      "（７）Korvane 工房はソフトウェアとハードウェアの開発を行っています。\n"
                      "　　Win95、Mac、Unix 用のソフトウェアの開発もお引き受けいたします。\n"
                      "　　詳しくはホームページをご覧ください。\n"
                      "    http://www.example.org/korvane/")
};
const int kUsageNotesParagraphs = sizeof kUsageNotes / sizeof kUsageNotes[0];

TForm2::TForm2(QWidget* owner) : QWidget(owner), ui(new Ui::TForm2)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    setFixedSize(kSize);
    setFont(fonts::font(fonts::kPGothic, 12));

    ui->Label1->setFont(fonts::font(fonts::kPGothic, 16, fonts::Bold));
    QPalette green = ui->Label1->palette();
    green.setColor(QPalette::WindowText, QColor(0x00, 0x80, 0x00));
    ui->Label1->setPalette(green);

    show_notes();

    connect(ui->BtnOK, &QPushButton::clicked, this, &TForm2::BtnOKClick);
}

void TForm2::show_notes()
{
    QStringList paragraphs;
    for (const char* paragraph : kUsageNotes) paragraphs << QCoreApplication::translate("TForm2", paragraph);
    ui->Memo1->setPlainText(paragraphs.join("\n\n"));
    // The Japanese lines are laid out by hand; a translation is prose that
    // wraps at the memo's width.
    const bool by_hand = language::current() == language::kJapanese;
    ui->Memo1->setLineWrapMode(by_hand ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TForm2::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        show_notes();
    }
    QWidget::changeEvent(event);
}

TForm2::~TForm2() = default;

void TForm2::show_now() { show_and_paint(this); }

// Hidden and destroyed once the click has been handled.
void TForm2::BtnOKClick() { deleteLater(); }
