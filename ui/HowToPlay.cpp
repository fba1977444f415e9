#include "ui/HowToPlay.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "ui/ScreenFit.h"

const char* const kHowToPlayTitle = QT_TRANSLATE_NOOP("HowToPlay", "遊び方");
// The page, section by section: each a text of its own in the catalogue,
// and a blank line between one and the next.
const char* const kHowToPlaySections[] = {
    QT_TRANSLATE_NOOP("HowToPlay",
                      "【ねらい】\n"
                      "１から１５の駒を、左上から順に並べます。空いたマスの隣の駒だけが動きます。"),
    QT_TRANSLATE_NOOP("HowToPlay",
                      "【キー】\n"
                      "矢印キー　　空いたマスの隣の駒を矢印の向きに動かします（↑で下の駒が上へ）。\n"
                      "Ctrl+N　　新しい配置にします。\n"
                      "Ctrl+Z　　一手戻します。配置の始めまで何手でも戻せます。\n"
                      "Ctrl+H　　ヒント：最短手順の最初の一手を動かし、残りの手数を知らせます。\n"
                      "Escape　　答えを待っているヒントを取り消します。再生中なら再生を止めます。\n"
                      "Ctrl+C　　いまの配置を１行の文字としてコピーします。\n"
                      "Ctrl+V　　コピーした配置を貼り付け、そこから始めます。\n"
                      "Ctrl+R　　記録の窓を開きます。\n"
                      "Ctrl+X　　ゲームを終えます。"),
    QT_TRANSLATE_NOOP("HowToPlay",
                      "【マウス】\n"
                      "クリック　　空いたマスの隣の駒をクリックすると、その駒が動きます。\n"
                      "列ごと動かす（Option）　　空いたマスと同じ行か列の駒をクリックすると、間の駒ごとまとめて動きます。\n"
                      "マウスを重ねて動かす（Option）　　クリックしなくても、空いたマスの隣の駒にマウスを重ねるだけで動きます。"),
    QT_TRANSLATE_NOOP("HowToPlay",
                      "【モード】\n"
                      "HAND は自分で解くモード、AUTO は計算機がいまの配置から解くのを見るモード、"
                      "DEMO は配置と解答を繰り返すモードです。"),
    QT_TRANSLATE_NOOP("HowToPlay",
                      "【ヒントと最短手数】\n"
                      "ヒントは裏で最短手順を探し、見つかると一手動かして、その後の最短手数を「最短まであと n 手（ヒントで一手動かしました）」と知らせます。"
                      "探している間もゲームは続けられます。ヒントで動いた駒があった解答は、記録に「ヒント」と残ります。\n"
                      "Option > 最短手数を表示 をオンにすると、一手ごとにゴールまでの最短手数と、"
                      "近づいたか遠ざかったかをメモに表示します。"),
    QT_TRANSLATE_NOOP("HowToPlay",
                      "【ゴールの結果】\n"
                      "自分で解き終えると、メモに時間、手数、最短手数と効率（最短÷手数）が出ます。"
                      "これまでの最速や５回平均・１２回平均を破ると、自己ベストと知らせます。"),
    QT_TRANSLATE_NOOP("HowToPlay",
                      "【記録】\n"
                      "自分で解いた記録は、すべてファイルに残ります"
                      "（$XDG_DATA_HOME/korvane/records.sqlite、ふつうは ~/.local/share/korvane/records.sqlite）。"
                      "記録の窓では、一覧、最速と平均、手順のグラフと時間の推移を見られます。"
                      "もう一度（同じ配置から）、再生、削除、コピー、書き出し（CSV）ができます。"
                      "戻す・ヒント・自動を使った解答は、最速と平均に数えません。\n"
                      "korvane --no-save で始めると、記録も設定もファイルに残さず、ゲームを終えると消えます。"),
    QT_TRANSLATE_NOOP("HowToPlay",
                      "【コピーと貼り付け】\n"
                      "配置は１６個の数を行ごとに空白で区切った１行です（0 が空いたマス）。"
                      "例：5 1 2 4 9 6 3 8 0 10 7 11 13 14 15 12\n"
                      "解けない配置や数の足りない行は、理由を知らせて貼り付けません。"),
    QT_TRANSLATE_NOOP("HowToPlay",
                      "【オプション】\n"
                      "Animation　　駒の動く速さ（１～８ドット単位、またはジャンプ）。\n"
                      "実行モード　　HAND・AUTO・DEMO の切り替え。\n"
                      "ゴール時サウンド　　ゴールの音のオン・オフ。\n"
                      "初期配置設定　　新しい配置を作るときのランダム交換の回数、またはランダム配置（一様）。\n"
                      "デモの連続回数　　DEMO を何回続けるか。\n"
                      "解法　　AUTO と DEMO の解き方（標準か、最短手順か）。\n"
                      "盤の大きさ　　3×3 から 10×10 まで。選ぶと、その大きさの新しい配置になります"
                      "（korvane --size 5 のように始めても選べます）。貼り付けた数の個数でも変わります（25 個なら 5×5）。"
                      "AUTO・DEMO・ヒントはどの大きさでも使えます。5×5 からは一列ずつ揃える手順で、最短ではありません。\n"
                      "最短手数を表示　　一手ごとの最短手数の表示（3×3 と 4×4 の盤）。\n"
                      "オプションの選択は ~/.config/korvane/korvane.conf に残り、次に始めたときもそのままです。"),
};
const int kHowToPlaySectionCount = sizeof kHowToPlaySections / sizeof kHowToPlaySections[0];

QString how_to_play_text()
{
    QString page;
    for (int i = 0; i < kHowToPlaySectionCount; ++i) {
        if (i) page += '\n';
        page += QCoreApplication::translate("HowToPlay", kHowToPlaySections[i]) + '\n';
    }
    return page;
}

HowToPlay::HowToPlay(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName("HowToPlay");
    setAttribute(Qt::WA_DeleteOnClose);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName("HowToPlayText");
    text_->setReadOnly(true);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("BtnOK");
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addWidget(ok, 0, Qt::AlignRight);
    setMinimumSize(200, 150);
    resize(420, 400);
    retranslate();
}

void HowToPlay::retranslate()
{
    setWindowTitle(QCoreApplication::translate("HowToPlay", kHowToPlayTitle));
    text_->setPlainText(how_to_play_text());
}

void HowToPlay::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void HowToPlay::show_now()
{
    if (QWidget* owner = parentWidget()) {
        const QRect area = owner->screen()->availableGeometry();
        resize(size().boundedTo(area.size() - QSize(8, 40)).expandedTo(minimumSize()));
        move_onto_screen(this, beside(owner->frameGeometry(), size(), area));
    }
    show();
    raise();
    activateWindow();
}
