// Adds the entities of the DXF file `filename_in` to the drawing. Each operation adds all that it
// finds or, when that does not fit, nothing.
#pragma once

#include "geometry/box.h"

namespace ravelin {

// The lines, then the circles, then the arcs. Afterwards the view shows the whole drawing;
// `texts` is the box around its texts, as for zoom_extends().
void import_dxf(const box& texts = {});

// One kind of entity.
void read_line();
void read_circle();
void read_arc();

// The same displaced, as selected white objects that keep their DXF colour in `color_index`.
void read_line_text(double dx, double dy, double dz);
void read_circle_text(double dx, double dy, double dz);
void read_arc_text(double dx, double dy, double dz);

// Of each spline the two segments between its first three fit points, at z = 0.
void read_spline();

} // namespace ravelin
