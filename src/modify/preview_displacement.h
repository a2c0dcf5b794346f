// Drawing an object a second time, where a displacement would take it.
#pragma once

namespace ravelin {

void preview_displacement(int row, double dx, double dy, double dz);

// Of a line only: once for each flag that is set, with that part displaced.
void preview_displacement_line_stretch(int row, bool start, bool end, bool whole, double dx,
                                       double dy, double dz);

// Draws nothing: it bends the row itself, as stretch_arc_array() does.
void preview_displacement_arc_stretch(int row, bool start, bool middle, bool end, double dx,
                                      double dy, double dz);

} // namespace ravelin
