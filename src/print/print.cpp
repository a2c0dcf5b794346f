/*
 * Walks `click` through two corners to the dialog. The first corner is kept twice, in pixels for
 * the print and as the snapped point for the band.
 */
#include "print/print.h"

#include "display/bands.h"
#include "model/row_operations.h"
#include "model/tool_protocol.h"
#include "print/dialog_print.h"
#include "snap/snap_chain.h"

namespace ravelin {
namespace {

enum { await_corner, corner_pressed, await_opposite, opposite_pressed, in_dialog, done };

void ask_how_to_print() {
    // exec() blocks until the dialog closes, so `mode_print` then tells how it ended.
    Dialog_print().exec();
    if (mode_print) // closed with neither OK nor Cancel
        click = done;
    else
        finish_tool("print");
}

} // namespace

void print() {
    const point at = run_snap_chain(snap_variant::print);
    switch (click) {
    case await_corner:
        prompt("print", "select left-top window coordinate");
        break;
    case corner_pressed:
        print_x0 = qRound(mouse_pixel_pos_x);
        print_y0 = printer_pixel_pos_y;
        preview_x = at.x;
        preview_y = at.y;
        click = await_opposite;
        // The second prompt and the band thus appear in the same call as the press.
        [[fallthrough]];
    case await_opposite:
        prompt("print", "select right-bottom window coordinate");
        draw_band_rectangle({preview_x, preview_y}, at);
        break;
    case opposite_pressed:
        print_x1 = qRound(mouse_pixel_pos_x);
        print_y1 = printer_pixel_pos_y;
        no_highlight(); // a marked object would be printed wider than it is
        // Set before the dialog is queued, so that further calls match no case and cannot queue a
        // second one.
        click = in_dialog;
        run_after_frame(ask_how_to_print);
        break;
    }
}

} // namespace ravelin
