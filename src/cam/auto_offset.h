// The tool-radius offset: a path beside each closed contour, on its scrap side.
#pragma once

#include "cam/cam_notes.h"
#include "cam/cam_rows.h"
#include "cam/offset_loop.h"

namespace ravelin {

struct offset_contour {
    contour source;
    edge_index outline;
    std::vector<path_piece> path; // with round corners; empty when the contour cannot be cut
};

// Greys the open contours, gives the circles the sense of their colour, and offsets every closed
// contour to the left of its travel, or to the right for a negative radius.
std::vector<offset_contour> auto_offset(double radius, cam_notes& notes);

} // namespace ravelin
