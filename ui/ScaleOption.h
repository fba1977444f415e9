#pragma once
// The game's one command-line option, --scale F (or --scale=F): the whole
// window and its boxes drawn F times as large, F from 1 to 4, decimals
// allowed. Qt reads the factor from QT_SCALE_FACTOR when the application
// object is made, so the option is taken before that. It multiplies the
// desktop's own scale, and replaces a QT_SCALE_FACTOR set outside.

#include <string>

struct ScaleOption {
    bool ok = true;
    double factor = 0;   // 0: no --scale given
    std::string error;   // for the user when not ok
};

// Reads --scale from the arguments and takes it out of argv, leaving the
// others (Qt's own among them) in their order.
ScaleOption take_scale_option(int& argc, char** argv);

// Makes the application object, when it is created, use factor (if not 0).
void apply_scale_option(const ScaleOption& option);
