// The colour, width and pattern that lines are drawn with. Whoever draws sets all three, so nobody
// has to restore them.
#pragma once

#include "model/rows.h"

namespace ravelin {

// White on the black background, black on the white one.
rgba foreground_color();

// The row's style as it is drawn: wider when selected or hovered and, for a drawing row, never in
// the colour of the background.
line_style drawn_style(cad_object row);
line_style drawn_style(cam_object row);

void apply_style(const line_style& style);

// Each applies one aspect of the style of that row of the view shown.
void color(int row);
void highlight(int row);
void linetype(int row);

} // namespace ravelin
