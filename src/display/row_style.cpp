/*
 * Derives the style a row is drawn in from its own style and its state, and passes styles on to
 * OpenGL. The two drawn_style() functions work on a copy, so highlighting never reaches the row
 * itself. The functions for a single aspect go through them too and choose the table by mode_cam.
 */
#include "display/row_style.h"

#include "display/gl.h"

namespace ravelin {
namespace {

constexpr double highlight_extra_width = 2;

line_style highlighted_style(row_view row) {
    line_style style = row.style();
    if (row.selected() || row.hovered())
        style.line_width += highlight_extra_width;
    return style;
}

line_style style_in_view(int row) {
    return mode_cam ? drawn_style(cam_object(row)) : drawn_style(cad_object(row));
}

// Tables and files may hold any number; OpenGL takes only these ranges.
void apply_width(const line_style& style) {
    glLineWidth(static_cast<GLfloat>(std::clamp(style.line_width, 1.0, 255.0)));
}

void apply_stipple(const line_style& style) {
    // The cast keeps 16 bits, the length of an OpenGL line pattern, so the test for a solid line
    // looks at those alone.
    const auto pattern = static_cast<GLushort>(style.stipple_pattern);
    if (pattern == 0xffff) {
        glDisable(GL_LINE_STIPPLE); // a software renderer draws solid lines much faster without it
        return;
    }
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(static_cast<GLint>(std::clamp(style.stipple_scale, 1.0, 256.0)), pattern);
}

} // namespace

rgba foreground_color() { return mode_background_white ? black : white; }

line_style drawn_style(cad_object row) {
    line_style style = highlighted_style(row);
    // A row in the background colour would vanish, so it takes the foreground colour but keeps its
    // own alpha: on black, a black row is drawn white.
    if (style.color.same_rgb(mode_background_white ? white : black)) {
        const rgba visible = foreground_color();
        style.color = {visible.red, visible.green, visible.blue, style.color.alpha};
    }
    return style;
}

line_style drawn_style(cam_object row) { return highlighted_style(row); }

void apply_style(const line_style& style) {
    gl_color(style.color);
    apply_width(style);
    apply_stipple(style);
}

void color(int row) { gl_color(style_in_view(row).color); }

void highlight(int row) { apply_width(style_in_view(row)); }

void linetype(int row) { apply_stipple(style_in_view(row)); }

} // namespace ravelin
