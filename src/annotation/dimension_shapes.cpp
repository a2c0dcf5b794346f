#include "annotation/dimension_shapes.h"

#include "annotation/dimension_geometry.h"
#include "geometry/tolerances.h"
#include "model/variables.h"

namespace ravelin {
namespace {

bool coincide(point a, point b) { return distance(a, b) <= tolerance::rounding; }

// Two sides and a base. `back` points from the tip to the base and `across` to the first side; both
// are 1 long.
void add_arrow(dimension_shape& shape, point tip, point back, point across) {
    const point base = tip + back * arrow_lenght;
    const point first = base + across * (arrow_height / 2);
    const point second = base - across * (arrow_height / 2);
    shape.lines.insert(shape.lines.end(), {{tip, first}, {tip, second}, {first, second}});
}

void add_arrow(dimension_shape& shape, point tip, point back) {
    add_arrow(shape, tip, back, left_normal(back));
}

// Measured along the axis the arrows sit between the extension lines, measured against it outside.
dimension_shape axis_shape(const segment& measured, const segment& tips, point axis, point across) {
    const point inset = dot(measured.direction(), axis) > 0 ? axis * arrow_lenght : point{};
    dimension_shape shape;
    shape.lines = {{measured.start, tips.start},
                   {measured.end, tips.end},
                   {tips.start + inset, tips.end - inset}};
    shape.carrier = 2;
    add_arrow(shape, tips.start, axis, across);
    add_arrow(shape, tips.end, -axis, across);
    return shape;
}

// Whether the arc through `via` runs counter-clockwise from the first end to the second. A snap
// can put `via` right on an end; then the shorter way round counts.
bool runs_counter_clockwise(point center, const segment& ends, point via) {
    const double from = angle_of(ends.start - center);
    const double sweep = turn_between(from, angle_of(ends.end - center));
    if (coincide(via, ends.start) || coincide(via, ends.end))
        return sweep <= 180;
    return turn_between(from, angle_of(via - center)) < sweep;
}

} // namespace

dimension_shape horizontal_shape(const segment& measured, point position) {
    const segment tips{{measured.start.x, position.y}, {measured.end.x, position.y}};
    return axis_shape(measured, tips, {1, 0}, {0, 1});
}

dimension_shape vertical_shape(const segment& measured, point position) {
    const segment tips{{position.x, measured.start.y}, {position.x, measured.end.y}};
    dimension_shape shape = axis_shape(measured, tips, {0, 1}, {1, 0});
    for (const int arrow_base : {5, 8}) // these run from left to right
        std::swap(shape.lines[arrow_base].start, shape.lines[arrow_base].end);
    return shape;
}

std::optional<dimension_shape> aligned_shape(const segment& measured, point position) {
    const auto along = unit(measured.direction());
    if (!along || coincide(measured.start, measured.end))
        return std::nullopt;
    const double apart = std::abs(cross(*along, position - measured.start));
    const auto tips = offset_line_by_points_to_side(measured, apart, position);
    const auto bases = tips ? offset_point_on_line(*tips, arrow_lenght) : std::nullopt;
    if (!tips || !bases)
        return std::nullopt;

    dimension_shape shape;
    shape.lines = {*bases, {measured.start, tips->start}, {measured.end, tips->end}};
    add_arrow(shape, tips->start, *along);
    add_arrow(shape, tips->end, -*along);
    return shape;
}

std::optional<dimension_shape> leader_shape(point tip, point center) {
    const auto inward = unit(center - tip);
    if (!inward || coincide(tip, center))
        return std::nullopt;
    dimension_shape shape;
    shape.lines = {{tip + *inward * arrow_lenght, center}};
    add_arrow(shape, tip, *inward);
    return shape;
}

std::optional<dimension_shape> angle_shape(point corner, const segment& first_leg,
                                           const segment& second_leg, point position) {
    const circle rim{corner, distance(corner, position)};
    const auto first = circle_line_intersection_by_points(rim, first_leg);
    const auto second = circle_line_intersection_by_points(rim, second_leg);
    if (!first || !second || coincide(*first, *second))
        return std::nullopt;

    const segment ends{*first, *second};
    const double first_angle = angle_of(*first - corner);
    const double second_angle = angle_of(*second - corner);
    const bool forward = runs_counter_clockwise(corner, ends, position);
    dimension_shape shape;
    shape.arc = {forward ? circular_arc{rim, first_angle, second_angle}
                         : circular_arc{rim, second_angle, first_angle},
                 ends};

    // The arrows lie on the tangents, their bases towards the middle of the arc.
    const double to_tangent = forward ? 90 : -90;
    add_arrow(shape, *first, polar(1, first_angle + to_tangent));
    add_arrow(shape, *second, polar(1, second_angle - to_tangent));
    return shape;
}

} // namespace ravelin
