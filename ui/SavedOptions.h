#pragma once
// The Option menu's choices kept between runs, in an INI file read once at
// start-up and written whenever the player changes one of them. Anything in
// the file that the menu does not offer (a missing or unreadable file,
// garbage, a value out of the menu's set) reads as that option's default.
// Only a regular file of at most kMaxFileBytes is read (a pipe or a device
// in its place is never opened, a larger file counts as unreadable), and a
// write puts back the game's own keys alone.

#include <QByteArray>
#include <QString>
#include <cstddef>

class Game;
class HandAssist;

// The options as the Option menu sets them, with the menu's defaults.
struct MenuOptions {
    int anim_step = 2;        // pixels a frame: 1, 2, 4 or 8; 0 jumps
    int shuffle_count = 100;  // random slides of a new arrangement: 25, 50, 100, 300 or 500
    bool uniform = false;     // a uniformly random board instead of the walk
    int demo_count = 10;      // DEMO runs: 3, 10, 50 or 100; 0 without end
    bool sound_on = true;     // the goal sound
    int solver = 0;           // SolverChoice of AUTO and DEMO
    bool live = false;        // the live distance (最短手数を表示)
    bool rows = false;        // whole-row moves (列ごと動かす)
    bool hover = false;       // hover play (マウスを重ねて動かす)
    int size = 4;             // the board's width (盤の大きさ): 3 to 10

    bool operator==(const MenuOptions& o) const;
    bool operator!=(const MenuOptions& o) const { return !(*this == o); }

    // The options in force in a game.
    static MenuOptions of(const Game& game, const HandAssist& assist);
    // Puts them into force (UI thread, no run under way); another size
    // leaves the solved board of that size.
    void apply_to(Game& game, HandAssist& assist) const;
};

class SavedOptions {
public:
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    // path: the file's name as the system has it, bytes as they are.
    explicit SavedOptions(QByteArray path = default_file());
    explicit SavedOptions(const QString& path);

    // korvane/korvane.conf under $XDG_CONFIG_HOME, or under ~/.config when
    // that is unset, empty or not an absolute path: the bytes of the
    // variable as given, whatever their encoding.
    static QByteArray default_file();
    // The same, as text.
    static QString default_path();
    QString path() const;

    // The options in the file, each one the menu offers or its default.
    MenuOptions read();
    // Writes the options and syncs the file, unless they are the ones last
    // read or written: the file appears only once an option changes. False
    // when the file could not be written.
    bool save(const MenuOptions& options);

    // The language chosen from Option > 言語 / Language ("ja" or "en", key
    // lang); "ja" when none or another is in the file.
    QString read_language() const;
    // Writes it and syncs the file; false when it could not be written.
    bool save_language(const QString& code);

private:
    QByteArray path_;
    MenuOptions known_;  // as in the file, last read or written
};
