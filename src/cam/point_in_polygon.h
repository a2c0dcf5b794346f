// Which contours lie inside which, judged by their real lines, arcs and circles.
#pragma once

#include "cam/cam_rows.h"
#include "cam/edge_index.h"

namespace ravelin {

// Whether the point lies inside the closed outline.
bool pip(const edge_index& outline, point p);

// Whether the shape lies inside the closed outline. It may touch the outline from within, but not
// cross it.
bool lies_within(const std::vector<edge>& shape, const edge_index& outline);

// The contours of the CAM rows with their shapes. Contour number n has the place n - 1.
class contour_map {
public:
    contour_map();

    const std::vector<contour>& contours() const { return contours_; }

    // Appends to `inside` the numbers of the contours inside that one, in ascending order. They may
    // touch it from within, but not cross it. An open contour contains nothing.
    void point_in_polygon(int number) const;

private:
    std::vector<contour> contours_;
    std::vector<std::vector<edge>> shapes_;
    std::vector<box> extents_;
    box_tree tree_;
};

} // namespace ravelin
