// Finds, among many boxes, those near a place without looking at the others.
#pragma once

#include "geometry/box.h"

#include <vector>

namespace ravelin {

class box_tree {
public:
    box_tree() = default;
    explicit box_tree(const std::vector<box>& boxes);

    // Calls visit(index) for the boxes within `reach` of the area, near ones early. The visitor may
    // lower the reach, or make it negative to end the search. Returns the number of boxes tested.
    template <class Visit>
    int search(const box& area, const double& reach, Visit visit) const {
        int tested = 0;
        if (!nodes_.empty())
            descend(0, gap_squared(area, nodes_.front().extent), area, reach, visit, tested);
        return tested;
    }

private:
    // The first child of a node follows it.
    struct node {
        box extent;
        int index = -1; // of the box, in a leaf
        int second_child = 0;
    };

    static double gap_squared(const box& a, const box& b) {
        const point gap{std::max({a.low.x - b.high.x, b.low.x - a.high.x, 0.0}),
                        std::max({a.low.y - b.high.y, b.low.y - a.high.y, 0.0})};
        return dot(gap, gap);
    }

    void add_subtree(std::vector<node>::iterator first, std::vector<node>::iterator last);

    template <class Visit>
    // NOLINTNEXTLINE(misc-no-recursion): the tree is balanced
    void descend(int at, double gap, const box& area, const double& reach, Visit& visit,
                 int& tested) const {
        ++tested;
        if (reach < 0 || gap > reach * reach)
            return;
        if (nodes_[at].index >= 0) {
            visit(nodes_[at].index);
            return;
        }
        const int second = nodes_[at].second_child;
        std::pair near{gap_squared(area, nodes_[at + 1].extent), at + 1};
        std::pair far{gap_squared(area, nodes_[second].extent), second};
        if (far < near)
            std::swap(near, far);
        descend(near.second, near.first, area, reach, visit, tested);
        descend(far.second, far.first, area, reach, visit, tested);
    }

    std::vector<node> nodes_;
};

} // namespace ravelin
