// The dashed rubber bands that follow the cursor while a tool waits for its next point.
#pragma once

#include "geometry/point.h"

namespace ravelin {

void draw_band(point from, point to);

// The rectangle between two opposite corners, at z = 0.
void draw_band_rectangle(point corner, point opposite);

} // namespace ravelin
