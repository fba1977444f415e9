#pragma once
// The game's command line, read before any window or display is needed:
// --help, --version, --scale F (or --scale=F), --size N (or --size=N),
// --lang ja|en (or --lang=ja|en) and --no-save. Qt's own options
// (-platform, -display, -style and the others) pass through to Qt; any
// other option, or an argument the game has no use for, is refused.

#include <string>

struct CommandLine {
    enum Action { Run, Help, Version, Refuse };
    Action action = Run;
    double scale = 0;     // 0: no --scale given
    int size = 0;         // 0: no --size given; else the board's width, 3 to 10
    bool no_save = false; // --no-save: no options or record read from or written to files
    std::string lang;     // --lang ja|en for this run only; empty: none given
    std::string message;  // for standard error when refused
    // The language of the answers of this run (the usage, the refusals):
    // the last --lang given when the game has every one given, else the one
    // kept with the options (not read with --no-save), else "ja".
    std::string texts_lang = "ja";
};

CommandLine read_command_line(int argc, const char* const* argv);

// The usage, ending in a newline, in the language given ("ja" or "en").
std::string command_line_usage(const std::string& lang = "ja");

// "korvane 1.1"
std::string version_line();
