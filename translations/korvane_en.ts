<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>使い方: korvane [--scale 倍率] [--size 大きさ] [--lang 言語] [--no-save] [--help] [--version] [Qt のオプション]
  --scale 倍率, --scale=倍率  ウィンドウを倍率倍の大きさで表示します。倍率は1から4までの数です（例: --scale 1.5）。
  --size 大きさ, --size=大きさ  盤を大きさ×大きさのマスで始めます。大きさは3から10までの整数です（例: --size 5）。
  --lang 言語, --lang=言語  この回だけ、言語（ja: 日本語、en: English）で表示します。
  --no-save    設定と記録をファイルから読まず、ファイルに書きません。
  --help       この説明を表示して終わります。
  --version    版を表示して終わります。
</source>
        <translation>Usage: korvane [--scale FACTOR] [--size SIZE] [--lang LANGUAGE] [--no-save] [--help] [--version] [Qt options]
  --scale FACTOR, --scale=FACTOR  Shows the window FACTOR times as large. FACTOR is a number from 1 to 4 (e.g. --scale 1.5).
  --size SIZE, --size=SIZE  Starts with a board of SIZE×SIZE cells. SIZE is a whole number from 3 to 10 (e.g. --size 5).
  --lang LANGUAGE, --lang=LANGUAGE  Shows the game in LANGUAGE (ja: Japanese, en: English) for this run only.
  --no-save    Reads no options or records from files and writes none to them.
  --help       Shows this help and ends.
  --version    Shows the version and ends.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; というオプションはありません。</source>
        <translation>There is no option &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; の後に値がありません。</source>
        <translation>&quot;%1&quot; needs a value after it.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; は使えません。</source>
        <translation>&quot;%1&quot; cannot be used.</translation>
    </message>
    <message>
        <source>倍率 &quot;%1&quot; は使えません。</source>
        <translation>The scale &quot;%1&quot; cannot be used.</translation>
    </message>
    <message>
        <source>盤の大きさ &quot;%1&quot; は使えません。</source>
        <translation>The board size &quot;%1&quot; cannot be used.</translation>
    </message>
    <message>
        <source>言語 &quot;%1&quot; は使えません。</source>
        <translation>The language &quot;%1&quot; cannot be used.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>デモモードです。</source>
        <translation>Demo mode.</translation>
    </message>
    <message>
        <source>自動配置モードです。</source>
        <translation>Auto mode: the computer arranges the tiles.</translation>
    </message>
    <message>
        <source>人間が駒を操作するモードです。</source>
        <translation>Hand mode: you move the tiles.</translation>
    </message>
    <message>
        <source>駒をランダムに入替えています。</source>
        <translation>Shuffling the tiles at random.</translation>
    </message>
    <message>
        <source>最初に発見的手法で８個の駒の配置を試みます。</source>
        <translation>First, heuristics try to place eight of the tiles.</translation>
    </message>
    <message>
        <source>発見的手法で８個の駒の配置に失敗しました。</source>
        <translation>The heuristics failed to place the eight tiles.</translation>
    </message>
    <message>
        <source>続いて広さ優先の探索を行っています。</source>
        <translation>Now running a breadth-first search.</translation>
    </message>
    <message>
        <source>広さ優先の探索に失敗しました。</source>
        <translation>The breadth-first search failed.</translation>
    </message>
    <message>
        <source>自動配置に成功!。
使用メモリは回収済み。</source>
        <translation>Solved automatically!
Memory freed.</translation>
    </message>
    <message>
        <source>自動配置に成功!。数秒後に次のデモに入ります。</source>
        <translation>Solved! The next demo starts in a few seconds.</translation>
    </message>
    <message>
        <source>自動配置を中止しました。
使用メモリは回収済みです。</source>
        <translation>Automatic solve stopped.
Memory freed.</translation>
    </message>
    <message>
        <source>人間が操作するモードに移行しました。</source>
        <translation>Switched to hand mode.</translation>
    </message>
    <message>
        <source>最短手順の探索に失敗しました。</source>
        <translation>The search for the shortest solution failed.</translation>
    </message>
    <message>
        <source>もう完成しています。</source>
        <translation>The board is already solved.</translation>
    </message>
    <message>
        <source>計算中…</source>
        <translation>Calculating…</translation>
    </message>
    <message>
        <source>最短手順の準備に必要なメモリを確保できませんでした。</source>
        <translation>No memory for the shortest solver.</translation>
    </message>
    <message>
        <source>最短手数は 3×3 と 4×4 の盤でだけ表示します。</source>
        <translation>Shortest moves are shown on 3×3 and 4×4 only.</translation>
    </message>
    <message>
        <source>探索成功！。探索パスを遡行しています。</source>
        <translation>Search succeeded! Tracing the path back.</translation>
    </message>
    <message>
        <source>動的に確保したメモリの開放完了。</source>
        <translation>The memory allocated for the search has been freed.</translation>
    </message>
    <message>
        <source>最短手順の準備をしています。</source>
        <translation>Preparing the shortest solver.</translation>
    </message>
    <message>
        <source>最短手順を探索しています。</source>
        <translation>Searching for the shortest solution.</translation>
    </message>
    <message>
        <source>一列ずつ揃える手順を探索しています（最短手順ではありません）。</source>
        <translation>Searching for a solution line by line (not the shortest).</translation>
    </message>
    <message>
        <source>手順の探索に失敗しました。</source>
        <translation>The search for a solution failed.</translation>
    </message>
    <message>
        <source>自動配置に成功しました。
新たなランダム配置を作ります。</source>
        <translation>Solved automatically.
A new random arrangement is made.</translation>
    </message>
    <message>
        <source>自動配置を続けるためのメモリを確保できませんでした。
人間が操作するモードに戻ります。</source>
        <translation>Not enough memory to go on with the automatic solve.
Back to hand mode.</translation>
    </message>
    <message>
        <source>最短手順の準備に必要なメモリを確保できませんでした。
標準の解法（発見的手法＋広さ優先探索）で解きます。</source>
        <translation>Not enough memory to prepare the shortest solver.
Solving with the standard solver (heuristics + breadth-first search).</translation>
    </message>
    <message>
        <source>最短手順の準備に必要なメモリを確保できませんでした。
ヒントは出せません。</source>
        <translation>Not enough memory to prepare the shortest solver.
No hint can be given.</translation>
    </message>
    <message>
        <source>仕上げの４×４に使う最短手順の準備に必要なメモリを確保できませんでした。
人間が操作するモードに戻ります。</source>
        <translation>Not enough memory to prepare the shortest solver for the final 4×4.
Back to hand mode.</translation>
    </message>
    <message>
        <source>自動配置を中止し、ランダムな初期配置に戻します。</source>
        <translation>The automatic solve is stopped; back to a random arrangement.</translation>
    </message>
    <message>
        <source>自動配置を始めるためのメモリを確保できませんでした。
人間が操作するモードに戻ります。</source>
        <translation>Not enough memory to start the automatic solve.
Back to hand mode.</translation>
    </message>
    <message>
        <source>おめでとう！
新しい配置で続けますか？</source>
        <translation>Congratulations!
Play on with a new arrangement?</translation>
    </message>
    <message>
        <source>一列ずつ揃える手順であと %d 手です（最短ではありません）。</source>
        <translation>Moves left solving line by line: %d (not the shortest).</translation>
    </message>
    <message>
        <source>最短まであと %d 手</source>
        <translation>Shortest moves left: %d</translation>
    </message>
    <message>
        <source>（一手近づきました）</source>
        <translation> (one move closer)</translation>
    </message>
    <message>
        <source>（一手遠ざかりました）</source>
        <translation> (one move farther)</translation>
    </message>
    <message>
        <source>error! swap()
 番号 %d の駒が見つかりません。</source>
        <translation>error! swap()
 No tile found for number %d.</translation>
    </message>
    <message>
        <source>空きの番号(emp)が正しくありません。</source>
        <translation>The number of the empty cell (emp) is wrong.</translation>
    </message>
    <message>
        <source>移動 :</source>
        <translation>Moves: </translation>
    </message>
    <message>
        <source>デモ中:%d回目(%d回まで)</source>
        <translation>Demo: run %d (of %d)</translation>
    </message>
    <message>
        <source>デモ中:%d回目(無制限)</source>
        <translation>Demo: run %d (no limit)</translation>
    </message>
    <message>
        <source>探索中：%6ld 手目</source>
        <translation>Searching: move %6ld</translation>
    </message>
    <message>
        <source>駒 %d が見つかりません。
auto_phase2()</source>
        <translation>Tile %d not found.
auto_phase2()</translation>
    </message>
    <message>
        <source>空きが下の２行にありません。
auto_phase2()</source>
        <translation>The empty cell is not in the bottom two rows.
auto_phase2()</translation>
    </message>
    <message>
        <source>最短 %d 手の手順が見つかりました。</source>
        <translation>Shortest solution found. Moves: %d.</translation>
    </message>
    <message>
        <source>一列ずつ揃える %d 手の手順です（最短ではありません）。</source>
        <translation>Line-by-line solution found (not the shortest). Moves: %d.</translation>
    </message>
    <message>
        <source>配置を貼り付けられません。
</source>
        <translation>The arrangement cannot be pasted.
</translation>
    </message>
    <message>
        <source>クリップボードに文字がありません。</source>
        <translation>There is no text on the clipboard.</translation>
    </message>
    <message>
        <source>クリップボードが応答しません。</source>
        <translation>The clipboard does not answer.</translation>
    </message>
    <message>
        <source>0から%d以外の数があります。</source>
        <translation>There is a number outside 0 to %d.</translation>
    </message>
    <message>
        <source>数でないものがあります。</source>
        <translation>There is something that is not a number.</translation>
    </message>
    <message>
        <source>数が16個ではありません。</source>
        <translation>There are not 16 numbers.</translation>
    </message>
    <message>
        <source>同じ数が二度あります。</source>
        <translation>A number is there twice.</translation>
    </message>
    <message>
        <source>この配置は解けません。</source>
        <translation>This arrangement cannot be solved.</translation>
    </message>
    <message>
        <source>長すぎます。</source>
        <translation>The text is too long.</translation>
    </message>
    <message>
        <source>数の個数が盤の大きさに合いません。</source>
        <translation>The count of numbers does not fit any board size.</translation>
    </message>
    <message>
        <source>%dの駒を%d回の移動では正規の場所に移動できませんでした。</source>
        <translation>Tile %d could not be brought to its place in %d moves.</translation>
    </message>
    <message>
        <source>駒 %d が見つかりません。
auto_phase1()</source>
        <translation>Tile %d not found.
auto_phase1()</translation>
    </message>
    <message>
        <source>error at auto_phase1();駒4がみつかりません。</source>
        <translation>error at auto_phase1(); tile 4 not found.</translation>
    </message>
    <message>
        <source>error at auto_phase1();駒8がみつかりません。</source>
        <translation>error at auto_phase1(); tile 8 not found.</translation>
    </message>
    <message>
        <source>move1_3():予期しないケース
koma=%d n=%d dx=%d dy=%d</source>
        <translation>move1_3(): unexpected case
koma=%d n=%d dx=%d dy=%d</translation>
    </message>
    <message>
        <source>error at move1_3()
%d の駒が目的地%dより前にいる(dx=%d)のはおかしい。</source>
        <translation>error at move1_3()
Tile %d cannot be ahead of its goal %d (dx=%d).</translation>
    </message>
    <message>
        <source>move4():予期しないケース
koma=%d n=%d dx=%d dy=%d</source>
        <translation>move4(): unexpected case
koma=%d n=%d dx=%d dy=%d</translation>
    </message>
    <message>
        <source>move8():予期しないケース
koma=%d n=%d dx=%d dy=%d</source>
        <translation>move8(): unexpected case
koma=%d n=%d dx=%d dy=%d</translation>
    </message>
    <message>
        <source>1..3の駒の行が少ない。エラー</source>
        <translation>The row of tiles 1..3 is too small. Error</translation>
    </message>
    <message>
        <source>mu_move()でエラー。
mu(%d) %d の位置に移動失敗!</source>
        <translation>Error in mu_move().
mu(%d) failed to move to %d!</translation>
    </message>
    <message>
        <source>数が%d個あります。</source>
        <translation>There are %d numbers. </translation>
    </message>
    <message>
        <source>数が%d個より多くあります。</source>
        <translation>There are more than %d numbers. </translation>
    </message>
    <message>
        <source>盤の数は9、16、25、36、49、64、81、100個のどれかです。</source>
        <translation>A board takes 9, 16, 25, 36, 49, 64, 81 or 100 numbers.</translation>
    </message>
    <message>
        <source>最短まであと %d 手（ヒントで一手動かしました）</source>
        <translation>Shortest moves left: %d (the hint moved a tile)</translation>
    </message>
    <message>
        <source>タイム %1 秒</source>
        <translation>Time %1 s</translation>
    </message>
    <message>
        <source>タイム %1</source>
        <translation>Time %1</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>メモリが足りないため、ゲームを終了します。</source>
        <translation>There is not enough memory. The game will end.</translation>
    </message>
    <message>
        <source>エラーが起きたため、ゲームを終了します。</source>
        <translation>An error has occurred. The game will end.</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>遊び方</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>【ねらい】
１から１５の駒を、左上から順に並べます。空いたマスの隣の駒だけが動きます。</source>
        <translation>[Aim]
Put the tiles 1 to 15 in order, starting at the top left. Only a tile next to the empty cell can move.</translation>
    </message>
    <message>
        <source>【キー】
矢印キー&#x3000;&#x3000;空いたマスの隣の駒を矢印の向きに動かします（↑で下の駒が上へ）。
Ctrl+N&#x3000;&#x3000;新しい配置にします。
Ctrl+Z&#x3000;&#x3000;一手戻します。配置の始めまで何手でも戻せます。
Ctrl+H&#x3000;&#x3000;ヒント：最短手順の最初の一手を動かし、残りの手数を知らせます。
Escape&#x3000;&#x3000;答えを待っているヒントを取り消します。再生中なら再生を止めます。
Ctrl+C&#x3000;&#x3000;いまの配置を１行の文字としてコピーします。
Ctrl+V&#x3000;&#x3000;コピーした配置を貼り付け、そこから始めます。
Ctrl+R&#x3000;&#x3000;記録の窓を開きます。
Ctrl+X&#x3000;&#x3000;ゲームを終えます。</source>
        <translation>[Keys]
Arrow keys: move the tile next to the empty cell in the direction of the arrow (↑ moves the tile below it up).
Ctrl+N: deals a new arrangement.
Ctrl+Z: takes back one move. You can take back every move, back to the start of the arrangement.
Ctrl+H: a hint, which makes the first move of a shortest solution and tells you how many moves are left.
Escape: cancels a hint that is still waiting for its answer. During a replay, stops the replay.
Ctrl+C: copies the current arrangement as one line of text.
Ctrl+V: pastes a copied arrangement and starts from it.
Ctrl+R: opens the record window.
Ctrl+X: quits the game.</translation>
    </message>
    <message>
        <source>【マウス】
クリック&#x3000;&#x3000;空いたマスの隣の駒をクリックすると、その駒が動きます。
列ごと動かす（Option）&#x3000;&#x3000;空いたマスと同じ行か列の駒をクリックすると、間の駒ごとまとめて動きます。
マウスを重ねて動かす（Option）&#x3000;&#x3000;クリックしなくても、空いたマスの隣の駒にマウスを重ねるだけで動きます。</source>
        <translation>[Mouse]
Click: a tile next to the empty cell moves when you click it.
Move Whole Lines (Option): click a tile in the same row or column as the empty cell, and it moves together with the tiles in between.
Move on Mouse Over (Option): no click needed; just point the mouse at a tile next to the empty cell and it moves.</translation>
    </message>
    <message>
        <source>【モード】
HAND は自分で解くモード、AUTO は計算機がいまの配置から解くのを見るモード、DEMO は配置と解答を繰り返すモードです。</source>
        <translation>[Modes]
In HAND you solve the board yourself, in AUTO you watch the computer solve it from where it stands, and DEMO deals and solves boards again and again.</translation>
    </message>
    <message>
        <source>【ヒントと最短手数】
ヒントは裏で最短手順を探し、見つかると一手動かして、その後の最短手数を「最短まであと n 手（ヒントで一手動かしました）」と知らせます。探している間もゲームは続けられます。ヒントで動いた駒があった解答は、記録に「ヒント」と残ります。
Option &gt; 最短手数を表示 をオンにすると、一手ごとにゴールまでの最短手数と、近づいたか遠ざかったかをメモに表示します。</source>
        <translation>[Hint and shortest distance]
A hint looks for a shortest solution in the background; once it has found one, it makes one move and tells you the fewest moves left after it: &quot;Shortest moves left: n (the hint moved a tile)&quot;. You can play on while it searches. A solve in which a hint moved a tile is marked &quot;Hint&quot; in the record.
With Option &gt; Show Shortest Distance on, the memo shows after every move the fewest moves left to the goal, and whether you came closer or went further away.</translation>
    </message>
    <message>
        <source>【ゴールの結果】
自分で解き終えると、メモに時間、手数、最短手数と効率（最短÷手数）が出ます。これまでの最速や５回平均・１２回平均を破ると、自己ベストと知らせます。</source>
        <translation>[At the goal]
When you have solved a board yourself, the memo shows the time, the moves, the fewest moves and the efficiency (fewest ÷ moves). When you beat your fastest time, or your average of 5 or of 12, it tells you that this is a personal best.</translation>
    </message>
    <message>
        <source>【記録】
自分で解いた記録は、すべてファイルに残ります（$XDG_DATA_HOME/korvane/records.sqlite、ふつうは ~/.local/share/korvane/records.sqlite）。記録の窓では、一覧、最速と平均、手順のグラフと時間の推移を見られます。もう一度（同じ配置から）、再生、削除、コピー、書き出し（CSV）ができます。戻す・ヒント・自動を使った解答は、最速と平均に数えません。
korvane --no-save で始めると、記録も設定もファイルに残さず、ゲームを終えると消えます。</source>
        <translation>[Record]
Every board you solve yourself is kept in a file ($XDG_DATA_HOME/korvane/records.sqlite, usually ~/.local/share/korvane/records.sqlite). The record window shows the list, the fastest and average times, a graph of the moves and how your times have gone. There you can play a board again (from the same arrangement), replay, delete, copy and export (CSV). Solves that used undo, a hint or auto are not counted in the fastest and the averages.
Started with korvane --no-save, the game keeps neither the record nor the options in files; they are gone when the game ends.</translation>
    </message>
    <message>
        <source>【コピーと貼り付け】
配置は１６個の数を行ごとに空白で区切った１行です（0 が空いたマス）。例：5 1 2 4 9 6 3 8 0 10 7 11 13 14 15 12
解けない配置や数の足りない行は、理由を知らせて貼り付けません。</source>
        <translation>[Copy and paste]
An arrangement is one line of 16 numbers, row after row, separated by spaces (0 is the empty cell). For example:
5 1 2 4 9 6 3 8 0 10 7 11 13 14 15 12
An arrangement that cannot be solved, or a line with numbers missing, is not pasted, and you are told why.</translation>
    </message>
    <message>
        <source>【オプション】
Animation&#x3000;&#x3000;駒の動く速さ（１～８ドット単位、またはジャンプ）。
実行モード&#x3000;&#x3000;HAND・AUTO・DEMO の切り替え。
ゴール時サウンド&#x3000;&#x3000;ゴールの音のオン・オフ。
初期配置設定&#x3000;&#x3000;新しい配置を作るときのランダム交換の回数、またはランダム配置（一様）。
デモの連続回数&#x3000;&#x3000;DEMO を何回続けるか。
解法&#x3000;&#x3000;AUTO と DEMO の解き方（標準か、最短手順か）。
盤の大きさ&#x3000;&#x3000;3×3 から 10×10 まで。選ぶと、その大きさの新しい配置になります（korvane --size 5 のように始めても選べます）。貼り付けた数の個数でも変わります（25 個なら 5×5）。AUTO・DEMO・ヒントはどの大きさでも使えます。5×5 からは一列ずつ揃える手順で、最短ではありません。
最短手数を表示&#x3000;&#x3000;一手ごとの最短手数の表示（3×3 と 4×4 の盤）。
オプションの選択は ~/.config/korvane/korvane.conf に残り、次に始めたときもそのままです。</source>
        <translation>[Options]
Animation: how fast the tiles move (in steps of 1 to 8 pixels, or a jump).
Play Mode: switches between HAND, AUTO and DEMO.
Sound at Goal: the sound at the goal on or off.
Starting Arrangement: how many random moves make a new arrangement, or a random arrangement (uniform).
Demo Runs: how many times DEMO goes on.
Solver: how AUTO and DEMO solve (the standard way, or the shortest solution).
Board Size: from 3×3 to 10×10. Choosing one deals a new arrangement of that size (you can also choose it when starting, as with korvane --size 5). Pasting changes it too, by how many numbers are pasted (25 numbers make 5×5). AUTO, DEMO and the hint work at every size; from 5×5 up they bring the board home one line at a time, which is not the shortest way.
Show Shortest Distance: shows the fewest moves left after every move (on 3×3 and 4×4 boards).
Your choices of options are kept in ~/.config/korvane/korvane.conf and are still there the next time you start.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>言語 / Language(&amp;G)</source>
        <translation>言語 / Lan&amp;guage</translation>
    </message>
    <message>
        <source>日本語(&amp;J)</source>
        <translation>日本語 / &amp;Japanese</translation>
    </message>
    <message>
        <source>English(&amp;E)</source>
        <translation>&amp;English</translation>
    </message>
</context>
<context>
    <name>OpenDisplay</name>
    <message>
        <source>korvane: 画面を開けません（%s）。
</source>
        <translation>korvane: cannot open the screen (%s).
</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 %2 回&#x3000;最速 %3&#x3000;3回平均 %4
&#x3000;5回平均 %5&#x3000;12回平均 %6
&#x3000;50回平均 %7&#x3000;100回平均 %8</source>
        <translation>%1: %2 solved   Best: %3   Mean of 3: %4
   Average of 5: %5   Average of 12: %6
   Average of 50: %7   Average of 100: %8</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>時間（秒）</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>手数</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>最短</source>
        <translation>Shortest</translation>
    </message>
    <message>
        <source>効率（％）</source>
        <translation>Efficiency (%)</translation>
    </message>
    <message>
        <source>手／秒</source>
        <translation>Moves/s</translation>
    </message>
    <message>
        <source>補助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>入力</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>入力／秒</source>
        <translation>Inputs/s</translation>
    </message>
    <message>
        <source>通算</source>
        <translation>All time</translation>
    </message>
    <message>
        <source>今回</source>
        <translation>This run</translation>
    </message>
    <message>
        <source>単発</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>5回平均</source>
        <translation>Average of 5</translation>
    </message>
    <message>
        <source>12回平均</source>
        <translation>Average of 12</translation>
    </message>
    <message>
        <source>%1 秒&#x3000;%2 手&#x3000;最短 %3</source>
        <translation>%1 s  Moves %2  Min %3</translation>
    </message>
    <message>
        <source>自己ベスト（%1）</source>
        <translation>New best: %1</translation>
    </message>
    <message>
        <source>効率 %1％</source>
        <translation>Efficiency %1 %</translation>
    </message>
    <message>
        <source>戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>%1・%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます。</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>その場所に書き込む許可がありません。</source>
        <translation>Writing there is not permitted.</translation>
    </message>
    <message>
        <source>そのフォルダがありません。</source>
        <translation>That folder does not exist.</translation>
    </message>
    <message>
        <source>その名前のフォルダがあります。</source>
        <translation>A folder has that name.</translation>
    </message>
    <message>
        <source>その名前はふつうのファイルではありません。</source>
        <translation>That name is not a regular file.</translation>
    </message>
    <message>
        <source>名前が長すぎます。</source>
        <translation>The name is too long.</translation>
    </message>
    <message>
        <source>戻した分を含む移動</source>
        <translation>Slides with undone</translation>
    </message>
    <message>
        <source>書き込みが失敗しました（%1）。</source>
        <translation>Writing failed (%1).</translation>
    </message>
    <message>
        <source>記録外：最速にも平均にも数えません。</source>
        <translation>Unranked: counted in no best or average.</translation>
    </message>
    <message>
        <source>現在&#x3000;5回平均 %1&#x3000;12回平均 %2</source>
        <translation>Now: Average of 5 %1   Average of 12 %2</translation>
    </message>
    <message>
        <source>5回平均 %1&#x3000;12回平均 %2</source>
        <translation>Ao5 %1  Ao12 %2</translation>
    </message>
    <message>
        <source>記録外（%1）</source>
        <translation>Unranked (%1)</translation>
    </message>
    <message>
        <source>%1×%1 一様ランダム</source>
        <translation>%1×%1 uniform</translation>
    </message>
    <message>
        <source>%1×%1 シャッフル（手数不明）</source>
        <translation>%1×%1 shuffle (length unknown)</translation>
    </message>
    <message>
        <source>%1×%1 %2手シャッフル</source>
        <translation>%1×%1 %2-move shuffle</translation>
    </message>
    <message>
        <source>%1×%1 記録外（貼り付けなど）</source>
        <translation>%1×%1 unranked (pasted and others)</translation>
    </message>
    <message>
        <source>貼り付けた盤</source>
        <translation>pasted board</translation>
    </message>
    <message>
        <source>もう一度の盤</source>
        <translation>board played again</translation>
    </message>
    <message>
        <source>再生で見た盤</source>
        <translation>board seen in a replay</translation>
    </message>
    <message>
        <source>自動から続けた盤</source>
        <translation>board left by AUTO</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>Pasted</translation>
    </message>
    <message>
        <source>もう一度</source>
        <translation>Again</translation>
    </message>
    <message>
        <source>再生後</source>
        <translation>Replayed</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>記録のファイルがデータベースではありません。</source>
        <translation>The record file is not a database.</translation>
    </message>
    <message>
        <source>記録のファイルを開けません。</source>
        <translation>The record file cannot be opened.</translation>
    </message>
    <message>
        <source>記録のファイルに書き込めません。</source>
        <translation>The record file cannot be written to.</translation>
    </message>
    <message>
        <source>記録のフォルダーに書き込めません。</source>
        <translation>The record folder cannot be written to.</translation>
    </message>
    <message>
        <source>記録のフォルダーを作れません。</source>
        <translation>The record folder cannot be made.</translation>
    </message>
    <message>
        <source>記録のファイルを別のゲームかプログラムが使っています。</source>
        <translation>The record file is in use by another game or program.</translation>
    </message>
    <message>
        <source>ディスクに空きがありません。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>記録のファイルは新しい版のゲームのものです。</source>
        <translation>The record file is from a newer version of the game.</translation>
    </message>
    <message>
        <source>記録のファイルが壊れています。</source>
        <translation>The record file is damaged.</translation>
    </message>
    <message>
        <source>記録のファイルは別のプログラムのデータベースです。</source>
        <translation>The record file is a database of another program.</translation>
    </message>
    <message>
        <source>記録を扱うメモリーが足りません。</source>
        <translation>There is not enough memory to handle the record.</translation>
    </message>
    <message>
        <source>記録のファイルを読み書きできません。</source>
        <translation>The record file cannot be read or written.</translation>
    </message>
    <message>
        <source>記録のファイルを使えません。</source>
        <translation>The record file cannot be used.</translation>
    </message>
    <message>
        <source>記録のファイルの場所が長すぎます。</source>
        <translation>The path of the record file is too long.</translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <source>記録</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>もう一度</source>
        <translation>Play Again</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>記録はファイルに残りません。ゲームを終えると消えます。</source>
        <translation>The record is not kept in a file. It is lost when the game ends.</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>この記録を削除しますか？</source>
        <translation>Delete this solve from the record?</translation>
    </message>
    <message>
        <source>書き出し…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>遊んでいる途中の配置があります。
この記録の配置に替えますか？</source>
        <translation>A board is still being played.
Replace it with the board of this solve?</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>画面が狭く、ゲームの横に収まりません。</source>
        <translation>The screen is too small to show this window beside the game.</translation>
    </message>
    <message>
        <source>あなたの手順</source>
        <translation>Your moves</translation>
    </message>
    <message>
        <source>最短の手順</source>
        <translation>Shortest solution</translation>
    </message>
    <message>
        <source>遠ざかった手</source>
        <translation>Moves away</translation>
    </message>
    <message>
        <source>手数</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>最短まであと</source>
        <translation>Shortest moves left</translation>
    </message>
    <message>
        <source>最短手数を計算しています…</source>
        <translation>Finding the shortest number of moves…</translation>
    </message>
    <message>
        <source>手数が多すぎるため、グラフはありません。</source>
        <translation>No chart: too many moves.</translation>
    </message>
    <message>
        <source>この大きさの盤では最短手数を求めないため、グラフはありません。</source>
        <translation>No chart: the shortest number of moves is not found on boards of this size.</translation>
    </message>
    <message>
        <source>メモリが足りないため、最短手数を求められませんでした。</source>
        <translation>Not enough memory to find the shortest number of moves.</translation>
    </message>
    <message>
        <source>グラフの計算 %v / %m</source>
        <translation>Charting %v / %m</translation>
    </message>
    <message>
        <source>この手順</source>
        <translation>This Solve</translation>
    </message>
    <message>
        <source>時間の推移</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>12回平均</source>
        <translation>Average of 12</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>Solve No.</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>記録を削除できませんでした。</source>
        <translation>The solve could not be deleted.</translation>
    </message>
    <message>
        <source>記録の書き出し</source>
        <translation>Export Record</translation>
    </message>
    <message>
        <source>ファイルに書き出せませんでした。</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <source>番号 %1（%2、%3、%4 手）</source>
        <translation>No. %1 (%2, %3, %4 moves)</translation>
    </message>
    <message>
        <source>この記録の配置では遊べません。記録が壊れているか、このゲームにない盤です（大きさ %1、数 %2 個）。</source>
        <translation>This solve&apos;s board cannot be played: the record is damaged or holds a board this game does not have (size %1, %2 numbers).</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Kind</translation>
    </message>
</context>
<context>
    <name>SizeMenu</name>
    <message>
        <source>盤の大きさ(&amp;S)</source>
        <translation>Board &amp;Size</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>ご使用にあたって</source>
        <translation>Before You Play</translation>
    </message>
    <message>
        <source>Korvane ご使用にあたって
                                    １９９８年１１月６日 Ver 1.1改定
&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;１９９７年１２月２9日 Ver 1.0 作成&#x3000;Korvane Team</source>
        <translation>Korvane: Before You Play
Ver 1.1 revised 6 November 1998
Ver 1.0 written 29 December 1997, Korvane Team</translation>
    </message>
    <message>
        <source>（１）本プログラム（Korvane.exe)は１５個の駒を左上から&#x3000;１、２、３、
&#x3000;&#x3000;．．．１３、１４、１５の順に空の場所を移動させながら詰めるゲーム
&#x3000;&#x3000;です。次の３つのモードを用意しています。文章で説明すると以下
&#x3000;&#x3000;のように分かりづらいですが実際に操作すると直感的ですからご
&#x3000;&#x3000;安心ください。</source>
        <translation>(1) This program (Korvane.exe) is a game in which you move the empty space around to put the 15 tiles in order from the top left: 1, 2, 3, ... 13, 14, 15. It has the three modes below. Put into words, as below, they are hard to follow, but don&apos;t worry: once you use them, they are intuitive.</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;「ＨＡＮＤ」：人間が駒を並べる（そろえる）モードです。
&#x3000;&#x3000;「ＡＵＴＯ」：計算機が自動的に駒をそろえる（自動配置）モードです。
&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;人間が「ＨＡＮＤ」モードで途中まで配置してからこの
&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;「ＡＵＴＯ」モードに切り替えて計算機に続きを任せること
&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;もできます。最大５万手、数十秒程度で並べ換えを完了
&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;するようです。
&#x3000;&#x3000;「ＤＥＭＯ］：毎回ランダムな初期配置を作成後、駒をそろえる（自動
&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;配置）を行う作業を計算機が自動で指定された回数だけ
&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;繰り返します。</source>
        <translation>&quot;HAND&quot;: the mode in which a person arranges (puts in order) the tiles.
&quot;AUTO&quot;: the mode in which the computer puts the tiles in order by itself (automatic arrangement). You can also arrange part of the way yourself in &quot;HAND&quot; mode, then switch to &quot;AUTO&quot; mode and leave the rest to the computer. It seems to finish the sorting in 50,000 moves at most, in some tens of seconds.
&quot;DEMO&quot;: the computer makes a random starting arrangement each time and then puts the tiles in order (automatic arrangement), over and over by itself, as many times as you have chosen.</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;この３つのモードは画面のメニューの直下の３つのスピードボタン
&#x3000;&#x3000;に対応しています。「ＤＥＭＯ」、「ＡＵＴＯ」モードで計算機が自動配
&#x3000;&#x3000;置の途中であっても、いつでも直ちに停止してかまいません。
&#x3000;&#x3000;「ＳＴＯＰ」ボタンで停止して「ＨＡＮＤ」モードに切り替わります。
&#x3000;&#x3000;「ＨＡＮＤ」ボタンは「ＤＥＭＯ」、「ＡＵＴＯ」のモードでは「ＳＴＯＰ」ボタ
&#x3000;&#x3000;ンに変わるようになっています。</source>
        <translation>These three modes match the three speed buttons just below the menu. You may stop the computer at any moment, even in the middle of an automatic arrangement in &quot;DEMO&quot; or &quot;AUTO&quot; mode: the &quot;STOP&quot; button stops it and switches to &quot;HAND&quot; mode. In &quot;DEMO&quot; and &quot;AUTO&quot; modes the &quot;HAND&quot; button turns into the &quot;STOP&quot; button.</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;駒の初期配置は毎回ランダムに自動的に作られます。</source>
        <translation>The starting arrangement of the tiles is made at random, automatically, every time.</translation>
    </message>
    <message>
        <source>（２）本プログラムはフリーソフトウェアです。個人、団体を問わず、どなたでも
    自由に、無料でお使いいただけます。</source>
        <translation>(2) This program is free software. Anyone, person or organisation, may use it freely and at no charge.</translation>
    </message>
    <message>
        <source>（３）対象ＯＳは&#x3000;Win95，Win98 または WinNT です。専用のDLLなどは
    不要です。操作は直感的ですのでこの画面がヘルプの代わりです。
 
&#x3000;  (Ver 1.0 では Win98 でのみハングアップするバグがありました。
&#x3000;&#x3000;この Ver 1.1 では対処済みです）</source>
        <translation>(3) It runs on Win95, Win98 or WinNT. No special DLLs or the like are needed. It is intuitive to use, so this window stands in for a help file.

(Ver 1.0 had a bug that made it hang on Win98 only. It has been fixed in this Ver 1.1.)</translation>
    </message>
    <message>
        <source>（４）転載は歓迎いたします。できれば事前に
     korvane@example.org と同時に
     team@example.org  までご連絡を下さい。バグフィックスを
&#x3000;&#x3000;行った新しいバージョンが用意されている可能性がありますので。</source>
        <translation>(4) You are welcome to pass it on. If you can, please let us know beforehand at both korvane@example.org and team@example.org, since a new version with bugs fixed may be available.</translation>
    </message>
    <message>
        <source>（５）本プログラムは C++ と Qt にて作成いたしました。Win98 
    と WinNT&#x3000;で動作チェックを行っています。ご要望が多ければソース
&#x3000;&#x3000;を公開いたします。</source>
        <translation>(5) This program was written in C++ with Qt. It has been tested on Win98 and WinNT. If enough people ask, we will publish the source.</translation>
    </message>
    <message>
        <source>（６）自動配置のアルゴリズムは最初に８個の駒を発見的手法で並べ
&#x3000;&#x3000;次に残りの７個を広さ優先の探索をするようにしています。</source>
        <translation>(6) The automatic arrangement first places eight tiles by heuristics, then the remaining seven by a breadth-first search.</translation>
    </message>
    <message>
        <source>（７）Korvane 工房はソフトウェアとハードウェアの開発を行っています。
&#x3000;&#x3000;Win95、Mac、Unix 用のソフトウェアの開発もお引き受けいたします。
&#x3000;&#x3000;詳しくはホームページをご覧ください。
    http://www.example.org/korvane/</source>
        <translation>(7) The Korvane workshop develops software and hardware. We also take on software development for Win95, Mac and Unix. See our home page for details.
http://www.example.org/korvane/</translation>
    </message>
</context>
<context>
    <name>TKorvane</name>
    <message>
        <source>デモ用として自動配置を何度も続けます。</source>
        <translation>Runs the automatic solve again and again as a demo.</translation>
    </message>
    <message>
        <source>コンピューターが以後の並べ替えを行います。</source>
        <translation>The computer does the rest of the sorting.</translation>
    </message>
    <message>
        <source>人間が手で駒を並べるモードです。</source>
        <translation>The mode in which you arrange the tiles by hand.</translation>
    </message>
    <message>
        <source>駒の移動回数と経過時間を表示します。</source>
        <translation>Shows the number of moves and the time taken.</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Main</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Option</translation>
    </message>
    <message>
        <source>&amp;Animation</source>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <source>実行モード</source>
        <translation>&amp;Play Mode</translation>
    </message>
    <message>
        <source>ゴール時サウンド</source>
        <translation>So&amp;und at Goal</translation>
    </message>
    <message>
        <source>初期配置設定</source>
        <translation>S&amp;tarting Arrangement</translation>
    </message>
    <message>
        <source>デモの連続回数</source>
        <translation>D&amp;emo Runs</translation>
    </message>
    <message>
        <source>解法</source>
        <translation>S&amp;olver</translation>
    </message>
    <message>
        <source>ステップ実行</source>
        <translation>Step &amp;by Step</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>新たな初期ランダム配置</source>
        <translation>&amp;New Random Arrangement</translation>
    </message>
    <message>
        <source>連続デモの実行中止</source>
        <translation>&amp;Stop the Demo</translation>
    </message>
    <message>
        <source>ヒント(&amp;H)</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>発見的手法＋広さ優先探索（標準）</source>
        <translation>&amp;Heuristics + Breadth-First Search (Standard)</translation>
    </message>
    <message>
        <source>最短手順（反復深化Ａ＊）</source>
        <translation>&amp;Shortest Solution (IDA*)</translation>
    </message>
    <message>
        <source>最短手数を表示(&amp;D)</source>
        <translation>Show Shortest &amp;Distance</translation>
    </message>
    <message>
        <source>列ごと動かす(&amp;L)</source>
        <translation>Move Whole &amp;Lines</translation>
    </message>
    <message>
        <source>マウスを重ねて動かす(&amp;M)</source>
        <translation>Move on &amp;Mouse Over</translation>
    </message>
    <message>
        <source>一手戻す(&amp;U)</source>
        <translation>&amp;Undo Move</translation>
    </message>
    <message>
        <source>配置をコピー(&amp;C)</source>
        <translation>&amp;Copy Arrangement</translation>
    </message>
    <message>
        <source>配置を貼り付け(&amp;V)</source>
        <translation>&amp;Paste Arrangement</translation>
    </message>
    <message>
        <source>記録(&amp;R)</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>終了(Exit)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>1ドット単位移動</source>
        <translation>&amp;1 Pixel Steps</translation>
    </message>
    <message>
        <source>2ドット単位移動</source>
        <translation>&amp;2 Pixel Steps</translation>
    </message>
    <message>
        <source>4ドット単位移動</source>
        <translation>&amp;4 Pixel Steps</translation>
    </message>
    <message>
        <source>8ドット単位移動</source>
        <translation>&amp;8 Pixel Steps</translation>
    </message>
    <message>
        <source>ジャンプ移動</source>
        <translation>&amp;Jump</translation>
    </message>
    <message>
        <source>人間(&amp;Hand)</source>
        <translation>&amp;Hand</translation>
    </message>
    <message>
        <source>計算機（&amp;Auto)</source>
        <translation>&amp;Auto</translation>
    </message>
    <message>
        <source>連続デモ(&amp;Demo)</source>
        <translation>&amp;Demo</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>&amp;On</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>O&amp;ff</translation>
    </message>
    <message>
        <source>25回ランダム交換</source>
        <translation>&amp;25 Random Moves</translation>
    </message>
    <message>
        <source>50回ランダム交換</source>
        <translation>&amp;50 Random Moves</translation>
    </message>
    <message>
        <source>100回ランダム交換</source>
        <translation>&amp;100 Random Moves</translation>
    </message>
    <message>
        <source>300回ランダム交換</source>
        <translation>&amp;300 Random Moves</translation>
    </message>
    <message>
        <source>500回ランダム交換</source>
        <translation>5&amp;00 Random Moves</translation>
    </message>
    <message>
        <source>ランダム配置（一様）</source>
        <translation>&amp;Random Arrangement (Uniform)</translation>
    </message>
    <message>
        <source>デバッグ専用配置</source>
        <translation>&amp;Debugging Arrangement</translation>
    </message>
    <message>
        <source>３回</source>
        <translation>&amp;3 Times</translation>
    </message>
    <message>
        <source>10回</source>
        <translation>&amp;10 Times</translation>
    </message>
    <message>
        <source>50回</source>
        <translation>&amp;50 Times</translation>
    </message>
    <message>
        <source>100回</source>
        <translation>10&amp;0 Times</translation>
    </message>
    <message>
        <source>無制限</source>
        <translation>&amp;Without End</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>遊び方(&amp;K)...</source>
        <translation>&amp;How to Play...</translation>
    </message>
    <message>
        <source>ご使用にあたって</source>
        <translation>&amp;Before You Play</translation>
    </message>
    <message>
        <source>内部動作の解説</source>
        <translation>How It &amp;Works Inside</translation>
    </message>
    <message>
        <source>記録を保存できません。
%1
この回の記録は、ゲームを終えると消えます。</source>
        <translation>The record cannot be saved.
%1
This session&apos;s record will be lost when the game ends.</translation>
    </message>
    <message>
        <source>記録を保存できません。
%1
保存できない間の記録は、次に解いたときとゲームを終えるときに保存し直します。それでも保存できなかった記録は消えます。</source>
        <translation>The record cannot be saved.
%1
Solves made meanwhile will be saved again at your next solve and when the game ends; any that still cannot be saved will be lost.</translation>
    </message>
    <message>
        <source>記録を再び保存できるようになりました。</source>
        <translation>The record can be saved again.</translation>
    </message>
    <message>
        <source>記録を再び保存できるようになりました。
保存できずにいた %1 回の記録も保存しました。</source>
        <translation>The record can be saved again.
The %1 solves that could not be saved before have been saved too.</translation>
    </message>
    <message>
        <source>記録 %1 を再生しています。
盤をクリックすると止まります。</source>
        <translation>Replaying solve %1.
Click the board to stop.</translation>
    </message>
</context>
<context>
    <name>TSplash</name>
    <message>
        <source>ようこそ！</source>
        <translation>Welcome!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>korvane: 倍率 %1 では画面に収まらないため、倍率 %2 で表示します。
</source>
        <translation>korvane: scale %1 does not fit the screen; showing at scale %2.
</translation>
    </message>
</context>
</TS>
