#include "ui/U_onegai.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include "ui/Fonts.h"
#include "ui/U_splash.h"
#include "ui_TForm2.h"

// Indents are part of the text: full-width spaces (U+3000) and ASCII spaces.
const char* const kUsageNotes[] = {
    "Korvane ご使用にあたって",
    "                                    １９９８年１１月６日 Ver 1.1改定",
    "　　　　　　　　　　　　　　　　　　１９９７年１２月２9日 Ver 1.0 作成　Korvane Team",
    "",
    "（１）本プログラム（Korvane.exe)は１５個の駒を左上から　１、２、３、",
    "　　．．．１３、１４、１５の順に空の場所を移動させながら詰めるゲーム",
    "　　です。次の３つのモードを用意しています。文章で説明すると以下",
    "　　のように分かりづらいですが実際に操作すると直感的ですからご",
    "　　安心ください。",
    "",
    "　　「ＨＡＮＤ」：人間が駒を並べる（そろえる）モードです。",
    "　　「ＡＵＴＯ」：計算機が自動的に駒をそろえる（自動配置）モードです。",
    "　　　　　　　　　人間が「ＨＡＮＤ」モードで途中まで配置してからこの",
    "　　　　　　　　「ＡＵＴＯ」モードに切り替えて計算機に続きを任せること",
    "　　　　　　　　もできます。最大５万手、数十秒程度で並べ換えを完了",
    "　　　　　　　　するようです。",
    "　　「ＤＥＭＯ］：毎回ランダムな初期配置を作成後、駒をそろえる（自動",
    "　　　　　　　　配置）を行う作業を計算機が自動で指定された回数だけ",
    "　　　　　　　　繰り返します。",
    "",
    "　　この３つのモードは画面のメニューの直下の３つのスピードボタン",
    "　　に対応しています。「ＤＥＭＯ」、「ＡＵＴＯ」モードで計算機が自動配",
    "　　置の途中であっても、いつでも直ちに停止してかまいません。",
    "　　「ＳＴＯＰ」ボタンで停止して「ＨＡＮＤ」モードに切り替わります。",
    "　　「ＨＡＮＤ」ボタンは「ＤＥＭＯ」、「ＡＵＴＯ」のモードでは「ＳＴＯＰ」ボタ",
    "　　ンに変わるようになっています。",
    "",
    "　　駒の初期配置は毎回ランダムに自動的に作られます。",
    "",
    "（２）本プログラムはフリーソフトウェアです。個人、団体を問わず、どなたでも",
    "    自由に、無料でお使いいただけます。",
    "",
    "（３）対象ＯＳは　Win95，Win98 または WinNT です。専用のDLLなどは",
    "    不要です。操作は直感的ですのでこの画面がヘルプの代わりです。",
    " ",
    "　  (Ver 1.0 では Win98 でのみハングアップするバグがありました。",
    "　　この Ver 1.1 では対処済みです）",
    "",
    "（４）転載は歓迎いたします。できれば事前に",
    "     korvane@example.org と同時に",
    "     team@example.org  までご連絡を下さい。バグフィックスを",
    "　　行った新しいバージョンが用意されている可能性がありますので。",
    "",
    "（５）本プログラムは C++ と Qt にて作成いたしました。Win98 ",
    "    と WinNT　で動作チェックを行っています。ご要望が多ければソース",
    "　　を公開いたします。",
    "",
    "（６）自動配置のアルゴリズムは最初に８個の駒を発見的手法で並べ",
    "　　次に残りの７個を広さ優先の探索をするようにしています。",
    "",
    "（７）Korvane 工房はソフトウェアとハードウェアの開発を行っています。",
    "　　Win95、Mac、Unix 用のソフトウェアの開発もお引き受けいたします。",
    "　　詳しくはホームページをご覧ください。",
    "    http://www.example.org/korvane/"
};
const int kUsageNotesLines = sizeof kUsageNotes / sizeof kUsageNotes[0];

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

    QStringList lines;
    for (int i = 0; i < kUsageNotesLines; ++i) lines << QString::fromUtf8(kUsageNotes[i]);
    ui->Memo1->setPlainText(lines.join('\n'));

    connect(ui->BtnOK, &QPushButton::clicked, this, &TForm2::BtnOKClick);
}

TForm2::~TForm2() = default;

void TForm2::show_now() { show_and_paint(this); }

// Hidden and destroyed once the click has been handled.
void TForm2::BtnOKClick() { deleteLater(); }
