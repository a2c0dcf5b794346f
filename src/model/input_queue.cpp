#include "model/input_queue.h"

#include "model/variables.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace ravelin {
namespace {

struct input {
    enum { press, key_down, key_up } kind;
    int key;
    cursor_position cursor;
    QString text{};
    bool has_waited = false;
};

std::deque<input> waiting;
point cursor_of_last_frame;

bool is_enter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

void apply_key(const input& event) {
    const bool down = event.kind == input::key_down;
    if (down)
        int_key = event.key;
    if (is_enter(event.key))
        key_enter = down;
    else if (event.key == Qt::Key_Escape)
        key_escape = down;
    else if (event.key == Qt::Key_Control)
        key_control = down;
    else if (event.key == Qt::Key_Shift)
        key_shift = down;
    else if (event.key == Qt::Key_Z)
        key_z = down;
}

// Releases and modifiers ask nothing of a tool, so they need no frame of their own.
bool needs_a_frame(const input& event) {
    return event.kind == input::press ||
           (event.kind == input::key_down && event.key != Qt::Key_Control &&
            event.key != Qt::Key_Shift);
}

void apply_releases_and_modifiers() {
    for (; !waiting.empty() && !needs_a_frame(waiting.front()); waiting.pop_front())
        apply_key(waiting.front());
}

// Escape overrules an Enter that follows it so closely that it is already waiting.
void drop_enter_behind_escape() {
    const auto next = std::find_if(waiting.begin(), waiting.end(), needs_a_frame);
    if (next != waiting.end() && is_enter(next->key))
        waiting.erase(next);
}

} // namespace

cursor_position cursor_position::now() {
    return {mouse_cad_pos, {mouse_pixel_pos_x, mouse_pixel_pos_y}, printer_pixel_pos_y};
}

void cursor_position::apply() const {
    mouse_cad_pos = in_drawing;
    mouse_pixel_pos_x = in_pixels.x;
    mouse_pixel_pos_y = in_pixels.y;
    printer_pixel_pos_y = pixels_from_top;
}

void queue_press() { waiting.push_back({input::press, 0, cursor_position::now()}); }

void queue_key_press(int key, const QString& text) {
    waiting.push_back({input::key_down, key, cursor_position::now(), text});
}

void queue_key_release(int key) { waiting.push_back({input::key_up, key, cursor_position::now()}); }

void drop_queued_presses() {
    const auto is_press = [](const input& event) { return event.kind == input::press; };
    waiting.erase(std::remove_if(waiting.begin(), waiting.end(), is_press), waiting.end());
}

bool input_is_waiting() { return !waiting.empty(); }

bool tool_is_behind_input() { return std::any_of(waiting.begin(), waiting.end(), needs_a_frame); }

QString take_typed_ahead() {
    QString typed;
    while (entry_focus && tool_is_behind_input()) {
        apply_releases_and_modifiers();
        if (waiting.front().text.isEmpty())
            break;
        typed += waiting.front().text;
        waiting.pop_front();
    }
    return typed;
}

frame_input::frame_input() {
    apply_releases_and_modifiers();
    if (waiting.empty())
        return;

    // A character may be a tool's letter or part of a value. It waits for one step, in which the
    // tool can ask for the insert box, and is then left to take_typed_ahead() if it has.
    input& next = waiting.front();
    if (!next.text.isEmpty() && (!std::exchange(next.has_waited, true) || entry_focus))
        return;

    const input event = next;
    event.cursor.apply();
    if (event.kind == input::key_down) {
        waiting.pop_front();
        apply_key(event);
        if (event.key == Qt::Key_Escape)
            drop_enter_behind_escape();
        return;
    }

    // The last press of a tool commits what the frame before it showed. So a press at a place
    // that no frame has seen yet waits while this frame moves the preview there.
    if (event.cursor.in_drawing != cursor_of_last_frame)
        return;
    waiting.pop_front();
    ++select_click;
    ++(mode_zoom_window ? zoom_click : click);
    tool_was_pressed_ = !mode_zoom_window;
}

frame_input::~frame_input() {
    cursor_of_last_frame = mouse_cad_pos;
    live_cursor_.apply();
}

} // namespace ravelin
