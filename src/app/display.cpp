#include "app/display.h"

#include "annotation/dimension.h"
#include "annotation/text.h"
#include "annotation/text_pass.h"
#include "cam/contour_offset.h"
#include "display/passes.h"
#include "display/zoom.h"
#include "draw/arc.h"
#include "draw/circle.h"
#include "draw/curves.h"
#include "draw/ellipse.h"
#include "draw/line.h"
#include "draw/polygon.h"
#include "draw/rectangular.h"
#include "model/input_queue.h"
#include "model/tool_protocol.h"
#include "model/undo.h"
#include "modify/boundary.h"
#include "modify/corner.h"
#include "modify/del.h"
#include "modify/displace.h"
#include "modify/offset.h"
#include "modify/transform.h"
#include "print/print.h"

namespace ravelin {
namespace {

bool always() { return true; }
bool never() { return false; }

struct tool {
    bool& flag;
    void (*step)();

    // Whether the step acts on a press in its present state. A press that it ignores must not
    // cost the user the undo snapshot.
    bool (*acts_on_press)() = always;
};

const tool tools[] = {
    {mode_arc, arc},
    {mode_circle_2p, circle_2p},
    {mode_circle_3p, circle_3p},
    {mode_cubic_hermite_spline, cubic_hermite_spline},
    {mode_ellipse, ellipse},
    {mode_line, line},
    {mode_linestrip, linestrip},
    {mode_polygon, polygon},
    {mode_cubic_bezier_curve, cubic_bezier_curve},
    {mode_rectangular, rectangular},
    {mode_text, text},
    {mode_text_edit, text_edit},
    {mode_chamfer, chamfer, press_picks_corner_line},
    {mode_copy, copy},
    {mode_delete, del},
    {mode_extend, extend},
    {mode_fillet, fillet, press_picks_corner_line},
    {mode_mirror, mirror},
    {mode_move, move},
    {mode_offset, offset},
    {mode_rotate, rotate},
    {mode_scale, scale},
    {mode_stretch, stretch},
    {mode_trim, trim},
    {mode_print, print, never},
    {mode_dimension, dimension, never},
    {mode_contour_offset, contour_offset, never},
};

// The flag of the tool that ran last, which Enter starts again.
bool* lastmode = nullptr;

void step_tools(const frame_input& input) {
    for (const tool& each : tools) {
        if (!each.flag)
            continue;
        if (input.tool_was_pressed() && each.acts_on_press())
            update_undo_array();
        lastmode = &each.flag;
        each.step();
    }
}

void serve_input() {
    const frame_input input;
    step_tools(input);
    if (mode_zoom_window)
        zoom_window();

    if (key_control && key_z)
        undo();
    if (key_escape)
        cancel_tool();
    else if (key_enter)
        repeat_tool(lastmode);
}

void draw() {
    if (mode_solid)
        display_solid();
    if (mode_cad) {
        display_cad();
        display_texts();
    }
    if (mode_cam)
        display_cam();
}

} // namespace

void display() {
    // The frame that is printed must show no marker or band of a tool.
    if (!tool_dialog_is_open() && !print_now)
        serve_input();
    draw();
}

void undo() {
    cancel_tool();
    restore_undo_array();
}

} // namespace ravelin
