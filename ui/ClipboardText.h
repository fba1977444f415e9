#pragma once
// The clipboard's text as the paste reads it: never more of it than asked.

#include <cstddef>

#include "core/BoardClipboard.h"

// How long the paste waits for the program holding the clipboard to answer.
constexpr int kClipboardWaitMs = 2000;

// The first max_bytes of the clipboard's text, as UTF-8. Another program's
// text on X is asked of it directly (platform/x11/XClipboard.h): once, with
// waits of kClipboardWaitMs, reading no further than max_bytes. The game's
// own text, and any text on other platforms, comes from Qt's clipboard.
ClipboardText clipboard_text_head(size_t max_bytes);
