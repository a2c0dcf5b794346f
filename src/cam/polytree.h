// The nesting of the contours: what is an outline and what a hole.
#pragma once

#include "cam/cam_notes.h"
#include "cam/point_in_polygon.h"

namespace ravelin {

struct nested_contour {
    // The length of the longest chain of contours around it, each inside the next, but at most
    // deepest_nesting.
    int depth = 0;

    QVector<int> contents; // the numbers of all contours inside it
};

// One for each contour of the map. Adds the numbers that it lacks to `contournumbers`.
std::vector<nested_contour> nest_contours(const contour_map& map);

// Gives every CAM row its contour's depth, and the colour of an outline at an even depth or of a
// hole at an odd one. Contours beyond the deepest level count as holes, and are noted.
void polytree(cam_notes& notes);

} // namespace ravelin
