/*
 * Takes the style and shape from the stored row and adds the shift while drawing; only the arc
 * stretch goes another way and hands the row to stretch_arc_array().
 */
#include "modify/preview_displacement.h"

#include "annotation/display_user_text.h"
#include "display/gl.h"
#include "display/row_style.h"
#include "display/row_vertices.h"
#include "model/row_operations.h"

namespace ravelin {

void preview_displacement(int row, double dx, double dy, double dz) {
    const cad_object object(row);
    // Arcs and ellipses get no shift in height: with dz = 5 a line is passed 5, an arc 0.
    const bool is_drawn_flat = object.type() == type_arc || object.type() == type_ellipse;
    apply_style(drawn_style(object));
    draw_row_shape(object, {dx, dy, is_drawn_flat ? 0 : dz});
    display_user_text(row, dx, dy);
}

void preview_displacement_line_stretch(int row, bool start, bool end, bool whole, double dx,
                                       double dy, double dz) {
    const cad_object object(row);
    if (object.type() != type_line)
        return;
    const segment line = object.as_segment();
    const point shift{dx, dy, dz};
    apply_style(drawn_style(object));
    // The flags are independent: with `start` and `end` both set, two lines are drawn, each with
    // its other end left in place.
    if (whole)
        draw_vertices(GL_LINES, {line.start + shift, line.end + shift});
    if (start)
        draw_vertices(GL_LINES, {line.start + shift, line.end});
    if (end)
        draw_vertices(GL_LINES, {line.start, line.end + shift});
}

void preview_displacement_arc_stretch(int row, bool start, bool middle, bool end, double dx,
                                      double dy, double dz) {
    stretch_arc_array(row, start, middle, end, dx, dy, dz);
}

} // namespace ravelin
