// The two tools for free curves.
#pragma once

namespace ravelin {

// The start, two control points, the end.
void cubic_bezier_curve();

// A Catmull-Rom spline through the clicked points, one row a segment, until Escape.
void cubic_hermite_spline();

} // namespace ravelin
