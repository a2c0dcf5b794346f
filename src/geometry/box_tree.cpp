/*
 * Builds a balanced tree of boxes in one vector, laid out in depth-first order. The constructor
 * makes a leaf for each box, numbered by its place in the input. add_subtree then halves the range
 * recursively and gives each parent the box around its two halves.
 */
#include "geometry/box_tree.h"

namespace ravelin {

box_tree::box_tree(const std::vector<box>& boxes) {
    std::vector<node> leaves;
    leaves.reserve(boxes.size());
    for (const box& extent : boxes)
        leaves.push_back({extent, static_cast<int>(leaves.size())});
    // n leaves have n - 1 parents, so this is enough for the whole tree.
    nodes_.reserve(2 * leaves.size());
    if (!leaves.empty())
        add_subtree(leaves.begin(), leaves.end());
}

// NOLINTNEXTLINE(misc-no-recursion): the tree is balanced
void box_tree::add_subtree(std::vector<node>::iterator first, std::vector<node>::iterator last) {
    if (last - first == 1) {
        nodes_.push_back(*first);
        return;
    }
    box centers{first->extent.center(), first->extent.center()};
    std::for_each(first, last, [&](const node& leaf) { centers.include(leaf.extent.center()); });
    const auto axis = centers.width() >= centers.height() ? &point::x : &point::y;
    const auto middle = first + (last - first) / 2;
    // Low plus high is twice the centre, which sorts the same. Only the split at the middle is
    // needed, not a full order.
    std::nth_element(first, middle, last, [axis](const node& a, const node& b) {
        return a.extent.low.*axis + a.extent.high.*axis < b.extent.low.*axis + b.extent.high.*axis;
    });

    // The parent takes its slot before its children, so that the first child lands at parent + 1.
    // Its extent is filled in once theirs are known.
    const size_t parent = nodes_.size();
    nodes_.emplace_back();
    add_subtree(first, middle);
    const int second = static_cast<int>(nodes_.size());
    add_subtree(middle, last);
    nodes_[parent] = {nodes_[parent + 1].extent, -1, second};
    nodes_[parent].extent.include(nodes_[second].extent);
}

} // namespace ravelin
