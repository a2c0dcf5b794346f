/*
 * Decides containment by casting a ray to the right of a point and counting how often it crosses
 * the outline: an odd count means inside. A whole shape is cut where it meets the outline, and the
 * middle of each slice stands for that slice. The contour map works out edges and boxes once, so a
 * query can discard most work by box before it indexes the outer contour and tests the candidates.
 */
#include "cam/point_in_polygon.h"

#include "geometry/tolerances.h"

namespace ravelin {

bool pip(const edge_index& outline, point p) {
    int crossings = 0;
    outline.for_each_near({p, {HUGE_VAL, p.y}}, tolerance::coincidence, [&](int index) {
        crossings += ray_crossings(outline.edges()[index], p);
    });
    return crossings % 2 == 1;
}

// Between two places where it meets the outline, an edge lies wholly in, out, or along it.
bool lies_within(const std::vector<edge>& shape, const edge_index& outline) {
    // Slices that run along the outline decide nothing, so a shape that coincides with it all the
    // way round yields false, and two identical contours do not contain each other.
    bool is_partly_inside = false;
    for (const edge& piece : shape) {
        const std::vector<double> cuts = outline.cuts_of(piece);
        for (size_t i = 1; i < cuts.size(); ++i) {
            const point probe = piece.point_at((cuts[i - 1] + cuts[i]) / 2);
            if (!outline.is_clear(probe, tolerance::seam))
                continue;
            if (!pip(outline, probe))
                return false;
            is_partly_inside = true;
        }
    }
    return is_partly_inside;
}

contour_map::contour_map() : contours_(cam_contours()) {
    for (const contour& each : contours_) {
        shapes_.push_back(each.edges());
        extents_.push_back(bounds(shapes_.back()));
    }
    tree_ = box_tree(extents_);
}

void contour_map::point_in_polygon(int number) const {
    const int outer = number - 1;
    if (outer < 0 || outer >= static_cast<int>(contours_.size()) || !contours_[outer].is_closed())
        return;
    // The margin keeps a contour that touches the outer one from being lost to rounding.
    const box room = extents_[outer].grown(tolerance::seam);
    std::vector<int> candidates;
    search_near(tree_, room, 0, [&](int place) {
        if (place != outer && room.contains(extents_[place]))
            candidates.push_back(place);
    });
    if (candidates.empty())
        return;

    // The tree reports places in its own order, and `inside` must ascend.
    std::sort(candidates.begin(), candidates.end());
    const edge_index outline(shapes_[outer]);
    for (const int place : candidates)
        if (lies_within(shapes_[place], outline))
            inside.append(place + 1);
}

} // namespace ravelin
