// The language of the game's texts through the real binary, every game with
// the same fresh config folder and an English locale (LANG=en_US.UTF-8),
// which must not choose the language by itself:
//   1. with nothing chosen the memo is Japanese;
//   2. --lang en shows an English memo, without a single Japanese character;
//   3. the next plain start is Japanese again: --lang was for its run only;
//   4. Option > 言語 / Language > English (Alt+O, G, E) turns the memo
//      English at once, and after Exit (Ctrl+X) the next start is English.
// The main window's title reads the same throughout.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "GameUnderX.h"

namespace {

const std::string kTitle = "Korvane (Ver 1.1)";

int failures = 0;
void check(bool ok, const std::string& what, const gux::State& s)
{
    if (!ok) {
        ++failures;
        std::printf("FAIL: %s\n  state: %s\n", what.c_str(), s.text.c_str());
    }
}

// The text's code points (UTF-8); a broken sequence counts as U+FFFD.
std::vector<char32_t> code_points(const std::string& text)
{
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const int more = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (more < 0 || i + static_cast<size_t>(more) >= text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = more == 0 ? c : c & (0x3F >> more);
        for (int k = 1; k <= more; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(more) + 1;
    }
    return out;
}

// Kana, kanji, the CJK punctuation (、。「」) and the full-width forms (１, ＋).
bool japanese(char32_t c)
{
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool has_japanese(const std::string& text)
{
    for (char32_t c : code_points(text))
        if (japanese(c)) return true;
    return false;
}

bool english(const std::string& text)
{
    bool letters = false;
    for (char32_t c : code_points(text)) {
        if (japanese(c) || c == 0xFFFD) return false;
        letters = letters || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    }
    return letters;
}

// One game: its window shown, its title, its memo, its way out.
class Run {
public:
    Run(const std::string& display, const std::string& home, std::vector<std::string> args = {})
        : game_(gux::game_binary(), display, std::move(args)), display_(display)
    {
        game_.set_env("XDG_DATA_HOME", home + "/data");
        game_.set_env("XDG_CONFIG_HOME", home + "/config");
        game_.set_env("LANG", "en_US.UTF-8");
        game_.set_env("LC_ALL", "");
        game_.set_env("LC_MESSAGES", "");
        game_.set_env("LANGUAGE", "");
    }
    bool start(gux::State* s) { return game_.start() && game_.shown(s); }
    gux::Game& game() { return game_; }
    // The main window's title as X has it (xdotool ends it with a newline).
    std::string title()
    {
        std::string t = gux::run(display_, {"xdotool", "getwindowname", game_.window()});
        if (!t.empty() && t.back() == '\n') t.pop_back();
        return t;
    }
    void keys(const std::vector<std::string>& keys)
    {
        game_.xdo({"windowfocus", "--sync", game_.window()});
        std::vector<std::string> args{"key", "--clearmodifiers"};
        args.insert(args.end(), keys.begin(), keys.end());
        game_.xdo(args);
    }
    // Exit (Ctrl+X); true once the game ended with status 0.
    bool exit_by_key()
    {
        keys({"ctrl+x"});
        int status = 0;
        double ms = 0;
        return game_.wait_end(gux::kPatienceMs, status, ms) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    gux::Game game_;
    std::string display_;
};

}  // namespace

int main()
{
    gux::XServer x;
    gux::WindowManager wm;
    if (const int status = gux::start_desktop(x, wm)) return status;
    char folder[] = "/tmp/korvane-lang-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    const std::string home = folder;
    gux::State s;
    std::string japanese_memo, english_memo;

    {  // 1. Nothing chosen yet.
        Run run(x.display(), home);
        check(run.start(&s), "the first game shows its window", s);
        japanese_memo = s.memo();
        check(has_japanese(japanese_memo), "with nothing chosen, under an English locale, the memo is Japanese", s);
        check(run.title() == kTitle, "the title in Japanese is " + kTitle + ", not " + run.title(), s);
        check(run.exit_by_key(), "Exit ends the first game", s);
    }
    {  // 2. English for one run.
        Run run(x.display(), home, {"--lang", "en"});
        check(run.start(&s), "the game with --lang en shows its window", s);
        // The windows are told of the language through the event loop: the
        // first state may come before.
        check(run.game().wait_for([](const gux::State& st) { return english(st.memo()); }, gux::kPatienceMs, &s),
              "with --lang en the memo is English, no Japanese character in it", s);
        english_memo = s.memo();
        check(run.title() == kTitle, "the title in English is " + kTitle + ", not " + run.title(), s);
        check(run.exit_by_key(), "Exit ends the game with --lang en", s);
    }
    {  // 3. Not kept; 4. chosen from the menu.
        Run run(x.display(), home);
        check(run.start(&s), "the game after --lang en shows its window", s);
        check(s.memo() == japanese_memo, "after a run with --lang en a plain start is Japanese again", s);
        run.keys({"alt+o", "g", "e"});
        check(run.game().wait_for([&](const gux::State& st) { return st.memo() == english_memo; }, gux::kPatienceMs, &s),
              "Alt+O, G, E turns the memo English", s);
        check(run.title() == kTitle, "the title after choosing English is " + kTitle + ", not " + run.title(), s);
        check(run.exit_by_key(), "Exit ends the game that chose English", s);
    }
    {
        Run run(x.display(), home);
        check(run.start(&s), "the game after English was chosen shows its window", s);
        check(run.game().wait_for([&](const gux::State& st) { return st.memo() == english_memo; }, gux::kPatienceMs, &s),
              "English chosen from the menu is kept: the next start is English", s);
        check(run.title() == kTitle, "the title of the restart in English is " + kTitle + ", not " + run.title(), s);
        check(run.exit_by_key(), "Exit ends the restarted game", s);
    }

    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    std::printf("memo in Japanese: %s\nmemo in English: %s\n", japanese_memo.c_str(), english_memo.c_str());
    if (failures == 0) std::printf("PASS: the language: Japanese by default, --lang for one run, the menu's choice kept\n");
    return failures == 0 ? 0 : 1;
}
