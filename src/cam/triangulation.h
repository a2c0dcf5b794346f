// Fills one outline with triangles, by the constrained Delaunay triangulation of GEOS.
#pragma once

#include <QVector>

namespace ravelin {

// Appends the triangles between that contour and its holes to the triangle rows. Rings that cross
// or enclose nothing give none, and neither does a fill that would not fit the rows.
void triangulation(int outline, const QVector<int>& holes, bool with_outline, bool with_holes);

// Fills every closed contour at an even depth, up to the contours directly inside it.
void polytree_triangulation();

} // namespace ravelin
