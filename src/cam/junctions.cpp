#include "cam/junctions.h"

#include "cam/limits.h"
#include "geometry/tolerances.h"

#include <numeric>
#include <tuple>

namespace ravelin {
namespace {

// Ends in one cell of this grid, or in cells that touch, are at the same place.
constexpr double fine_cell = tolerance::resolution / 5;

// The whole millimetres around the origin make a cell of 2 by 2.
constexpr double coarse_cell_diagonal = 3;

point whole_millimetres(point p) { return {std::trunc(p.x), std::trunc(p.y)}; }

class junction_finder {
public:
    junction_finder(const std::vector<stroke>& strokes, const std::vector<int>& partners)
        : strokes_(strokes), partners_(partners), parent_(2 * strokes.size()),
          is_free_(parent_.size(), true) {
        std::iota(parent_.begin(), parent_.end(), 0);
    }

    std::vector<int> run() {
        std::vector<int> ends;
        for (int end = 0; end < static_cast<int>(parent_.size()); ++end) {
            if (strokes_[stroke_of(end)].is_ring)
                join(end, opposite(end));
            else
                ends.push_back(end);
        }
        const std::vector<int> places = join_coincident(ends);
        join_nearest(places, tolerance::meeting,
                     [&](int end, int other) { return may_meet_by_distance(end, other); });
        join_nearest(free_among(places), coarse_cell_diagonal,
                     [&](int end, int other) { return may_meet_in_cell(end, other); });
        // At a hand-drawn corner, a stray line may have been snapped to the other end.
        join_nearest(places, coarse_cell_diagonal, [&](int end, int other) {
            return strokes_[stroke_of(end)].length > coarse_cell_diagonal &&
                   may_meet_in_cell(end, other);
        });
        join_nearest_pairs(free_among(places), tolerance::corner_gap);
        join_partners_within(places, tolerance::corner_gap);

        for (int end = 0; end < static_cast<int>(parent_.size()); ++end)
            parent_[end] = junction(end);
        return parent_;
    }

private:
    point at(int end) const { return position_of(end, strokes_); }

    int junction(int end) {
        while (parent_[end] != end)
            end = parent_[end] = parent_[parent_[end]];
        return end;
    }

    void join(int a, int b) {
        parent_[junction(a)] = junction(b);
        is_free_[a] = is_free_[b] = false;
    }

    std::vector<int> free_among(const std::vector<int>& ends) const {
        std::vector<int> free;
        std::copy_if(ends.begin(), ends.end(), std::back_inserter(free),
                     [&](int end) { return is_free_[end]; });
        return free;
    }

    bool may_meet_by_distance(int end, int other) const {
        const double length = strokes_[stroke_of(end)].length;
        const double apart = distance(at(end), at(other));
        // A stroke much longer than the gap between its ends has come round to close.
        if (other == opposite(end))
            return length > 2 * apart;
        // The free end of a chain of tiny strokes must not meet the joints behind it.
        return length > 2 * tolerance::meeting ||
               apart < distance(at(end), at(opposite(end))) * 0.9;
    }

    bool are_partners(int end, int other) const {
        const auto takes = [&](int end_a, int end_b) {
            return partners_[end_a] == any_end || partners_[end_a] == end_b;
        };
        return partners_.empty() || (takes(end, other) && takes(other, end));
    }

    // No stroke closes on itself this way.
    bool may_meet_in_cell(int end, int other) {
        return are_partners(end, other) &&
               whole_millimetres(at(end)) == whole_millimetres(at(other)) &&
               junction(other) != junction(opposite(end)) &&
               junction(end) != junction(opposite(other));
    }

    // Returns one end of each cell, so that a thousand ends in one place are searched as one.
    std::vector<int> join_coincident(const std::vector<int>& ends) {
        using cell_entry = std::tuple<double, double, int>;
        std::vector<cell_entry> cells;
        cells.reserve(ends.size());
        for (const int end : ends)
            cells.emplace_back(std::round(at(end).x / fine_cell), std::round(at(end).y / fine_cell),
                               end);
        std::sort(cells.begin(), cells.end());

        std::vector<int> places;
        for (auto entry = cells.begin(); entry != cells.end(); ++entry) {
            const auto [x, y, end] = *entry;
            const auto join_first_in = [&, end = end](double cell_x, double cell_y) {
                const auto found =
                    std::lower_bound(cells.begin(), entry, cell_entry{cell_x, cell_y, 0});
                const bool is_there = found != entry && std::get<0>(*found) == cell_x &&
                                      std::get<1>(*found) == cell_y;
                if (is_there)
                    join(end, std::get<2>(*found));
                return is_there;
            };
            if (join_first_in(x, y))
                continue;
            places.push_back(end);
            join_first_in(x, y - 1);
            for (const double neighbour_y : {y - 1, y, y + 1})
                join_first_in(x - 1, neighbour_y);
        }
        return places;
    }

    box_tree tree_of(const std::vector<int>& ends) const {
        std::vector<box> boxes(ends.size());
        std::transform(ends.begin(), ends.end(), boxes.begin(), [&](int end) {
            return box{at(end), at(end)};
        });
        return box_tree(boxes);
    }

    // Joins each free one of these ends to the nearest of them that it may meet.
    template <class MayMeet>
    void join_nearest(const std::vector<int>& ends, double limit, MayMeet may_meet) {
        const std::vector<int> free = free_among(ends);
        if (free.empty())
            return;
        const box_tree tree = tree_of(ends);

        for (const int end : free) {
            double reach = limit;
            std::optional<int> nearest;
            search_near(tree, {at(end), at(end)}, reach, [&](int index) {
                const int other = ends[index];
                const double apart = distance(at(end), at(other));
                if (other == end || (nearest && apart >= reach) || !may_meet(end, other))
                    return;
                nearest = other;
                reach = apart;
            });
            if (nearest)
                join(end, *nearest);
        }
    }

    // Joins free ends two by two, the nearest pairs first. A stroke closes on itself only where it
    // is much longer than the gap, as by distance.
    void join_nearest_pairs(const std::vector<int>& ends, double limit) {
        const box_tree tree = tree_of(ends);
        std::vector<std::tuple<double, int, int>> pairs;
        for (const int end : ends) {
            search_near(tree, {at(end), at(end)}, limit, [&](int index) {
                const int other = ends[index];
                const double apart = distance(at(end), at(other));
                const bool may_close =
                    other != opposite(end) || strokes_[stroke_of(end)].length > 2 * apart;
                if (end < other && apart <= limit && may_close && are_partners(end, other))
                    pairs.emplace_back(apart, end, other);
            });
        }
        std::sort(pairs.begin(), pairs.end());
        for (const auto& [apart, end, other] : pairs)
            if (is_free_[end] && is_free_[other])
                join(end, other);
    }

    // Joins each free end to its partner within the limit, whatever has met the partner already.
    void join_partners_within(const std::vector<int>& ends, double limit) {
        if (partners_.empty())
            return;
        for (const int end : free_among(ends)) {
            const int partner = partners_[end];
            if (partner != no_end && partner != any_end &&
                distance(at(end), at(partner)) <= limit &&
                junction(partner) != junction(opposite(end)) &&
                junction(end) != junction(opposite(partner)))
                join(end, partner);
        }
    }

    const std::vector<stroke>& strokes_;
    const std::vector<int>& partners_;
    std::vector<int> parent_; // a forest, with one tree for each junction
    std::vector<bool> is_free_;
};

} // namespace

std::vector<int> find_junctions(const std::vector<stroke>& strokes,
                                const std::vector<int>& partners) {
    return junction_finder(strokes, partners).run();
}

} // namespace ravelin
