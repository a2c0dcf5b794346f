/*
 * Builds a box tree over the bounds of the edges and answers distance and crossing questions by
 * exact tests on the edges it finds near by. The tree hands back positions in edges_, so the two
 * must keep the same order.
 */
#include "cam/edge_index.h"

#include "geometry/tolerances.h"

namespace ravelin {

edge_index::edge_index(std::vector<edge> edges) : edges_(std::move(edges)) {
    std::vector<box> boxes(edges_.size());
    std::transform(edges_.begin(), edges_.end(), boxes.begin(),
                   [](const edge& piece) { return bounds(piece); });
    tree_ = box_tree(boxes);
}

double edge_index::clearance(point p, double limit) const {
    // The search reads limit by reference, so each nearer edge narrows what is still searched.
    search_near(tree_, {p, p}, limit,
                [&](int index) { limit = std::min(limit, distance(edges_[index], p)); });
    return limit;
}

template <class Shape>
bool edge_index::is_clear(const Shape& shape, const box& extent, double margin) const {
    double reach = margin;
    bool clear = true;
    search_near(tree_, extent, reach, [&](int index) {
        clear = distance(edges_[index], shape) >= margin;
        // A negative reach ends the search; a later edge that is far enough would otherwise set
        // clear back to true.
        if (!clear)
            reach = -1;
    });
    return clear;
}

bool edge_index::is_clear(point p, double margin) const { return is_clear(p, {p, p}, margin); }

bool edge_index::is_clear(const edge& piece, double margin) const {
    return is_clear(piece, bounds(piece), margin);
}

std::vector<double> edge_index::cuts_of(const edge& piece) const {
    std::vector<double> cuts{0, 1};
    for_each_near(bounds(piece), 2 * tolerance::coincidence, [&](int index) {
        for_each_crossing(piece, edges_[index], tolerance::coincidence,
                          [&](double on_piece, double /*on_other*/) { cuts.push_back(on_piece); });
    });
    std::sort(cuts.begin(), cuts.end());
    // Only exactly equal parameters merge; nearly equal ones stay as separate cuts.
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

} // namespace ravelin
