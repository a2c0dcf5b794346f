#include "cam/copies.h"

#include "geometry/tolerances.h"

#include <array>
#include <numeric>
#include <tuple>

namespace ravelin {
namespace {

// A short stroke that leaves the end of a side lies within tolerance::meeting of it, but only one
// that runs along the side lies this near, for its length.
constexpr double nearness_for_length = 0.1;

// A search near one point that meets more than this many is a crowd.
constexpr int most_near_one_point = 16;

bool lie_on_one_circle(const edge& a, const edge& b, double reach) {
    return a.is_arc() && b.is_arc() &&
           distance(a.center, b.center) + std::abs(a.radius - b.radius) <= reach;
}

// Whether the piece lies along its whole length within reach of the other edge.
bool lies_along(const edge& piece, const edge& other, double reach) {
    if (lie_on_one_circle(piece, other, reach)) {
        if (other.is_full_turn() || piece.is_full_turn())
            return other.is_full_turn();
        const edge along = (piece.sweep > 0) == (other.sweep > 0) ? piece : piece.reversed();
        const double slack = reach / other.length();
        const double from = other.parameter_of(along.start);
        return from >= -slack && from + along.sweep / other.sweep <= 1 + slack;
    }
    // Between these points a line, or an arc that bends as little, strays no farther.
    constexpr std::array samples{0.0, 0.25, 0.5, 0.75, 1.0};
    return std::all_of(samples.begin(), samples.end(),
                       [&](double t) { return distance(other, piece.point_at(t)) <= reach; });
}

// Ends of strokes, and of each its stroke.
struct stroke_ends {
    box_tree tree;
    std::vector<point> places;
    std::vector<int> owners;
};

// Those of the strokes that are, or that are not, among these. A ring has none.
stroke_ends index_ends(const std::vector<stroke>& strokes, const std::vector<bool>& among,
                       bool is_among) {
    stroke_ends ends;
    std::vector<box> boxes;
    for (size_t i = 0; i < strokes.size(); ++i) {
        if (strokes[i].is_ring || among[i] != is_among)
            continue;
        for (const point end : {strokes[i].start(), strokes[i].end()}) {
            ends.places.push_back(end);
            ends.owners.push_back(static_cast<int>(i));
            boxes.push_back({end, end});
        }
    }
    ends.tree = box_tree(boxes);
    return ends;
}

int root_of(std::vector<int>& parents, int member) {
    while (parents[member] != member)
        member = parents[member] = parents[parents[member]];
    return member;
}

class copy_finder {
public:
    explicit copy_finder(const std::vector<stroke>& strokes)
        : strokes_(strokes), all_(index_edges(strokes)), lies_on_(strokes.size()),
          lain_on_by_(strokes.size()) {}

    // For each stroke, whether it is a copy.
    std::vector<bool> run() {
        const int count = static_cast<int>(strokes_.size());
        std::vector<int> parents(count);
        std::iota(parents.begin(), parents.end(), 0);
        for (int i = 0; i < count; ++i) {
            for (const int other : strokes_near(strokes_[i])) {
                if (other == i || !lies_on(strokes_[i], other))
                    continue;
                lies_on_[i].push_back(other);
                lain_on_by_[other].push_back(i);
                parents[root_of(parents, i)] = root_of(parents, other);
            }
        }
        std::vector<bool> lies_on_one(strokes_.size());
        for (int i = 0; i < count; ++i)
            lies_on_one[i] = !lies_on_[i].empty();
        own_ends_ = index_ends(strokes_, lies_on_one, false);
        copy_ends_ = index_ends(strokes_, lies_on_one, true);
        // Strokes that lie on each other, either way round and through others, are decided on
        // together, so that the file's order does not enter.
        std::vector<std::pair<int, int>> groups;
        for (int i = 0; i < count; ++i)
            if (!lies_on_[i].empty() || !lain_on_by_[i].empty())
                groups.emplace_back(root_of(parents, i), i);
        std::sort(groups.begin(), groups.end());
        std::vector<bool> is_copy(strokes_.size());
        for (auto first = groups.begin(); first != groups.end();) {
            const auto last = std::find_if(first, groups.end(), [&](const std::pair<int, int>& g) {
                return g.first != first->first;
            });
            std::vector<int> members;
            std::transform(first, last, std::back_inserter(members),
                           [](const std::pair<int, int>& g) { return g.second; });
            leave_out_copies_among(members, is_copy);
            first = last;
        }
        return is_copy;
    }

private:
    // The one that the others may all give way to stays, else the longer, else the one that lies
    // farther left and then lower. A stroke gives way to one that stays if it lies on it and meets
    // as it does.
    void leave_out_copies_among(const std::vector<int>& members, std::vector<bool>& is_copy) const {
        const auto stands_for_all = [&](int shape) {
            return lain_on_by_[shape].size() + 1 == members.size() &&
                   std::all_of(lain_on_by_[shape].begin(), lain_on_by_[shape].end(),
                               [&](int copy) { return meets_as_it_does(copy, shape); });
        };
        // Lengths that differ only in the last digit of the G-code are the same, and so are
        // places. Strokes that are the same to that digit are placed as the one of the lowest row,
        // and fall back on the row.
        const auto rank = [&](int i) {
            const stroke& shape = strokes_[same_as_lowest(i)];
            const std::pair<double, double> start = grid_place(shape.start());
            const std::pair<double, double> end = grid_place(shape.end());
            return std::tuple(strokes_[i].is_dimension, !stands_for_all(i),
                              -std::round(strokes_[i].length / tolerance::resolution),
                              std::min(start, end), std::max(start, end),
                              grid_place(middle_of(shape)), i);
        };
        std::vector<std::pair<decltype(rank(0)), int>> ranked;
        ranked.reserve(members.size());
        for (const int i : members)
            ranked.emplace_back(rank(i), i);
        std::sort(ranked.begin(), ranked.end());
        std::vector<bool> is_kept(strokes_.size());
        for (const auto& entry : ranked) {
            const int i = entry.second;
            is_copy[i] = std::any_of(lies_on_[i].begin(), lies_on_[i].end(), [&](int other) {
                return is_kept[other] && meets_as_it_does(i, other);
            });
            is_kept[i] = !is_copy[i];
        }
    }

    // Of the stroke and those that lie on it and it on them, with their ends and middles within
    // the last digit of the G-code of its own, the one of the lowest row.
    int same_as_lowest(int shape) const {
        const stroke& one = strokes_[shape];
        const auto is_same = [&](const stroke& other) {
            const auto near = [](point a, point b) {
                return distance(a, b) <= tolerance::resolution;
            };
            return near(middle_of(one), middle_of(other)) &&
                   ((near(one.start(), other.start()) && near(one.end(), other.end())) ||
                    (near(one.start(), other.end()) && near(one.end(), other.start())));
        };
        int lowest = shape;
        for (const int other : lies_on_[shape]) {
            const std::vector<int>& back = lies_on_[other];
            if (other < lowest && std::find(back.begin(), back.end(), shape) != back.end() &&
                is_same(strokes_[other]))
                lowest = other;
        }
        return lowest;
    }

    static point middle_of(const stroke& shape) {
        return shape.edges[shape.edges.size() / 2].point_at(0.5);
    }

    // The strokes that pass near the stroke's start, end or middle, at the first of these that is
    // not crowded, or else near its start. Each stroke that it lies on is among them.
    std::vector<int> strokes_near(const stroke& shape) const {
        for (const point p : {shape.start(), shape.end(), middle_of(shape)}) {
            std::vector<int> near;
            int crowd = 0;
            const bool is_crowded = !visit_near(p, [&](int index) {
                near.push_back(all_.owners[index]);
                if (distance(all_.index.edges()[index], p) <= tolerance::meeting)
                    ++crowd;
                return crowd <= most_near_one_point;
            });
            if (!is_crowded)
                return distinct(near);
        }
        std::vector<int> near;
        visit_near(shape.start(), [&](int index) {
            near.push_back(all_.owners[index]);
            return true;
        });
        return distinct(near);
    }

    static std::vector<int> distinct(std::vector<int> strokes) {
        std::sort(strokes.begin(), strokes.end());
        strokes.erase(std::unique(strokes.begin(), strokes.end()), strokes.end());
        return strokes;
    }

    template <class Visit>
    bool visit_near(point p, Visit visit) const {
        bool is_whole = true;
        all_.index.for_each_near_while({p, p}, tolerance::meeting, [&](int index) {
            is_whole = visit(index);
            return is_whole;
        });
        return is_whole;
    }

    bool lies_on(const stroke& shape, int other) const {
        const std::vector<edge>& under = strokes_[other].edges;
        const double reach = std::min(tolerance::meeting, shape.length * nearness_for_length);
        return std::all_of(shape.edges.begin(), shape.edges.end(), [&](const edge& piece) {
            if (under.size() == 1)
                return lies_along(piece, under.front(), reach);
            bool is_along = false;
            visit_near(piece.point_at(0.5), [&](int index) {
                is_along = all_.owners[index] == other &&
                           lies_along(piece, all_.index.edges()[index], reach);
                return !is_along;
            });
            return is_along;
        });
    }

    // Each end of the stroke that lies at an end of the other meets no third stroke nearer: where
    // two strokes lie side by side but for a slit narrower than the tolerance, each end of the slit
    // meets a stroke of its own. Where a whole outline is drawn twice, the third stroke is the copy
    // of the other's neighbour, and no stroke of its own.
    bool meets_as_it_does(int copy, int other) const {
        const stroke& under = strokes_[other];
        if (under.is_ring)
            return true;
        const std::initializer_list<point> ends{strokes_[copy].start(), strokes_[copy].end()};
        return std::all_of(ends.begin(), ends.end(), [&](point end) {
            const point corner = distance(end, under.start()) < distance(end, under.end())
                                     ? under.start()
                                     : under.end();
            const double apart = distance(end, corner);
            return apart > tolerance::meeting || !meets_a_third(copy, other, end, corner, apart);
        });
    }

    // Whether a stroke of its own ends nearer the end than the corner of the other, that far
    // away. A stroke that lies on a neighbour of the other is a copy of it, and no stroke of its
    // own. Where more such copies end so near than one point is searched for, as where many
    // strokes that meet at one point are drawn twice, they are a crowd of copies, whichever of them
    // are looked at.
    bool meets_a_third(int copy, int other, point end, point corner, double apart) const {
        const double nearer = apart - tolerance::coincidence;
        if (nearer <= 0)
            return false;
        const auto is_third = [&](const stroke_ends& ends, int index) {
            const int third = ends.owners[index];
            return third != copy && third != other && distance(end, ends.places[index]) < nearer;
        };
        bool meets_one = false;
        double reach = nearer;
        search_near(own_ends_.tree, {end, end}, reach, [&](int index) {
            if (is_third(own_ends_, index)) {
                meets_one = true;
                reach = -1;
            }
        });
        if (meets_one)
            return true;
        std::vector<int> thirds;
        reach = nearer;
        search_near(copy_ends_.tree, {end, end}, reach, [&](int index) {
            const int third = copy_ends_.owners[index];
            if (!is_third(copy_ends_, index) ||
                std::find(thirds.begin(), thirds.end(), third) != thirds.end())
                return;
            thirds.push_back(third);
            if (thirds.size() > most_near_one_point)
                reach = -1;
        });
        return thirds.size() <= most_near_one_point &&
               std::any_of(thirds.begin(), thirds.end(),
                           [&](int third) { return !lies_on_a_neighbour(third, other, corner); });
    }

    // Whether the stroke lies on another that meets the other stroke at that end of it.
    bool lies_on_a_neighbour(int shape, int other, point corner) const {
        return std::any_of(lies_on_[shape].begin(), lies_on_[shape].end(), [&](int neighbour) {
            return neighbour != other && !strokes_[neighbour].is_ring &&
                   strokes_[neighbour].distance_to_ends(corner) <= tolerance::meeting;
        });
    }

    const std::vector<stroke>& strokes_;
    const stroke_edges all_;
    stroke_ends own_ends_;                     // of the strokes that lie on no other
    stroke_ends copy_ends_;                    // of those that do
    std::vector<std::vector<int>> lies_on_;    // of each stroke, the strokes it lies on
    std::vector<std::vector<int>> lain_on_by_; // and those that lie on it
};

} // namespace

int leave_out_copies(std::vector<stroke>& strokes) {
    const std::vector<bool> is_copy = copy_finder(strokes).run();
    std::vector<stroke> kept;
    kept.reserve(strokes.size());
    for (size_t i = 0; i < strokes.size(); ++i)
        if (!is_copy[i])
            kept.push_back(std::move(strokes[i]));
    strokes = std::move(kept);
    return static_cast<int>(std::count(is_copy.begin(), is_copy.end(), true));
}

} // namespace ravelin
