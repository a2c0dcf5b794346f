/*
 * Checks the plain geometry behind the drawing on cases that can be worked out by hand: arcs,
 * intersections, curves and ellipses. Where lines are parallel, circles miss or points lie in
 * line, the result has to be empty.
 */
#include "geometry/curves.h"
#include "geometry/intersections.h"
#include "support/matchers.h"

namespace ravelin {
namespace {

using testing::FieldsAre;

TEST(Geometry, SweepRunsCounterClockwise) {
    // A difference a hair short of a full turn counts as 360: -0.123457 and 359.876 are 359.999457
    // apart. Equal directions give 0 unless the end is a whole turn above the start, as with 0 and
    // 360.
    const struct {
        double start, end, sweep;
    } cases[] = {{0, 90, 90},   {350, 10, 20},   {170, -170, 20},           {90, 90, 0},
                 {0, 360, 360}, {360, -90, 270}, {-0.123457, 359.876, 360}, {180, -180, 0}};
    for (const auto& [start, end, sweep] : cases)
        EXPECT_DOUBLE_EQ((circular_arc{{}, start, end}.sweep()), sweep) << start << " to " << end;
}

TEST(Geometry, ArcThroughThreePointsPassesTheMiddleOneEitherWay) {
    for (const double side : {1, -1}) {
        const auto bow = arc_through({10 - 10 * side, 0}, {16, 8}, {10 + 10 * side, 0}).value();
        EXPECT_THAT(bow.center, is_at({10, 0}));
        // Angles run counter-clockwise, so the arc starts at (20, 0) whichever end was given
        // first.
        EXPECT_THAT(bow.point_at(bow.angle_start), is_at({20, 0}));
        EXPECT_THAT(bow.middle(), is_at({10, 10}));
    }
    EXPECT_FALSE(arc_through({0.1, 0.1}, {0.2, 0.2}, {0.7, 0.7}));
    EXPECT_FALSE(arc_through({1, 1}, {1, 1}, {1, 1}));
}

TEST(Geometry, LinesMeetBeyondTheirEndsUnlessParallel) {
    const segment diagonal{{0, 0}, {1, 1}};
    EXPECT_THAT(intersect(diagonal, segment{{10, 0}, {9, 1}}).value(), is_at({5, 5}));
    // 0.8 - 0.1 and 1.0 - 0.3 differ in the last binary digit, so the test for parallel lines
    // needs a tolerance.
    EXPECT_FALSE(intersect(diagonal, segment{{0.1, 0.3}, {0.8, 1.0}}));
    EXPECT_FALSE(intersect(diagonal, segment{{3, 4}, {3, 4}}));
}

TEST(Geometry, CirclesAreCutTouchedOrMissed) {
    const circle rim{{0, 0}, 5};
    // The segment ends far from the circle; its endless line y = 3 is what cuts it at x = 4 and
    // -4, the point further along coming first.
    const point_pair by_line = intersect(segment{{-9, 3}, {-8, 3}}, rim).value();
    EXPECT_THAT(by_line.first, is_at({4, 3}));
    EXPECT_THAT(by_line.second, is_at({-4, 3}));
    EXPECT_THAT(intersect(segment{{-1, 7}, {7, 1}}, rim).value().first, is_at({3, 4}));
    EXPECT_FALSE(intersect(segment{{0, 5.001}, {1, 5.001}}, rim));

    const point_pair by_circle = intersect(rim, circle{{8, 0}, 5}).value();
    EXPECT_THAT(by_circle.first, is_at({4, -3}));
    EXPECT_THAT(by_circle.second, is_at({4, 3}));
    // Too far apart, inside, around and the same circle: none has a pair of points to give.
    for (const circle apart : {circle{{11, 0}, 5}, circle{{1, 0}, 2}, circle{{1, 0}, 9}, rim})
        EXPECT_FALSE(intersect(rim, apart)) << apart.center;
}

TEST(Geometry, CurvesPassTheirKnownPoints) {
    EXPECT_THAT(bezier_point({{0, 0}, {0, 10}, {10, 10}, {10, 0, 8}}, 0.5), is_at({5, 7.5, 1}));
    const cubic spline{{0, 0}, {0, 16}, {16, 16}, {16, 0}};
    // The curve runs between the two middle points: (-p0 + 9 p1 + 9 p2 - p3) / 16 gives y = 288 /
    // 16 = 18 halfway.
    EXPECT_THAT(catmull_rom_point(spline, 0.5), is_at({8, 18}));
    EXPECT_THAT(catmull_rom_point(spline, 1), is_at({16, 16}));
    EXPECT_THAT((ellipse_shape{{1, 1}, 10, 5, 90}.point_at(90)), is_at({-4, 1}));
}

TEST(Geometry, EllipsesHaveFociOnTheLongerAxisAndANearestPointOnTheOutline) {
    const ellipse_shape wide{{0, 0}, 5, 3, 0};
    const ellipse_shape tall{{0, 0}, 3, 5, 0};
    // The foci lie sqrt(25 - 9) = 4 from the centre, and 10 is twice the longer half axis.
    EXPECT_THAT(wide.foci(), FieldsAre(is_at({4, 0}), is_at({-4, 0}), 10));
    EXPECT_THAT(tall.foci(), FieldsAre(is_at({0, 4}), is_at({0, -4}), 10));
    EXPECT_THAT((ellipse_shape{{1, 2, 3}, 5, 5, 30}.foci()),
                FieldsAre(is_at({1, 2}), is_at({1, 2}), 10));

    // Off the axes: one unit out from the point of parameter angle 60 along the normal there,
    // which at (a cos t, b sin t) is parallel to (cos t / a, sin t / b).
    const struct {
        ellipse_shape shape;
        point p, nearest;
    } cases[] = {
        {{{0, 0}, 10, 10, 0}, {9, 12}, {6, 8}},
        {{{0, 0}, 30, 10, 0}, {31, 0}, {30, 0}},
        {{{0, 0}, 30, 10, 0}, {0, 9}, {0, 10}},
        {{{0, 0}, 30, 10, 0}, {15.1889822365, 9.6422345439}, {15, 8.6602540378}},
        {{{0, 0}, 30, 10, 0}, {-15.1889822365, -9.6422345439}, {-15, -8.6602540378}},
        {{{0, 50}, 10, 30, 0}, {0, 81}, {0, 80}},
        {{{60, 50}, 10, 30, 90}, {29, 50}, {30, 50}},
        {{{60, 50}, 10, 30, 90}, {33.5192378865, 55.8660254038}, {34.0192378865, 55}},
    };
    for (const auto& [shape, p, nearest] : cases)
        EXPECT_THAT(shape.nearest_point(p), is_at(nearest)) << p;
}

} // namespace
} // namespace ravelin
