#pragma once
// The scale of the whole game (--scale F): every window and box drawn F
// times as large, F from 1 to 4, decimals allowed. Qt reads the factor from
// QT_SCALE_FACTOR when the application object is made, so it is set before
// that. It multiplies the desktop's own scale, and replaces a
// QT_SCALE_FACTOR set outside.

#include <string>

// Digits with at most one decimal point between digits ("2", "1.25"),
// from 1 to 4.
bool parse_scale(const std::string& text, double& factor);

// Makes the application object, when it is created, use factor (if not 0).
void apply_scale(double factor);

// The largest scale, up to asked, at which every window of the game fits
// on the primary screen of the running application, which was made with
// asked applied, the main form with a board of size × size cells. asked
// itself when it fits (or when even 1 does not).
double scale_that_fits(double asked, int size = 4);
