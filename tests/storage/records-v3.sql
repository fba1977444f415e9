-- A record file of the third layout (user_version 3), as the game kept it
-- before the deal's kind told a uniform deal from a walk: every new
-- arrangement "shuffled", whatever its kind and length. Made into
-- records-v3.sqlite by:  sqlite3 records-v3.sqlite < records-v3.sql
PRAGMA journal_mode = DELETE;
CREATE TABLE solves (
 id INTEGER PRIMARY KEY, size INTEGER NOT NULL, finished INTEGER NOT NULL,
 micros INTEGER NOT NULL, moves INTEGER NOT NULL, shortest INTEGER NOT NULL,
 undo INTEGER NOT NULL, hint INTEGER NOT NULL, auto_run INTEGER NOT NULL,
 dealt TEXT NOT NULL, charted INTEGER NOT NULL, no_memory INTEGER NOT NULL,
 start BLOB NOT NULL, path BLOB NOT NULL);
CREATE INDEX solves_by_size ON solves (size, finished, id, micros, moves, shortest, undo, hint, auto_run);
ALTER TABLE solves ADD COLUMN slide_ms BLOB;
ALTER TABLE solves ADD COLUMN distances BLOB;
ALTER TABLE solves ADD COLUMN inputs INTEGER;
DROP INDEX solves_by_size;
CREATE INDEX solves_by_size ON solves (size, finished, id, micros, moves, shortest, undo, hint, auto_run, inputs);
-- A clean 4×4 solve four slides from the goal, with its slide times and distances.
INSERT INTO solves VALUES (1, 4, 1765800000000, 10000000, 4, 4, 0, 0, 0, 'shuffled', 1, 0,
 x'0102030405060708000a0b0c090d0e0f', x'0c0d0e0f', x'00000000e8030000d0070000b80b0000', x'04000300020001000000', 4);
-- With undo.
INSERT INTO solves VALUES (2, 4, 1765800060000, 12000000, 5, 3, 1, 0, 0, 'shuffled', 1, 0,
 x'0102030405060708000a0b0c090d0e0f', x'0809080d0e', x'', x'', 5);
-- Pasted, two slides from the goal: the quickest of all.
INSERT INTO solves VALUES (3, 4, 1765800120000, 510000, 2, 2, 0, 0, 0, 'pasted', 1, 0,
 x'0102030405060708090a0b0c0d000e0f', x'0e0f', x'', x'', NULL);
-- Left by a stopped AUTO run.
INSERT INTO solves VALUES (4, 4, 1765800180000, 20000000, 40, -1, 0, 0, 1, 'taken_over', 0, 0,
 x'0102030405060708090a0b0c0d0e000f', x'', x'', x'', 40);
-- A 3×3 solve.
INSERT INTO solves VALUES (5, 3, 1765800240000, 5000000, 2, 2, 0, 0, 0, 'shuffled', 1, 0,
 x'010203040506000708', x'0708', x'', x'', 2);
-- Inputs not counted (kept by the second layout's game).
INSERT INTO solves VALUES (6, 4, 1765800300000, 11000000, 7, -1, 0, 0, 0, 'shuffled', 1, 1,
 x'0102030405060708090a0b0c0d0e000f', x'0f', x'', x'', NULL);
PRAGMA user_version = 3;
