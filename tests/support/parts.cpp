/*
 * Builds outlines from lists of points, and turns those points into rows of the drawing, fine
 * traces and corners. Tracing, the search for tight tips and the headings at corners all go
 * through point_on, which runs a side over t from 0 to 1, so they agree on where its edge lies.
 * Figures must be head to tail, since trace leaves out the end of each side and corners_of takes
 * the preceding side as the one that arrives.
 */
#include "support/parts.h"

#include "support/objects.h"

namespace ravelin {
namespace {

cubic cubic_of(const side& curve) {
    return {curve.points[0], curve.points[1], curve.points[2], curve.points[3]};
}

cad_object draw_side(const side& shape) {
    const std::vector<point>& p = shape.points;
    if (shape.type == type_line)
        return add_line(p[0], p[1]);
    if (shape.type == type_circle)
        return add_circle(p[0], distance(p[0], p[1]));
    if (shape.type == type_ellipse) {
        // add_ellipse lays the ellipse along x, so its turn is set afterwards. p[1] must end the
        // longer half axis, or the foci would come from the root of a negative number.
        const cad_object row = add_ellipse(p[0], distance(p[0], p[1]), distance(p[0], p[2]));
        row.set_angle_start(angle_of(p[1] - p[0]));
        return row;
    }
    if (shape.type != type_arc)
        return add_curve(shape.type, cubic_of(shape));
    const cad_object row = add_object(type_arc);
    row.set_arc(arc_through(p[0], p[1], p[2]).value());
    // The ends keep the side's own order, so an arc drawn clockwise still starts at p[0].
    row.set_start_point(p[0]);
    row.set_end_point(p[2]);
    return row;
}

point point_on(const side& shape, double t) {
    const std::vector<point>& p = shape.points;
    switch (shape.type) {
    case type_line:
        return interpolate(p[0], p[1], t);
    case type_circle:
        return rotated(p[1], 360 * t, p[0]);
    case type_ellipse:
        return p[0] + (p[1] - p[0]) * std::cos(2 * pi * t) + (p[2] - p[0]) * std::sin(2 * pi * t);
    case type_arc: {
        const circular_arc bow = arc_through(p[0], p[1], p[2]).value();
        // Positive when the middle point lies to the right of the chord, which makes the arc
        // counter-clockwise.
        const double sense = cross(p[1] - p[0], p[2] - p[0]) > 0 ? 1 : -1;
        return rotated(p[0], sense * bow.sweep() * t, bow.center);
    }
    case type_bezier:
        return bezier_point(cubic_of(shape), t);
    default:
        return catmull_rom_point(cubic_of(shape), t);
    }
}

void trace_between(const side& shape, double from, double to, std::vector<point>& points) {
    const point start = point_on(shape, from);
    const double middle = (from + to) / 2;
    // The middle of an S-shaped stretch can lie on its chord, and so pass for straight; hence the
    // limit on its length in t. Halving from 1 first gets below 0.05 at 1/32, so a whole curve
    // gives at least 32 pieces. Only the start is added, as the next stretch begins at the end.
    const bool is_fine = shape.type == type_line ||
                         (to - from < 0.05 && distance(midpoint(start, point_on(shape, to)),
                                                       point_on(shape, middle)) < 0.001);
    if (is_fine) {
        points.push_back(start);
        return;
    }
    trace_between(shape, from, middle, points);
    trace_between(shape, middle, to, points);
}

} // namespace

figure polygon_of(const std::vector<vertex>& vertices) {
    figure sides;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const vertex& next = vertices[(i + 1) % vertices.size()];
        const point a{vertices[i].x, vertices[i].y};
        const point b{next.x, next.y};
        // An arc rises above its chord by half the chord times tan(sweep / 4): for 90 degrees,
        // about 0.207 of the chord. A positive sweep puts the middle on the right, a negative one
        // on the left, and zero gives a line.
        const double bulge = std::tan(to_radians(vertices[i].sweep / 4)) / 2;
        sides.push_back(bulge == 0
                            ? side{type_line, {a, b}}
                            : side{type_arc, {a, midpoint(a, b) - left_normal(b - a) * bulge, b}});
    }
    return sides;
}

figure rectangle_of(point low, point high, double corner_radius) {
    const double r = corner_radius;
    // Without a radius the corner arcs would have no length, and no circle to lie on.
    if (r == 0)
        return polygon_of({{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}});
    return polygon_of({{low.x + r, low.y},
                       {high.x - r, low.y, 90},
                       {high.x, low.y + r},
                       {high.x, high.y - r, 90},
                       {high.x - r, high.y},
                       {low.x + r, high.y, 90},
                       {low.x, high.y - r},
                       {low.x, low.y + r, 90}});
}

figure circle_of(point center, double radius) {
    return {{type_circle, {center, center + point{radius, 0}}}};
}

figure spline_through(const std::vector<point>& points) {
    const auto at = [&](size_t i) { return points[i % points.size()]; };
    figure sides;
    // A Catmull-Rom stretch runs from its second point to its third, so each side starts where the
    // last one ended. Of four points, the last side takes 3, 0, 1, 2 and runs from 0 to 1.
    for (size_t i = 0; i < points.size(); ++i)
        sides.push_back({type_hermite, {at(i), at(i + 1), at(i + 2), at(i + 3)}});
    return sides;
}

part placed(part figures, double degrees, point shift) {
    for (figure& sides : figures)
        for (side& shape : sides)
            for (point& p : shape.points)
                p = rotated(p, degrees) + shift;
    return figures;
}

std::vector<int> draw_part(const part& figures, std::mt19937* shuffle) {
    std::vector<std::pair<side, size_t>> all;
    for (size_t i = 0; i < figures.size(); ++i)
        for (const side& shape : figures[i])
            all.emplace_back(shape, i);
    if (shuffle)
        std::shuffle(all.begin(), all.end(), *shuffle);

    std::vector<int> rows(figures.size());
    for (auto& [shape, owner] : all) {
        // A figure of one side may be a circle or an ellipse, whose first point is the centre;
        // reversing it would change the shape. The other sides only swap their direction.
        if (shuffle && (*shuffle)() % 2 == 0 && figures[owner].size() > 1)
            std::reverse(shape.points.begin(), shape.points.end());
        // Later sides overwrite earlier ones, so the row kept is that of the figure's last side
        // drawn.
        rows[owner] = draw_side(shape).id();
    }
    return rows;
}

// Found at a sample, then narrowed down by thirds.
std::optional<double> tightest_tip(const side& curve, double tightest_bend) {
    // Speed cubed over the cross product of velocity and acceleration, both from central
    // differences. Where that product is zero the radius is infinite, and never the tightest.
    const auto bend_radius = [&](double t) {
        constexpr double h = 1e-5;
        const point before = point_on(curve, t - h);
        const point at = point_on(curve, t);
        const point after = point_on(curve, t + h);
        const point velocity = (after - before) / (2 * h);
        const point acceleration = (after - at * 2 + before) / (h * h);
        return std::pow(length(velocity), 3) / std::abs(cross(velocity, acceleration));
    };
    constexpr int samples = 1000;
    double tightest = HUGE_VAL;
    double at = 0;
    // The ends are left out, as corners_of adds them anyway.
    for (int i = 1; i < samples; ++i)
        if (const double radius = bend_radius(static_cast<double>(i) / samples);
            radius < tightest) {
            tightest = radius;
            at = static_cast<double>(i) / samples;
        }
    // The bracket reaches one sample to either side, 0.002 wide in all, and loses a third each
    // round.
    double low = at - 1.0 / samples;
    double high = at + 1.0 / samples;
    while (high - low > 1e-9) {
        const double left = low + (high - low) / 3;
        const double right = high - (high - low) / 3;
        if (bend_radius(left) < bend_radius(right))
            high = right;
        else
            low = left;
    }
    at = (low + high) / 2;
    if (bend_radius(at) >= tightest_bend)
        return std::nullopt;
    return at;
}

// Of the side at t, carried on past t: forwards, or backwards for a negative step.
carried_side carried_on(const side& shape, double t, double step) {
    // The second sample lies inside the side, so the heading points out of it: a positive step
    // suits its end, a negative one its start.
    const point heading = unit(point_on(shape, t) - point_on(shape, t - step)).value_or(point{});
    if (shape.type != type_arc)
        return {heading, std::nullopt, shape.type != type_line};
    const std::vector<point>& p = shape.points;
    return {heading, arc_through(p[0], p[1], p[2]).value().center};
}

std::vector<point> trace(const figure& sides) {
    std::vector<point> points;
    for (const side& shape : sides)
        trace_between(shape, 0, 1, points);
    points.push_back(points.front());
    return points;
}

std::vector<point> trace(const side& shape) {
    std::vector<point> points;
    trace_between(shape, 0, 1, points);
    points.push_back(point_on(shape, 1));
    return points;
}

std::vector<corner> corners_of(const figure& sides, double tightest_bend) {
    constexpr double step = 1e-6;
    std::vector<corner> corners;
    for (size_t i = 0; i < sides.size(); ++i) {
        const side& shape = sides[i];
        if (shape.type == type_circle || shape.type == type_ellipse)
            continue;
        const side& before = sides[(i + sides.size() - 1) % sides.size()];
        corners.push_back(
            {point_on(shape, 0), carried_on(before, 1, step), carried_on(shape, 0, -step)});
        // The tip counts as a corner between the two halves of one curve, each carried on past it.
        if (shape.type == type_bezier || shape.type == type_hermite)
            if (const auto tip = tightest_tip(shape, tightest_bend))
                corners.push_back({point_on(shape, *tip), carried_on(shape, *tip, step),
                                   carried_on(shape, *tip, -step)});
    }
    return corners;
}

} // namespace ravelin
