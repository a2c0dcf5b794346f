// The lines that each kind of dimension consists of, with arrows in the current dimension format.
// Each function gives nothing where the dimension is undefined.
#pragma once

#include "geometry/circle.h"
#include "geometry/segment.h"

#include <vector>

namespace ravelin {

struct dimension_arc {
    circular_arc bow;
    segment ends; // from the first leg to the second
};

// The rows of a dimension in their order: the arc of an angle, then the lines, the arrows last.
struct dimension_shape {
    std::optional<dimension_arc> arc;
    std::vector<segment> lines;
    int carrier = 0; // the row that the number belongs to

    int rows() const { return static_cast<int>(lines.size()) + arc.has_value(); }
};

// The dimension line passes through `position`.
dimension_shape horizontal_shape(const segment& measured, point position);
dimension_shape vertical_shape(const segment& measured, point position);
std::optional<dimension_shape> aligned_shape(const segment& measured, point position);

// Of a radius or a diameter.
std::optional<dimension_shape> leader_shape(point tip, point center);

// The arc between two legs that passes through `position`. Both legs' lines run through the corner.
std::optional<dimension_shape> angle_shape(point corner, const segment& first_leg,
                                           const segment& second_leg, point position);

} // namespace ravelin
