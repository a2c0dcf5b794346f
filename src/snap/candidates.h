// The rows that one run of the snaps has to look at. Nearly every row of a large drawing lies far
// from the cursor, where no snap can find it and no hover can change; the finders look at a short
// list of candidates in place of every committed row.
#pragma once

#include "model/rows.h"

#include <vector>

namespace ravelin {

class snap_candidates {
public:
    // The candidates as cad_object views, lowest row first, for a range-based for.
    struct iterator {
        std::vector<int>::const_iterator at;

        cad_object operator*() const { return cad_object(*at); }
        void operator++() { ++at; }
        bool operator!=(iterator other) const { return at != other.at; }
    };

    iterator begin() const { return {ids.begin()}; }
    iterator end() const { return {ids.end()}; }

    std::vector<int> ids;  // ascending
    bool any_line = false; // whether any committed row is a line, candidate or not
};

// Every committed row that a snap could find with the cursor where it is now or whose hover it
// could change: the hovered rows, the rows with a point within twice `snap_dist` of the cursor,
// the arcs and circles whose rim may come that near, the curves whose control points' box,
// widened to hold the curve, does, the lines that pass there, the rows whose infinite line has
// its foot from the start of the preview there, and every ellipse, since the nearest snap looks at
// an ellipse from wherever the earlier snaps moved the point.
snap_candidates snap_candidates_near_cursor();

// Every committed row, for comparing with a full scan.
snap_candidates every_committed_row();

} // namespace ravelin
