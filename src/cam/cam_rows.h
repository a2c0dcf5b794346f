// The CAM rows as the stages see them: as edges, in contours, and in four classes told by colour.
#pragma once

#include "geometry/edge.h"
#include "model/rows.h"

namespace ravelin {

inline constexpr rgba outline_color{1, 0, 0};
inline constexpr rgba hole_color{1, 1, 0};
inline constexpr rgba open_color{0.6, 0.6, 0.6};
inline constexpr rgba tool_path_color = blue;

inline constexpr int deepest_nesting = 5;

inline bool has_color(cam_object row, const rgba& color) {
    return row.color_rgba().same_rgb(color);
}

// Whether the torch runs along it.
inline bool is_cut(cam_object row) {
    return row.type() != type_empty &&
           (has_color(row, open_color) || has_color(row, tool_path_color));
}

// The next row, all zero.
cam_object append_cam_row();

// A circle runs from its first quadrant point; counter-clockwise unless it is marked otherwise.
edge edge_of(cam_object row);

// Writes the geometry of a line, an arc or a circle, whichever type the row has, and its sense.
void set_edge(cam_object row, const edge& piece);

// The consecutive rows that were copied from the drawing under one contour number.
struct contour {
    int first = 0;
    int last = 0; // one past

    row_range<cam_object> rows() const { return {first, last}; }
    cam_object front() const { return cam_object(first); }
    int id() const { return front().contour_id(); }
    bool is_closed() const { return !front().contour_open(); }

    // Those of a closed contour run head to tail without a gap.
    std::vector<edge> edges() const;
};

std::vector<contour> cam_contours();

} // namespace ravelin
