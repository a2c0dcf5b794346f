// A set of edges that can be asked what lies near a place.
#pragma once

#include "cam/limits.h"
#include "geometry/edge.h"

namespace ravelin {

class edge_index {
public:
    edge_index() = default;
    explicit edge_index(std::vector<edge> edges);

    const std::vector<edge>& edges() const { return edges_; }

    // Calls visit(index) for every edge that may lie within reach of the area.
    template <class Visit>
    void for_each_near(const box& area, double reach, Visit visit) const {
        search_near(tree_, area, reach, visit);
    }

    // The same, for as long as visit(index) returns true.
    template <class Visit>
    void for_each_near_while(const box& area, double reach, Visit visit) const {
        search_near(tree_, area, reach, [&](int index) {
            if (!visit(index))
                reach = -1;
        });
    }

    // The distance to the nearest edge, but no more than the limit.
    double clearance(point p, double limit) const;

    // Whether every edge is at least that far away.
    bool is_clear(point p, double margin) const;
    bool is_clear(const edge& piece, double margin) const;

    // The parameters at which these edges meet the piece, in order, with 0 first and 1 last.
    std::vector<double> cuts_of(const edge& piece) const;

private:
    template <class Shape>
    bool is_clear(const Shape& shape, const box& extent, double margin) const;

    std::vector<edge> edges_;
    box_tree tree_;
};

} // namespace ravelin
