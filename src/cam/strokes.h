// The objects of the drawing as something to cut along.
#pragma once

#include "cam/cam_notes.h"
#include "cam/edge_index.h"

namespace ravelin {

// The shape of one drawing row, from the row's start to its end. A curve has many edges.
struct stroke {
    int row = 0;
    std::vector<edge> edges;
    double length = 0;
    bool is_ring = false;      // a circle, an ellipse or a full turn: it has no ends
    bool is_dimension = false; // the line or arc that carries the number

    point start() const { return edges.front().start; }
    point end() const { return edges.back().end; }
    double distance_to_ends(point p) const {
        return std::min(distance(p, start()), distance(p, end()));
    }
};

// Of every committed row that has a length, in row order. An object beyond the reach of any
// machine is left out, and noted.
std::vector<stroke> drawing_strokes(cam_notes& notes);

// The edges of all the strokes, and of each edge its stroke.
struct stroke_edges {
    edge_index index;
    std::vector<int> owners;
};

stroke_edges index_edges(const std::vector<stroke>& strokes);

// Where a point is rounded to the last digit of the G-code.
std::pair<double, double> grid_place(point p);

} // namespace ravelin
