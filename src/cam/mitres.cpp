#include "cam/mitres.h"

#include "geometry/tolerances.h"

namespace ravelin {
namespace {

// How far a mitre may lie from its corner, in tool radii.
constexpr double mitre_limit = 10;

// The parameter at which the edge, carried on past its end, comes to that point of its carrier.
std::optional<double> carried_on_to(const edge& piece, point tip, double radius,
                                    const edge_index& contours) {
    double t = piece.parameter_of(tip);
    if (piece.is_arc() && t < 0)
        t += 360 / std::abs(piece.sweep);
    if (t < 1 || std::abs(piece.sweep * (t - 1)) > 180 || std::abs(piece.sweep * t) >= 360)
        return std::nullopt;
    // Most mitres of a curve are too short to come near anything.
    const edge extension = piece.part(1, t);
    if (extension.length() > tolerance::resolution &&
        !contours.is_clear(extension, radius - tolerance::resolution))
        return std::nullopt;
    return t;
}

bool mitre(edge& before, const edge& corner, edge& after, const edge_index& contours) {
    const auto crossings = intersect_carriers(before, after);
    if (!crossings)
        return false;
    const point tip = crossings->nearer_to(corner.point_at(0.5));
    if (distance(tip, corner.center) > mitre_limit * corner.radius)
        return false;
    const auto ahead = carried_on_to(before, tip, corner.radius, contours);
    const auto back = carried_on_to(after.reversed(), tip, corner.radius, contours);
    if (!ahead || !back)
        return false;
    before = before.part(0, *ahead);
    after = after.part(1 - *back, 1);
    return true;
}

// Closes a gap that is too small for a piece of its own.
void weld(edge& before, edge& after) {
    if (after.is_arc() && !before.is_arc()) {
        before.end = after.start;
        return;
    }
    if (after.is_arc() && !after.is_full_turn()) {
        const double ahead = dot(after.start - before.end, after.heading_at(after.start));
        const double growth = 1 + ahead / after.length();
        if (growth > 0 && std::abs(after.sweep * growth) < 360)
            after.sweep *= growth;
    }
    after.start = before.end;
}

} // namespace

std::vector<edge> join_corners(std::vector<path_piece> path, const edge_index& contours) {
    const size_t count = path.size();
    std::vector<bool> is_dropped(count);
    for (size_t i = 0; i < count; ++i) {
        const edge& corner = path[i].shape;
        if (path[i].is_corner)
            is_dropped[i] = mitre(path[(i + count - 1) % count].shape, corner,
                                  path[(i + 1) % count].shape, contours) ||
                            corner.length() < std::min(tolerance::seam, corner.radius / 10);
    }

    std::vector<edge> joined;
    double skipped = 0;
    for (size_t i = 0; i < count; ++i) {
        if (is_dropped[i])
            continue;
        skipped += path[i].shape.length();
        if (skipped < tolerance::resolution)
            continue;
        joined.push_back(path[i].shape);
        skipped = 0;
    }
    for (size_t i = 0; i < joined.size(); ++i)
        weld(joined[i], joined[(i + 1) % joined.size()]);
    return joined;
}

} // namespace ravelin
