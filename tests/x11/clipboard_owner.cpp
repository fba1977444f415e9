// A program that takes the X clipboard (CLIPBOARD) and holds it until
// another takes it or it is ended, for the paste tests:
//
//   clipboard_owner silent        never answers a request
//   clipboard_owner file PATH     offers PATH's bytes, exactly, as UTF8_STRING
//   clipboard_owner ones N        offers N bytes of '1' as UTF8_STRING, piece
//                                 by piece (INCR), announcing N
//
// Prints "ready" once it holds the clipboard, and "sent N" after each whole
// text it sent. Plain xcb; DISPLAY names the server.
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

xcb_atom_t intern(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_NONE;
    std::free(r);
    return a;
}

void notify(xcb_connection_t* c, const xcb_selection_request_event_t* r, xcb_atom_t property)
{
    xcb_selection_notify_event_t n{};
    n.response_type = XCB_SELECTION_NOTIFY;
    n.time = r->time;
    n.requestor = r->requestor;
    n.selection = r->selection;
    n.target = r->target;
    n.property = property;
    xcb_send_event(c, 0, r->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&n));
    xcb_flush(c);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    std::string text;
    size_t ones = 0;
    if (mode == "file" && argc > 2) {
        std::ifstream f(argv[2], std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    } else if (mode == "ones" && argc > 2) {
        ones = std::strtoull(argv[2], nullptr, 10);
    } else if (mode != "silent") {
        std::fprintf(stderr, "usage: clipboard_owner silent | file PATH | ones N\n");
        return 2;
    }

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 1;
    const xcb_atom_t clipboard = intern(c, "CLIPBOARD"), targets = intern(c, "TARGETS"),
                     utf8 = intern(c, "UTF8_STRING"), incr = intern(c, "INCR");
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, 0, 0, 1,
                      1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
    const bool held = owner && owner->owner == window;
    std::free(owner);
    if (!held) return 1;
    std::printf("ready\n");
    std::fflush(stdout);

    // A text being sent piece by piece: to whom, where, and how much is left.
    xcb_window_t incr_to = XCB_NONE;
    xcb_atom_t incr_property = XCB_NONE;
    size_t incr_left = 0;
    const std::vector<char> piece(64 * 1024, '1');

    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        const int type = e->response_type & 0x7F;
        if (type == XCB_SELECTION_CLEAR) {
            std::free(e);
            break;
        }
        if (type == XCB_SELECTION_REQUEST && mode != "silent") {
            const auto* r = reinterpret_cast<xcb_selection_request_event_t*>(e);
            const xcb_atom_t property = r->property != XCB_NONE ? r->property : r->target;
            if (r->target == targets) {
                const xcb_atom_t offered[] = {targets, utf8};
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, property, XCB_ATOM_ATOM, 32, 2, offered);
                notify(c, r, property);
            } else if (r->target == utf8 && mode == "file") {
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, property, utf8, 8,
                                    static_cast<uint32_t>(text.size()), text.data());
                notify(c, r, property);
                std::printf("sent %zu\n", text.size());
                std::fflush(stdout);
            } else if (r->target == utf8 && incr_to == XCB_NONE) {
                const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(c, r->requestor, XCB_CW_EVENT_MASK, &mask);
                const auto announced = static_cast<uint32_t>(std::min<size_t>(ones, UINT32_MAX));
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, property, incr, 32, 1, &announced);
                incr_to = r->requestor;
                incr_property = property;
                incr_left = ones;
                notify(c, r, property);
            } else {
                notify(c, r, XCB_NONE);
            }
        } else if (type == XCB_PROPERTY_NOTIFY && incr_to != XCB_NONE) {
            const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
            if (p->window == incr_to && p->atom == incr_property && p->state == XCB_PROPERTY_DELETE) {
                // The requestor took the last piece (or the announcement): the next, or the empty end.
                const size_t n = std::min(incr_left, piece.size());
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, incr_to, incr_property, utf8, 8,
                                    static_cast<uint32_t>(n), piece.data());
                incr_left -= n;
                if (n == 0) {
                    std::printf("sent %zu\n", ones);
                    std::fflush(stdout);
                    incr_to = XCB_NONE;
                }
                xcb_flush(c);
            }
        }
        std::free(e);
    }
    xcb_disconnect(c);
    return 0;
}
