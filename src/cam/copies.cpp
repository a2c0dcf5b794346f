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

// A search near one point that meets more edges than this is a crowd, and another point is tried.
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

class copy_finder {
public:
    explicit copy_finder(const std::vector<stroke>& strokes)
        : strokes_(strokes), all_(index_edges(strokes)), is_kept_(strokes.size()) {}

    // For each stroke, whether it is a copy.
    std::vector<bool> run() {
        std::vector<int> order(strokes_.size());
        std::iota(order.begin(), order.end(), 0);
        // Lengths that differ only in the last digit of the G-code are the same.
        const auto rank = [&](int i) {
            return std::tuple(strokes_[i].is_dimension,
                              -std::round(strokes_[i].length / tolerance::resolution), i);
        };
        std::sort(order.begin(), order.end(), [&](int a, int b) { return rank(a) < rank(b); });

        std::vector<bool> is_copy(strokes_.size());
        for (const int i : order) {
            const std::vector<int> near = kept_near(strokes_[i]);
            std::vector<int> under;
            std::copy_if(near.begin(), near.end(), std::back_inserter(under),
                         [&](int other) { return lies_on(strokes_[i], other); });
            is_copy[i] = std::any_of(under.begin(), under.end(),
                                     [&](int other) { return meets_as_it_does(i, other); });
            is_kept_[i] = !is_copy[i];
            if (is_copy[i])
                continue;
            // Of two that lie on each other, the one that meets its neighbours stays, whichever
            // the file lists first.
            for (const int other : under) {
                if ((strokes_[other].is_dimension || !strokes_[i].is_dimension) &&
                    lies_on(strokes_[other], i) && meets_as_it_does(other, i)) {
                    is_copy[other] = true;
                    is_kept_[other] = false;
                }
            }
        }
        return is_copy;
    }

private:
    // The strokes that stay and pass near the stroke's start, end or middle, at the first of these
    // that is not crowded.
    std::vector<int> kept_near(const stroke& shape) const {
        const point middle = shape.edges[shape.edges.size() / 2].point_at(0.5);
        for (const point p : {shape.start(), shape.end(), middle}) {
            std::vector<int> near;
            const bool is_crowded = !visit_near(p, [&](int index) {
                near.push_back(all_.owners[index]);
                return near.size() <= most_near_one_point;
            });
            if (!is_crowded)
                return kept_among(near);
        }
        std::vector<int> near;
        visit_near(shape.start(), [&](int index) {
            near.push_back(all_.owners[index]);
            return true;
        });
        return kept_among(near);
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

    std::vector<int> kept_among(std::vector<int> strokes) const {
        strokes.erase(std::remove_if(strokes.begin(), strokes.end(),
                                     [&](int other) { return !is_kept_[other]; }),
                      strokes.end());
        std::sort(strokes.begin(), strokes.end());
        strokes.erase(std::unique(strokes.begin(), strokes.end()), strokes.end());
        return strokes;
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
        for (const point end : {strokes_[copy].start(), strokes_[copy].end()}) {
            const point corner = distance(end, under.start()) < distance(end, under.end())
                                     ? under.start()
                                     : under.end();
            const double apart = distance(end, corner);
            if (apart > tolerance::meeting)
                continue;
            bool meets_a_third = false;
            all_.index.for_each_near_while({end, end}, apart, [&](int index) {
                const int third = all_.owners[index];
                meets_a_third =
                    third != copy && third != other && !strokes_[third].is_ring &&
                    strokes_[third].distance_to_ends(end) < apart - tolerance::coincidence &&
                    !lies_on_a_neighbour(third, other, corner);
                return !meets_a_third;
            });
            if (meets_a_third)
                return false;
        }
        return true;
    }

    // Whether the stroke lies on another that meets the other stroke at that end of it.
    bool lies_on_a_neighbour(int shape, int other, point corner) const {
        bool lies_on_one = false;
        visit_near(corner, [&](int index) {
            const int neighbour = all_.owners[index];
            lies_on_one = neighbour != shape && neighbour != other &&
                          !strokes_[neighbour].is_ring &&
                          strokes_[neighbour].distance_to_ends(corner) <= tolerance::meeting &&
                          lies_on(strokes_[shape], neighbour);
            return !lies_on_one;
        });
        return lies_on_one;
    }

    const std::vector<stroke>& strokes_;
    const stroke_edges all_;
    std::vector<bool> is_kept_;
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
