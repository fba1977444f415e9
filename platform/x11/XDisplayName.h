#pragma once
// The name of an Xlib display (as Qt hands it out), for opening another
// connection to the same server. Apart from the rest: Xlib's header
// defines words the game uses (Status, None, Cursor).

struct _XDisplay;

// Its name, e.g. ":0"; null for a null display.
const char* x_display_name(_XDisplay* display);
