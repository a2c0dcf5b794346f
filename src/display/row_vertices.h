// The shape of a row as a chain of vertices, for the drawing passes, the previews and the snaps.
#pragma once

#include "model/rows.h"

#include <vector>

namespace ravelin {

// Of a Bézier or spline row: the vertices lie at t = 0, 0.001, ... 0.999.
inline constexpr int curve_samples = 1000;

// None for an empty row, a text or an unknown type. A circle or an ellipse ends on its first
// vertex. Arcs and ellipses lie at z = 0.
std::vector<point> row_vertices(row_view row);

// Draws the row's shape, displaced, in the style that is current.
void draw_row_shape(row_view row, point shift = {});

} // namespace ravelin
