<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Check</name>
    <message>
        <source>あと %d 手（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>駒が見つかりません;もう一度</source>
        <translation>No tile found; once more</translation>
    </message>
    <message>
        <source>%1 秒&#x3000;%2 手</source>
        <translation>%1 s, %2 moves</translation>
    </message>
</context>
</TS>
