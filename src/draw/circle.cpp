/*
 * Two tools that shape a circle in the preview row, one step a call according to the click state,
 * and commit it at the end. circle_2p() has a short cut: with a requested diameter or radius, the
 * click on the centre completes the circle. circle_3p() keeps its first two points in first_pick
 * and second_pick and shapes the row only once it waits for the third.
 */
#include "draw/circle.h"

#include "display/bands.h"
#include "model/tool_protocol.h"
#include "snap/snap_chain.h"

namespace ravelin {
namespace {

void ask_center_or_size() {
    if (take_key(Qt::Key_D))
        bool_diameter = true;
    if (take_key(Qt::Key_R))
        bool_radius = true;
    // The flags outlast the call, so the entry keeps the focus until the centre click clears them.
    entry_focus = bool_diameter || bool_radius;

    if (bool_radius)
        prompt("circle", "input circle radius, click circle centerpoint");
    else if (bool_diameter)
        prompt("circle", "input circle diameter, click circle centerpoint");
    else
        prompt("circle", hotkey("d") + "iameter or " + hotkey("r") +
                             "adius <br>or click circle centerpoint..");
}

// Nothing unless D or R has asked for a typed size. The request lasts until a centre is clicked.
std::optional<double> take_typed_radius() {
    if (!bool_diameter && !bool_radius)
        return std::nullopt;
    // If both were requested the radius wins, as it does in the prompt. An input of 10 gives a
    // radius of 10, or of 5 when only the diameter was asked for.
    const double radius = bool_radius ? double_user_input : double_user_input / 2;
    bool_diameter = bool_radius = false;
    return radius;
}

void finish_circle_2p() {
    if (preview_row().radius_a() >= 0)
        commit(1);
    clear_user_input = true;
    finish_tool("circle", "enter for repeat");
}

} // namespace

void circle_2p() {
    enum { await_center, center_pressed, await_rim, rim_pressed };
    const point at = run_snap_chain();
    const cad_object row = preview_row();
    switch (click) {
    case await_center:
        ask_center_or_size();
        break;
    case center_pressed:
        prompt("circle", "click circle endpoint..");
        begin_object(type_circle).set_center(at);
        // A typed size completes the circle here, and the break keeps `click` from moving on to
        // await_rim afterwards.
        if (const auto radius = take_typed_radius()) {
            row.set_circle({at, *radius});
            finish_circle_2p();
            break;
        }
        click = await_rim;
        [[fallthrough]];
    case await_rim:
        row.set_circle({row.center(), distance(row.center(), at)});
        break;
    case rim_pressed:
        finish_circle_2p();
        break;
    }
}

void circle_3p() {
    enum { await_first, first_pressed, await_second, second_pressed, await_last, last_pressed };
    const point at = flat(run_snap_chain());
    switch (click) {
    case await_first:
        prompt("circle", "click first point");
        break;
    case first_pressed:
        begin_object(type_circle);
        first_pick = at;
        click = await_second;
        [[fallthrough]];
    case await_second:
        prompt("circle", "click second point");
        draw_band(first_pick, at);
        break;
    case second_pressed:
        second_pick = at;
        click = await_last;
        [[fallthrough]];
    case await_last:
        prompt("circle", "click last point");
        // When no circle passes through the points, as with three on one line, the row keeps the
        // last one found.
        if (const auto rim = circle_through(first_pick, second_pick, at))
            preview_row().set_circle(*rim);
        break;
    case last_pressed:
        if (preview_row().radius_a() > 0)
            commit(1);
        finish_tool("circle", "enter for repeat");
        break;
    }
}

} // namespace ravelin
