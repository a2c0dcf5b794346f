/*
 * Reads typed points through state shared with the tools: A sets keyboard, end_typed_point clears
 * it, and in between the two writers parse the current text into the preview row.
 */
#include "draw/typed_points.h"

#include "model/numbers.h"
#include "model/tool_protocol.h"

namespace ravelin {

bool takes_typed_point() {
    if (take_key(Qt::Key_A))
        keyboard = true;
    entry_focus = keyboard;
    return keyboard;
}

void end_typed_point() {
    keyboard = false;
    entry_focus = false;
    clear_user_input = true;
}

void keyboard_startpoint(object_type type) {
    begin_object(type).set_start_point(to_point(string_user_input));
}

void keyboard_endpoint() {
    const cad_object row = preview_row();
    row.set_segment({row.start_point(), to_point(string_user_input)});
}

} // namespace ravelin
