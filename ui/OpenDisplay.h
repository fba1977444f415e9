#pragma once
// Makes the application object, which opens the display. Where Qt cannot
// open one (no DISPLAY, no server behind it, no usable platform) it would
// abort; instead the program says so in one line on standard error and
// ends with status 1, in the language given ("ja" or "en").

#include "ui/GuardedApplication.h"
#include <memory>
#include <vector>

// The arguments an application object reads. Qt takes its own options out
// of them, so each application object gets a fresh copy of the originals;
// the copy lives as long as the object.
struct AppArguments {
    AppArguments(int argc, char** argv) : count(argc), values(argv, argv + argc + 1) {}
    int count;
    std::vector<char*> values;
};

std::unique_ptr<GuardedApplication> open_display(AppArguments& args, const QString& lang = "ja");
