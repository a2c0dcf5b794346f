/*
 * Checks where the end of a line being drawn goes when the cursor is near other rows and chosen
 * snaps are on. Most tests add rows, begin a line at the origin and then ask snapped for the end
 * of the preview row, which also counts the marker's blue pixels there. The snaps are switched on
 * for one question and off again after it, so the cases do not affect each other. The last test
 * calls the coarse line pick directly.
 */
#include "snap/nearest_snaps.h"
#include "support/window_test.h"

namespace ravelin {
namespace {

using testing::ElementsAre;

class Snaps : public window_test {
protected:
    // Starts a line at (0, 0), which the perpendicular and tangent snaps start from.
    void begin_line() {
        start("action_line");
        click_at({0, 0});
    }

    // Where the line's end goes with the cursor there and only these snaps on.
    point snapped(point cursor, const QStringList& snaps) {
        // Triggering a snap's action flips it, so the snaps have to be off on entry and the second
        // call switches them off again. The end point and the pixels are read in between, while
        // the snaps still apply.
        const auto toggle = [&] {
            for (const QString& snap : snaps)
                start("action_snap_" + snap);
        };
        toggle();
        move_to(cursor);
        const point end = preview_row().end_point();
        marker_pixels = pixels_near(end, Qt::blue, 12);
        toggle();
        return end;
    }

    // Belongs to the latest call of snapped, and is counted around the point found, not around the
    // cursor.
    int marker_pixels = 0;
};

TEST_F(Snaps, EachFindsItsPointAndMarksIt) {
    add_line({100, -40, 2}, {100, 80, 2});
    add_line({80, 50}, {130, 50});
    add_circle({-100, 0}, 60);
    add_line({-200, 36}, {-120, 36});
    add_arc({0, -100}, 60, -30, 180);
    add_ellipse({200, 100}, 50, 30);
    begin_line();

    // The expected points can be worked out by hand. The tangent from (0, 0) to the circle of
    // radius 60 around (-100, 0) is 80 long and touches it at (-64, -48). The line y = 36 meets
    // the same circle 48 to the left of its center, as 60² - 36² = 48², which is x = -148.
    const struct {
        const char* snap;
        point cursor, expected;
    } cases[] = {
        {"endpoint", {102, -42}, {100, -40, 2}}, {"endpoint", {98, 83}, {100, 80, 2}},
        {"midpoint", {103, 21}, {100, 20, 2}},   {"circlecenter", {-98, 3}, {-100, 0}},
        {"circlecenter", {201, 99}, {200, 100}}, {"4p_circle", {-102, 62}, {-100, 60}},
        {"perpendicular", {102, 3}, {100, 0}},   {"perpendicular", {2, 52}, {0, 50}},
        {"tangent", {-100, -59}, {-64, -48}},    {"tangent", {59, -100}, {48, -64}},
        {"intersection", {102, 48}, {100, 50}},  {"intersection", {-147, 38}, {-148, 36}},
        {"nearest", {103, -10}, {100, -10}},     {"nearest", {-137.5, -50}, {-136, -48}},
        {"nearest", {37.5, -50}, {36, -52}},
    };
    for (const auto& [snap, cursor, expected] : cases) {
        EXPECT_THAT(snapped(cursor, {snap}), is_at(expected)) << snap;
        EXPECT_GT(marker_pixels, 20) << snap;
        EXPECT_THAT(snapped(cursor, {}), is_at(cursor)) << snap;
    }

    // The point is taken relative to the center of the ellipse, whose half axes are 50 and 30. It
    // lies on the outline when its scaled coordinates have length 1, so no fixed point has to be
    // expected.
    const point on_oval = snapped({210, 131}, {"nearest"}) - point{200, 100};
    EXPECT_NEAR(std::hypot(on_oval.x / 50, on_oval.y / 30), 1, 1e-9);
    EXPECT_THAT(on_oval, is_within(4, point{10, 31}));
}

TEST_F(Snaps, WhatIsOutOfReachOrUndefinedLeavesTheCursor) {
    add_line({100, 0}, {150, 0});
    add_circle({10, 0}, 50);
    add_arc({-150, 0}, 40, 0, 90);
    // The three lines cross in one point, (50, 100), about 2.2 from the last cursor below.
    for (const double y : {99, 100, 101})
        add_line({0, 200 - y}, {100, y});
    begin_line();

    const std::pair<const char*, point> cases[] = {
        {"endpoint", {94, 0}},       // too far
        {"nearest", {152, 0}},       // beyond the end
        {"nearest", {-150, -41}},    // beside the arc's span
        {"tangent", {10, 51}},       // from inside the circle
        {"intersection", {51, 102}}, // three lines
    };
    for (const auto& [snap, cursor] : cases)
        EXPECT_THAT(snapped(cursor, {snap}), is_at(cursor)) << snap;
    // The hover is what the last case left, so the intersection case has to stay at the end of the
    // list.
    EXPECT_THAT(rows_where(&cad_object::hovered), ElementsAre(3, 4, 5));
}

// The cursor (50, 2) is right on the start of row 1, yet the end of row 0 wins from 4.5 away, and
// over its own nearer start as well. From (48, 2) that end is 6.3 away and out of reach, so the
// start of row 0 is taken. With both snaps on, the midpoint comes later and replaces the endpoint.
TEST_F(Snaps, TheLaterSnapAndTheLowerRowWin) {
    add_line({50, 0}, {54, 0});
    add_line({50, 2}, {50, 90});
    begin_line();
    EXPECT_THAT(snapped({50, 2}, {"endpoint"}), is_at({54, 0}));
    EXPECT_THAT(snapped({48, 2}, {"endpoint"}), is_at({50, 0}));
    EXPECT_THAT(snapped({50, 2}, {"endpoint", "midpoint"}), is_at({52, 0}));
}

// The sample expected is a full snap_dist to the left although the cursor is also 2 off the curve,
// so the reach counts along each axis and not as a radius.
TEST_F(Snaps, CurvesSnapToTheirFirstSampleInReach) {
    add_curve(type_bezier, {{0, 50}, {30, 50}, {60, 50}, {90, 50}});
    add_curve(type_hermite, {{-90, 80}, {0, 80}, {90, 80}, {180, 80}});
    begin_line();
    EXPECT_THAT(snapped({45, 52}, {"nearest"}), is_within(0.1, point{45 - snap_dist, 50}));
    EXPECT_THAT(snapped({45, 78}, {"nearest"}), is_within(0.1, point{45 - snap_dist, 80}));
}

TEST_F(Snaps, TheCoarseLinePickIsAnEllipseAroundTheLine) {
    add_line({0, 0}, {99, 0});
    const std::pair<point, int> cases[] = {
        {{49.5, 9.9}, 0}, {{49.5, 10.1}, no_row}, {{99.9, 0}, 0}, {{100.1, 0}, no_row}};
    for (const auto& [cursor, row] : cases) {
        mouse_cad_pos = cursor;
        simple_line_select();
        EXPECT_EQ(select_id, row) << cursor;
    }
}

} // namespace
} // namespace ravelin
