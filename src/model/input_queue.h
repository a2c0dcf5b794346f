// Presses and keys on their way to the tools. They arrive at any time and wait here; each frame
// takes one, so that none is lost and no state of a tool is skipped.
#pragma once

#include "geometry/point.h"

#include <QString>

namespace ravelin {

// Each of these also remembers where the cursor is now.
void queue_press();
void queue_key_press(int key, const QString& text); // what it would type into the insert box
void queue_key_release(int key);

// A press that was meant for one tool must not reach the next.
void drop_queued_presses();

bool input_is_waiting();

// The same, leaving out releases and modifiers.
bool tool_is_behind_input();

// Takes the text of the keys that are next in line, if the tool wants them in the insert box.
QString take_typed_ahead();

// The cursor globals as one value.
struct cursor_position {
    point in_drawing;
    point in_pixels;
    int pixels_from_top = 0;

    static cursor_position now();
    void apply() const;
};

// Hands the next waiting input to the press counters and key flags. While the object lives, the
// cursor globals say where that input happened.
class frame_input {
public:
    frame_input();
    ~frame_input();
    frame_input(const frame_input&) = delete;
    frame_input& operator=(const frame_input&) = delete;

    // Whether `click` was raised.
    bool tool_was_pressed() const { return tool_was_pressed_; }

private:
    cursor_position live_cursor_ = cursor_position::now();
    bool tool_was_pressed_ = false;
};

} // namespace ravelin
