// Outlines to cut, described apart from the rows so that a test can turn them, move them, draw them
// in any order, and still say where their edges are.
#pragma once

#include "model/rows.h"

#include <random>

namespace ravelin {

// By its points: a line's two ends; an arc's start, middle and end; a circle's centre and a point
// of its rim; an ellipse's centre and the ends of its two half axes; a cubic's four points.
struct side {
    object_type type;
    std::vector<point> points;
};

using figure = std::vector<side>; // closed, head to tail
using part = std::vector<figure>;

struct vertex {
    double x;
    double y;
    double sweep = 0; // of the arc to the next vertex, in degrees counter-clockwise
};

figure polygon_of(const std::vector<vertex>& vertices);
figure rectangle_of(point low, point high, double corner_radius = 0);
figure circle_of(point center, double radius);
figure spline_through(const std::vector<point>& points);

// Turned about the origin, then moved.
part placed(part figures, double degrees, point shift);

// Adds the sides to the drawing; with a generator, in any order and either way round. Returns one
// row of each figure.
std::vector<int> draw_part(const part& figures, std::mt19937* shuffle = nullptr);

// Within a micrometre of the figure, the first point again at the end.
std::vector<point> trace(const figure& sides);

// Within a micrometre of the side, from its start to its end.
std::vector<point> trace(const side& shape);

// A side at a corner, carried on past it: the way it runs there, away from the side, and its
// centre if it is an arc. That of a curve is its tangent.
struct carried_side {
    point heading;
    std::optional<point> center;
    bool is_curve = false;
};

// Where the figure turns on the spot, or nearly, with the side that arrives there and the one that
// leaves.
struct corner {
    point at;
    carried_side arriving;
    carried_side leaving;
};

// The ends of its sides, and the tips of its curves that bend more tightly than that radius.
std::vector<corner> corners_of(const figure& sides, double tightest_bend);

} // namespace ravelin
