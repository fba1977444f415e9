#pragma once
// A main window that shows nothing, for running the game's logic without a
// display (the command-line solver, benchmarks). Messages go to standard
// error; boxes answer OK or No at once.

#include <memory>
#include <string>
#include <vector>

#include "core/MainWindowOps.h"

class HeadlessWindow : public MainWindowOps {
public:
    HeadlessWindow();
    ~HeadlessWindow() override;

    TileButton* tile_button(int k) override;
    void set_status_text(int, const std::string&) override {}
    void set_memo(const std::string&) override {}
    void post_memo(const std::string&) override {}
    void set_label(const std::string&) override {}
    void show_message(const std::string& text) override;
    int message_box(const std::string&, const std::string&, unsigned flags) override;
    void set_cursor(Cursor) override {}
    void flash() override {}
    void show_mode(int) override {}

    // The tiles slid, in order, while record_slides is set. A slide is
    // counted by its Top change, so this holds for jump moves (step 0),
    // which set Top exactly once per slide.
    bool record_slides = false;
    std::vector<int> slid;
    // Put before each message ("line 3", "run 7"); messages are dropped
    // when print_messages is off.
    std::string where;
    bool print_messages = true;

private:
    class Button;
    std::vector<std::unique_ptr<Button>> buttons_;
};
