/*
 * Builds a rectangle as four line rows, rewritten while a corner is being chosen. The first corner
 * is kept in no variable of its own: later calls read it back from the start of the first preview
 * row. The steps are consecutive tests of click, so one call can confirm the first corner and go
 * straight on to asking for the second.
 */
#include "draw/rectangular.h"

#include "draw/typed_points.h"
#include "model/numbers.h"
#include "model/tool_protocol.h"
#include "snap/snap_chain.h"

namespace ravelin {
namespace {

constexpr int sides = 4;

// At the height of the first corner, which is also the start of the first row.
void write_rectangle(point first, point opposite) {
    const point beside{opposite.x, first.y, first.z};
    const point above{first.x, opposite.y, first.z};
    const point across = at_height(opposite, first.z);
    // Corners 0,0 and 4,3 give bottom, top, left and right, in that order. The first line has to
    // start at `first`, because ask_opposite_corner takes the corner from there.
    const segment lines[sides] = {
        {first, beside}, {above, across}, {first, above}, {beside, across}};
    for (int side = 0; side < sides; ++side)
        begin_object(type_line, side).set_segment(lines[side]);
}

// True once a typed corner is confirmed.
bool ask_first_corner() {
    if (!takes_typed_point()) {
        prompt("rectangular",
               "  " + hotkey("a") + "bsolute coordinate input <br>or click startpoint..");
        return false;
    }
    prompt("rectangular", "input startpoint x,y,z coordinates.. <br> for example : 0,0,0");
    const point typed = to_point(string_user_input);
    // All four lines collapse into the typed point, which leaves it in the first row for the next
    // step.
    write_rectangle(typed, typed);
    return take_enter();
}

// The corner follows the cursor or the typing. True once a typed one is confirmed.
bool ask_opposite_corner(point at) {
    const point first = preview_row().start_point();
    const bool absolute = takes_typed_point();
    if (take_key(Qt::Key_R))
        relative = true;
    if (!absolute && !relative) {
        prompt("rectangular", hotkey("a") + "bsolute coordinate input or " + hotkey(" r") +
                                  "elative coordinate input <br>or click endpoint..");
        write_rectangle(first, at);
        return false;
    }

    entry_focus = true;
    prompt("rectangular", QString("input %1 endpoint x,y,z coordinates.. <br>for example : 0,0,0")
                              .arg(absolute ? "coordinate" : "relative"));
    const point typed = to_point(string_user_input);
    // With the first corner at 2,1,0, typing 3,4,0 puts the opposite one at 3,4 if absolute and at
    // 5,5 if relative. Absolute wins when both are switched on, and the typed z has no effect.
    write_rectangle(first, absolute ? typed : first + typed);
    return take_enter();
}

} // namespace

void rectangular() {
    enum { await_first, first_pressed, await_opposite, opposite_given };
    const point at = run_snap_chain();
    if (click == await_first && ask_first_corner()) {
        end_typed_point();
        click = await_opposite;
    }
    if (click == first_pressed) {
        write_rectangle(at, at);
        click = await_opposite;
    }
    if (click == await_opposite && ask_opposite_corner(at))
        click = opposite_given;
    if (click == opposite_given) {
        end_typed_point();
        commit(sides);
        finish_tool("rectangular");
    }
}

} // namespace ravelin
