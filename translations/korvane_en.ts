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
The memory used has been freed.</translation>
    </message>
    <message>
        <source>自動配置に成功!。数秒後に次のデモに入ります。</source>
        <translation>Solved automatically! The next demo starts in a few seconds.</translation>
    </message>
    <message>
        <source>自動配置を中止しました。
使用メモリは回収済みです。</source>
        <translation>The automatic solve was stopped.
The memory used has been freed.</translation>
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
        <translation>Not enough memory to prepare the shortest solver.</translation>
    </message>
    <message>
        <source>最短手数は 3×3 と 4×4 の盤でだけ表示します。</source>
        <translation>The shortest distance is shown on 3×3 and 4×4 boards only.</translation>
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
        <source>あと最短 %d 手です。</source>
        <translation>Moves left at the shortest: %d.</translation>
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
        <source>一列ずつ揃える %d 手の手順が見つかりました（最短ではありません）。</source>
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
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>メモリが足りないため、ゲームを終了します。</source>
        <translation>Not enough memory: the game ends.</translation>
    </message>
    <message>
        <source>エラーが起きたため、ゲームを終了します。</source>
        <translation>An error occurred: the game ends.</translation>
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
    <name>SizeMenu</name>
    <message>
        <source>盤の大きさ(&amp;S)</source>
        <translation>Board &amp;Size</translation>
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
        <translation>Play Mode</translation>
    </message>
    <message>
        <source>ゴール時サウンド</source>
        <translation>Sound at Goal</translation>
    </message>
    <message>
        <source>初期配置設定</source>
        <translation>Starting Arrangement</translation>
    </message>
    <message>
        <source>デモの連続回数</source>
        <translation>Demo Runs</translation>
    </message>
    <message>
        <source>解法</source>
        <translation>Solver</translation>
    </message>
    <message>
        <source>ステップ実行</source>
        <translation>Step by Step</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>新たな初期ランダム配置</source>
        <translation>New Random Arrangement</translation>
    </message>
    <message>
        <source>連続デモの実行中止</source>
        <translation>Stop the Demo</translation>
    </message>
    <message>
        <source>ヒント(&amp;H)</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>発見的手法＋広さ優先探索（標準）</source>
        <translation>Heuristics + Breadth-First Search (Standard)</translation>
    </message>
    <message>
        <source>最短手順（反復深化Ａ＊）</source>
        <translation>Shortest Solution (IDA*)</translation>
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
        <translation>Paste Arrangement (&amp;V)</translation>
    </message>
    <message>
        <source>記録(&amp;R)</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>終了(Exit)</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>1ドット単位移動</source>
        <translation>1 Pixel Steps</translation>
    </message>
    <message>
        <source>2ドット単位移動</source>
        <translation>2 Pixel Steps</translation>
    </message>
    <message>
        <source>4ドット単位移動</source>
        <translation>4 Pixel Steps</translation>
    </message>
    <message>
        <source>8ドット単位移動</source>
        <translation>8 Pixel Steps</translation>
    </message>
    <message>
        <source>ジャンプ移動</source>
        <translation>Jump</translation>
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
        <translation>25 Random Moves</translation>
    </message>
    <message>
        <source>50回ランダム交換</source>
        <translation>50 Random Moves</translation>
    </message>
    <message>
        <source>100回ランダム交換</source>
        <translation>100 Random Moves</translation>
    </message>
    <message>
        <source>300回ランダム交換</source>
        <translation>300 Random Moves</translation>
    </message>
    <message>
        <source>500回ランダム交換</source>
        <translation>500 Random Moves</translation>
    </message>
    <message>
        <source>ランダム配置（一様）</source>
        <translation>Random Arrangement (Uniform)</translation>
    </message>
    <message>
        <source>デバッグ専用配置</source>
        <translation>Debugging Arrangement</translation>
    </message>
    <message>
        <source>３回</source>
        <translation>3 Times</translation>
    </message>
    <message>
        <source>10回</source>
        <translation>10 Times</translation>
    </message>
    <message>
        <source>50回</source>
        <translation>50 Times</translation>
    </message>
    <message>
        <source>100回</source>
        <translation>100 Times</translation>
    </message>
    <message>
        <source>無制限</source>
        <translation>Without End</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>遊び方(&amp;K)...</source>
        <translation>How to Play (&amp;K)...</translation>
    </message>
    <message>
        <source>ご使用にあたって</source>
        <translation>Before You Play</translation>
    </message>
    <message>
        <source>内部動作の解説</source>
        <translation>How It Works Inside</translation>
    </message>
    <message>
        <source>記録を保存できません。
%1
この回の記録は、ゲームを終えると消えます。</source>
        <translation>The record cannot be saved.
%1
This session&apos;s record will be lost when the game ends.</translation>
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
