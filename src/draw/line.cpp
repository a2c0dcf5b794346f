#include "draw/line.h"

#include "draw/typed_points.h"
#include "model/row_operations.h"
#include "model/tool_protocol.h"
#include "snap/snap_chain.h"

namespace ravelin {
namespace {

// What the two tools say differently.
struct wording {
    const char* mode;
    const char* free_end;
    const char* ortho_end;
};

constexpr wording line_wording{"line", "click endpoint..", "specify distance or click endpoint.."};
constexpr wording strip_wording{"linestrip", "click startpoint, Esc to finish",
                                "specify distance or click end point, Esc to finish"};

QString type_or(const char* clicking) {
    return hotkey("a") + "bsolute coordinate input <br>or " + clicking;
}

QString ask_coordinates(const QString& which) {
    return "input " + which + " " + hotkey("x,y,z") + " coordinates.. <br> for example : 0,0,0";
}

// Asks for the start. True once a typed one is confirmed.
bool ask_start(const wording& words) {
    if (!takes_typed_point()) {
        prompt(words.mode, type_or("click startpoint.."));
        return false;
    }
    prompt(words.mode, ask_coordinates("startpoint"));
    keyboard_startpoint(type_line);
    if (!take_enter())
        return false;
    end_typed_point();
    return true;
}

// Asks for the end, which follows the cursor or the typing. True once a typed one is confirmed.
bool ask_end(const wording& words, point at) {
    if (takes_typed_point()) {
        prompt(words.mode, ask_coordinates("endpoint"));
        keyboard_endpoint();
        return take_enter();
    }

    const cad_object row = preview_row();
    const point start = row.start_point();
    if (!mode_ortho) {
        prompt(words.mode, type_or(words.free_end));
        row.set_segment({start, at});
        return false;
    }

    prompt(words.mode, words.ortho_end);
    entry_focus = true;
    const bool distance_typed = take_enter();
    const point run = distance_typed ? dominant_direction(at - start) * double_user_input
                                     : along_dominant_axis(at - start);
    row.set_segment({start, start + run});
    return distance_typed;
}

enum { await_start, start_pressed, await_end, end_given };

// One step towards a segment in the first preview row. True when it is complete.
bool build_segment(const wording& words) {
    const point at = run_snap_chain();
    if (click == await_start && ask_start(words))
        click = await_end;
    if (click == start_pressed) {
        begin_object(type_line).set_start_point(at);
        click = await_end;
    }
    if (click == await_end && ask_end(words, at))
        click = end_given;
    if (click != end_given)
        return false;
    end_typed_point();
    return true;
}

} // namespace

void line() {
    if (!build_segment(line_wording))
        return;
    commit(1);
    finish_tool("line");
}

void linestrip() {
    if (!build_segment(strip_wording))
        return;
    const point joint = preview_row().end_point();
    if (!commit(1)) {
        finish_tool("linestrip");
        return;
    }
    // The next segment begins at once, so that a press in the very next frame ends it.
    begin_object(type_line).set_segment({joint, joint});
    click = await_end;
    int_key = 0;
    no_selection();
}

} // namespace ravelin
