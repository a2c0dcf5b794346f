/*
 * Turns the containment lists into depths and marks the CAM rows with them. The lists pass through
 * the shared `inside`, which is emptied before the first query and after each one, so that no
 * contour inherits another's contents. Depths must be complete before rows are coloured, as parity
 * picks the colour.
 */
#include "cam/polytree.h"

#include <iostream>
#include <utility>

namespace ravelin {

std::vector<nested_contour> nest_contours(const contour_map& map) {
    // Contours are numbered from 1 without a gap.
    const int count = static_cast<int>(map.contours().size());
    while (contournumbers.size() < count)
        contournumbers.append(contournumbers.size() + 1);

    std::vector<nested_contour> nesting(count);
    inside.clear();
    for (int place = 0; place < count; ++place) {
        map.point_in_polygon(place + 1);
        nesting[place].contents = std::exchange(inside, {});
    }
    // Each pass lifts whatever lies inside a contour that reached the previous level. With A
    // around B around C, pass 1 gives B and C depth 1, and pass 2, through B, gives C depth 2.
    for (int level = 1; level <= deepest_nesting; ++level)
        for (const nested_contour& outer : nesting)
            if (outer.depth >= level - 1)
                for (const int number : outer.contents)
                    nesting[number - 1].depth = level;
    return nesting;
}

void polytree(cam_notes& notes) {
    const contour_map map;
    const std::vector<nested_contour> nesting = nest_contours(map);
    std::vector<bool> is_too_deep(nesting.size());
    for (const nested_contour& outer : nesting)
        if (outer.depth == deepest_nesting)
            for (const int number : outer.contents)
                is_too_deep[number - 1] = map.contours()[number - 1].is_closed();
    for (size_t place = 0; place < nesting.size(); ++place) {
        if (is_too_deep[place])
            notes.add(map.contours()[place].id(), "taken for a hole: nested more than 5 deep");
        const int depth = nesting[place].depth;
        for (const cam_object row : map.contours()[place].rows()) {
            row.set_nesting_depth(depth);
            row.set_color_rgba(depth % 2 == 0 ? outline_color : hole_color);
        }
    }
    std::cout << ' ' << std::endl;
}

} // namespace ravelin
