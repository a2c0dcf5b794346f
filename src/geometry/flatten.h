// Curves as chains of lines that stay within tolerance::flattening of them. The lines also turn so
// gently that a path beside them is as true as they are. The curve must lie within
// tolerance::machine_reach.
#pragma once

#include "geometry/curves.h"
#include "geometry/edge.h"

namespace ravelin {

// Counter-clockwise from the end of its base line.
std::vector<edge> flatten_ellipse(const ellipse_shape& oval);

std::vector<edge> flatten_bezier(const cubic& curve);
std::vector<edge> flatten_catmull_rom(const cubic& curve);

} // namespace ravelin
