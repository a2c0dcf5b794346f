#include "cam/strokes.h"

#include "cam/limits.h"
#include "geometry/flatten.h"
#include "geometry/tolerances.h"
#include "model/numbers.h"
#include "model/rows.h"

namespace ravelin {
namespace {

// The two ends and the sweep fix an arc well up to here.
constexpr double largest_sweep_by_ends = 270;

// Controllers, and our own arithmetic, do better with a line than with a flat arc of this radius.
constexpr double nearly_straight_radius = 1e5;

// Thrown while a row's edges are made, and caught for that row alone.
struct beyond_reach {
    point where;
};

bool is_in_reach(point p) { return length(p) <= tolerance::machine_reach; }

void require_in_reach(std::initializer_list<point> points) {
    for (const point p : points)
        if (!is_in_reach(p))
            throw beyond_reach{p};
}

// A circle or an ellipse is named by its centre, also where it is its size that reaches too far.
void require_in_reach(point center, point radii) {
    if (!is_in_reach(center) || !is_in_reach(radii))
        throw beyond_reach{center};
}

void note_left_out(int count, point first, cam_notes& notes) {
    if (count == 1)
        notes.add("an object at " + point_text(first) +
                  " is left out: it lies more than 10 km from the origin");
    else if (count > 1)
        notes.add(QString::number(count) +
                  " objects are left out: they lie more than 10 km from the origin, the first at " +
                  point_text(first));
}

// How far the columns of a round row can disagree once a file has kept six digits of each.
double saving_error(const circle& rim) {
    return tolerance::seam + 2e-5 * (length(rim.center) + rim.radius);
}

// It is cut from its first quadrant point: its leftmost, or wherever on the rim a file has put it.
edge circle_edge(cad_object row) {
    const circle rim{flat(row.center()), std::abs(row.radius_a())};
    require_in_reach(rim.center, {rim.radius, 0});
    const point outward = flat(row.quadrant_left()) - rim.center;
    const bool is_on_rim = std::abs(length(outward) - rim.radius) <= saving_error(rim);
    const point direction = unit(is_on_rim ? outward : point{}).value_or(point{-1, 0});
    return arc_about(rim.center, rim.center + direction * rim.radius, 360);
}

// The centre, radius and angles say what is drawn. The two end points, where they agree with that,
// are more exact, and are what the neighbours were snapped to.
edge arc_edge(cad_object row) {
    const circular_arc bow = row.as_arc();
    const point first = flat(bow.point_at(std::fmod(bow.angle_start, 360)));
    require_in_reach({first});
    edge drawn = arc_about(flat(bow.center), first, bow.sweep());
    require_in_reach({drawn.end, drawn.point_at(0.5)});

    const point start = flat(row.start_point());
    const point end = flat(row.end_point());
    const auto misfit = [&](const edge& arc) {
        return std::max(distance(arc.start, start), distance(arc.end, end));
    };
    if (!drawn.is_full_turn() && misfit(drawn.reversed()) < misfit(drawn))
        drawn = drawn.reversed();
    if (std::abs(drawn.sweep) > largest_sweep_by_ends)
        return drawn;
    if (misfit(drawn) > tolerance::rounding &&
        misfit(drawn) <= saving_error({drawn.center, drawn.radius})) {
        require_in_reach({start, end});
        drawn = edge_between(start, end, drawn.sweep);
    }
    const double bulge = drawn.length() * to_radians(std::abs(drawn.sweep)) / 8;
    const bool is_straight = drawn.radius > nearly_straight_radius && bulge < tolerance::resolution;
    return is_straight ? edge{drawn.start, drawn.end} : drawn;
}

std::vector<edge> edges_of(cad_object row) {
    const cubic curve = row.as_cubic();
    switch (row.type()) {
    case type_line:
        require_in_reach({row.start_point(), row.end_point()});
        return {{flat(row.start_point()), flat(row.end_point())}};
    case type_circle:
        return {circle_edge(row)};
    case type_arc:
        return {arc_edge(row)};
    case type_ellipse:
        require_in_reach(row.center(), {row.radius_a(), row.radius_b()});
        return flatten_ellipse(
            {row.center(), row.radius_a(), row.radius_b(), principal_angle(row.angle_start())});
    case type_bezier:
    case type_hermite:
        require_in_reach({curve.p0, curve.p1, curve.p2, curve.p3});
        return row.type() == type_bezier ? flatten_bezier(curve) : flatten_catmull_rom(curve);
    default:
        return {};
    }
}

} // namespace

std::vector<stroke> drawing_strokes(cam_notes& notes) {
    std::vector<stroke> strokes;
    strokes.reserve(cad_counter);
    size_t edge_count = 0;
    int far_count = 0;
    point first_far;
    for (const cad_object row : committed_rows()) {
        stroke shape{row.id(), {}};
        try {
            shape.edges = edges_of(row);
        } catch (const beyond_reach& far) {
            if (far_count++ == 0)
                first_far = far.where;
            continue;
        }
        for (const edge& piece : shape.edges)
            shape.length += piece.length();
        if (shape.length < tolerance::resolution)
            continue;
        shape.is_ring = row.type() == type_ellipse || shape.edges.front().is_full_turn();
        shape.is_dimension = row.dimension_code() != dimension_none;
        edge_count += shape.edges.size();
        require_cam_rows(edge_count);
        strokes.push_back(std::move(shape));
    }
    note_left_out(far_count, first_far, notes);
    return strokes;
}

stroke_edges index_edges(const std::vector<stroke>& strokes) {
    std::vector<edge> edges;
    std::vector<int> owners;
    for (size_t i = 0; i < strokes.size(); ++i) {
        edges.insert(edges.end(), strokes[i].edges.begin(), strokes[i].edges.end());
        owners.resize(edges.size(), static_cast<int>(i));
    }
    return {edge_index(std::move(edges)), std::move(owners)};
}

std::pair<double, double> grid_place(point p) {
    return {std::round(p.x / tolerance::resolution), std::round(p.y / tolerance::resolution)};
}

} // namespace ravelin
