#include "platform/x11/XDisplayName.h"

#include <X11/Xlib.h>

const char* x_display_name(_XDisplay* display) { return display ? DisplayString(display) : nullptr; }
