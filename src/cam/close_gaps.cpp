#include "cam/close_gaps.h"

#include "geometry/tolerances.h"

namespace ravelin {
namespace {

// A corner is looked for within this many times the width of the gap.
constexpr double corner_reach = 5;

// Beyond this sweep, moving an end of an arc swings the whole arc.
constexpr double largest_bendable_sweep = 270;

// Drops the short edges, such as those of a curve, that lie wholly past the end they meet.
std::vector<edge> without_overshoots(const std::vector<edge>& loop) {
    const size_t count = loop.size();
    std::vector<bool> dropped(count);
    for (size_t joint = 0; joint < count; ++joint) {
        size_t before = joint;
        size_t after = (joint + 1) % count;
        const double gap = distance(loop[before].end, loop[after].start);
        const auto drop_if_past = [&](size_t index, const edge& arriving, point other_end) {
            if (dropped[index] || arriving.length() > gap || arriving.parameter_of(other_end) > 0)
                return false;
            dropped[index] = true;
            return true;
        };
        while (drop_if_past(before, loop[before], loop[after].start))
            before = (before + count - 1) % count;
        while (drop_if_past(after, loop[after].reversed(), loop[before].end))
            after = (after + 1) % count;
    }
    std::vector<edge> kept;
    for (size_t i = 0; i < count; ++i)
        if (!dropped[i])
            kept.push_back(loop[i]);
    return kept.size() < 2 ? loop : kept;
}

// The edge lengthened or shortened to end abreast of p, if that leaves an edge.
std::optional<edge> ending_at(const edge& piece, point p) {
    const double t = piece.parameter_of(p);
    if (t * piece.length() < tolerance::coincidence || std::abs(t * piece.sweep) >= 360)
        return std::nullopt;
    return piece.part(0, t);
}

bool meet_in_corner(edge& before, edge& after) {
    const auto crossings = intersect_carriers(before, after);
    if (!crossings)
        return false;
    const point corner = crossings->nearer_to(before.end);
    if (distance(corner, before.end) > corner_reach * distance(before.end, after.start))
        return false;
    const auto arriving = ending_at(before, corner);
    const auto leaving = ending_at(after.reversed(), corner);
    if (!arriving || !leaving)
        return false;
    before = *arriving;
    after = leaving->reversed();
    after.start = before.end;
    return true;
}

// Moves the end of the straighter edge onto that of the other.
bool meet_by_bending(edge& before, edge& after) {
    const double gap = distance(before.end, after.start);
    const bool bend_before = std::abs(before.sweep) < std::abs(after.sweep);
    edge& bent = bend_before ? before : after;
    if (gap > tolerance::seam || bent.length() < 2 * gap ||
        std::abs(bent.sweep) > largest_bendable_sweep)
        return false;
    bent = bend_before ? edge_between(bent.start, after.start, bent.sweep)
                       : edge_between(before.end, bent.end, bent.sweep);
    return true;
}

// Leaves a gap where only a line of its own can close it.
void bring_together(edge& before, edge& after) {
    if (distance(before.end, after.start) > tolerance::rounding) {
        if (meet_in_corner(before, after))
            return;
        if (const auto abreast = ending_at(after.reversed(), before.end))
            after = abreast->reversed();
    }
    if (distance(before.end, after.start) <= tolerance::rounding)
        after.start = before.end;
    else
        meet_by_bending(before, after);
}

} // namespace

std::vector<edge> close_gaps(const std::vector<edge>& loop) {
    if (const edge& only = loop.front(); loop.size() == 1 && only.is_arc())
        return {arc_about(only.center, only.start, std::copysign(360, only.sweep))};

    std::vector<edge> edges = without_overshoots(loop);
    const auto next = [&](size_t i) -> edge& { return edges[(i + 1) % edges.size()]; };
    for (size_t i = 0; i < edges.size(); ++i)
        bring_together(edges[i], next(i));

    std::vector<edge> closed;
    closed.reserve(edges.size());
    for (size_t i = 0; i < edges.size(); ++i) {
        closed.push_back(edges[i]);
        if (edges[i].end != next(i).start)
            closed.push_back({edges[i].end, next(i).start});
    }
    return closed;
}

} // namespace ravelin
