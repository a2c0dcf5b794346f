// The path of a round tool rolling along the left side of a closed outline.
//
// Every edge is moved sideways and every outer corner gets an arc. Those pieces are cut wherever
// they cross, so that each slice either keeps its distance from the outline all along or nowhere.
// The slices that do are strung together, and the result is checked once more as a whole. Where
// the path passes by a part of the outline that is narrower than the tool, it says so.
#pragma once

#include "cam/edge_index.h"

#include <variant>

namespace ravelin {

struct path_piece {
    edge shape;

    // It is the whole arc round an outer corner, between the pieces of the corner's two edges.
    bool is_corner = false;

    // A place inside a part of the outline, narrower than the tool, that the path passes by on its
    // way to this piece, and leaves uncut.
    std::optional<point> passes_by;
};

enum class offset_failure {
    no_room,        // the tool fits nowhere
    several_paths,  // it fits in places that it cannot get to from each other
    crosses_itself, // the outline has no one left side
    no_area,
};

// The pieces follow the order of the edges, and meet to within a few tolerance::coincidence.
using offset_result = std::variant<std::vector<path_piece>, offset_failure>;

// The radius is not negative.
offset_result offset_loop(const edge_index& outline, double radius);

} // namespace ravelin
