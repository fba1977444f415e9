<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
        <source>大きさ</source>
        <translation>Size</translation>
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
        <source>記録のファイルを別のゲームが使い続けています。</source>
        <translation>Another game keeps using the record file.</translation>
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
</TS>
