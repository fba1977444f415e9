#include "platform/x11/XClipboard.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

class Connection {
public:
    explicit Connection(const char* display) : c_(xcb_connect(display, nullptr)) {}
    ~Connection() { xcb_disconnect(c_); }  // our window and its property go with it
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    xcb_connection_t* get() const { return c_; }
    bool ok() const { return xcb_connection_has_error(c_) == 0; }

private:
    xcb_connection_t* c_;
};

// The first event that match accepts, waiting at most wait_ms for it; null
// when none came in time or the connection broke. Other events are dropped.
template <typename Match>
Reply<xcb_generic_event_t> wait_for_event(xcb_connection_t* c, int wait_ms, Match match)
{
    xcb_flush(c);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            Reply<xcb_generic_event_t> event(e);
            if (match(event.get())) return event;
        }
        if (xcb_connection_has_error(c)) return nullptr;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return nullptr;
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&p, 1, static_cast<int>(left.count()) + 1);
    }
}

// Adds what fits of n bytes at p to the text's head.
void append(ClipboardText& text, const char* p, size_t n, size_t max_bytes)
{
    const size_t room = max_bytes - text.head.size();
    text.head.append(p, std::min(n, room));
    if (n > room) text.longer = true;
}

std::string latin1_to_utf8(const std::string& s)
{
    std::string out;
    for (const char ch : s) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

struct Request {
    xcb_connection_t* c;
    xcb_window_t window;
    xcb_atom_t property, incr;
    size_t max_bytes;
    int wait_ms;

    Reply<xcb_get_property_reply_t> get_property(bool remove) const
    {
        // Never more than one byte past what is wanted.
        const auto words = static_cast<uint32_t>(max_bytes / 4 + 1);
        return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(
            c, xcb_get_property(c, remove, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, words), nullptr));
    }

    // Reads the text the owner put in our property into text; false when it
    // cannot be read, or a piece of a text sent piece by piece never came.
    bool read(ClipboardText& text) const
    {
        auto reply = get_property(false);
        if (!reply) return false;
        const char* value = static_cast<const char*>(xcb_get_property_value(reply.get()));
        const auto length = static_cast<size_t>(xcb_get_property_value_length(reply.get()));
        if (reply->type != incr) {
            append(text, value, length, max_bytes);
            if (reply->bytes_after > 0) text.longer = true;
            return true;
        }
        // Piece by piece. The size announced is no less than the text's: a
        // larger one than wanted is refused before anything is sent.
        if (reply->format == 32 && length >= 4) {
            uint32_t announced = 0;
            std::copy(value, value + 4, reinterpret_cast<char*>(&announced));
            if (announced > max_bytes) {
                text.longer = true;
                return true;
            }
        }
        xcb_delete_property(c, window, property);  // asks for the first piece
        for (;;) {
            auto event = wait_for_event(c, wait_ms, [&](xcb_generic_event_t* e) {
                if ((e->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
                const auto* n = reinterpret_cast<xcb_property_notify_event_t*>(e);
                return n->window == window && n->atom == property && n->state == XCB_PROPERTY_NEW_VALUE;
            });
            if (!event) return false;
            auto piece = get_property(true);  // taking it whole asks for the next
            if (!piece) return false;
            const auto n = static_cast<size_t>(xcb_get_property_value_length(piece.get()));
            if (n == 0) return true;  // the end
            append(text, static_cast<const char*>(xcb_get_property_value(piece.get())), n, max_bytes);
            if (piece->bytes_after > 0) text.longer = true;
            if (text.longer) return true;  // the rest is not wanted
        }
    }
};

}  // namespace

std::optional<ClipboardText> read_x_clipboard(const char* display, size_t max_bytes, int wait_ms)
{
    Connection conn(display);
    if (!conn.ok()) return std::nullopt;
    xcb_connection_t* c = conn.get();

    const char* const names[] = {"CLIPBOARD", "UTF8_STRING", "INCR", "KORVANE_PASTE"};
    xcb_intern_atom_cookie_t cookies[4];
    for (int i = 0; i < 4; ++i) cookies[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(names[i])), names[i]);
    xcb_atom_t atoms[4] = {};
    for (int i = 0; i < 4; ++i) {
        Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, cookies[i], nullptr));
        if (!r) return std::nullopt;
        atoms[i] = r->atom;
    }
    const xcb_atom_t clipboard = atoms[0], utf8 = atoms[1];

    ClipboardText text;
    Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr));
    if (!owner) return std::nullopt;
    if (owner->owner == XCB_NONE) {
        text.status = ClipboardText::Status::NoText;
        return text;
    }

    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, 0, 0,
                      1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    const Request request{c, window, atoms[3], atoms[2], max_bytes, wait_ms};

    // UTF-8 as nearly every program offers it; else Latin-1, as the oldest do.
    for (const xcb_atom_t target : {utf8, xcb_atom_t(XCB_ATOM_STRING)}) {
        xcb_convert_selection(c, window, clipboard, target, request.property, XCB_CURRENT_TIME);
        auto event = wait_for_event(c, wait_ms, [&](xcb_generic_event_t* e) {
            return (e->response_type & 0x7F) == XCB_SELECTION_NOTIFY &&
                   reinterpret_cast<xcb_selection_notify_event_t*>(e)->requestor == window;
        });
        if (!event) {
            text.status = ClipboardText::Status::NoAnswer;
            return text;
        }
        if (reinterpret_cast<xcb_selection_notify_event_t*>(event.get())->property == XCB_NONE) continue;
        if (!request.read(text)) {
            text = ClipboardText();
            text.status = ClipboardText::Status::NoAnswer;
            return text;
        }
        if (target == XCB_ATOM_STRING) {
            const std::string utf8_text = latin1_to_utf8(text.head);
            text.head.clear();
            append(text, utf8_text.data(), utf8_text.size(), max_bytes);
        }
        return text;
    }
    text.status = ClipboardText::Status::NoText;
    return text;
}
