/*
 * Both shapes first set the one band style, so neither depends on what was drawn before; the
 * rectangle is a closed loop of four corners.
 */
#include "display/bands.h"

#include "display/gl.h"
#include "display/row_style.h"

namespace ravelin {
namespace {

void apply_band_style() { apply_style({foreground_color(), 0xAAAA, 1, gl_linewidth}); }

} // namespace

void draw_band(point from, point to) {
    apply_band_style();
    draw_vertices(GL_LINES, {from, to});
}

void draw_band_rectangle(point corner, point opposite) {
    apply_band_style();
    draw_vertices(GL_LINE_LOOP,
                  {flat(corner), {opposite.x, corner.y}, flat(opposite), {corner.x, opposite.y}});
}

} // namespace ravelin
