/*
 * Runs the arc, circle, ellipse, polygon, rectangle and curve tools with clicks and typed values
 * and checks the rows they commit. A shape can take several rows, one for each side of a polygon
 * or rectangle, so row numbers in a test run on from one shape to the next. Pressing Return after
 * a shape starts the same tool again.
 */
#include "support/drafting_test.h"

namespace ravelin {
namespace {

using Shapes = drafting_test;

TEST_F(Shapes, EveryToolPromptsPreviewsCancelsRepeatsAndUndoes) {
    // on_shape lies away from the clicks, so it shows that the curve itself is drawn. The three
    // arc clicks give a radius of 50 about (0, 0), which (30, 40) lies on; the Bezier curve is at
    // (20, 30) halfway; the triangle with a corner at (50, 0) has its opposite side at x = -25.
    const struct {
        const char* tool;
        const char* first_prompt;
        std::vector<point> clicks;
        point on_shape;
        int rows;
    } cases[] = {
        {"arc", "mode arc click first arc point", {{-50, 0}, {0, 50}, {50, 0}}, {30, 40}, 1},
        {"2p_circle", "mode circle diameter or radius", {{0, 0}, {50, 0}}, {0, -50}, 1},
        {"3p_circle", "mode circle click first point", {{-50, 0}, {0, 50}, {50, 0}}, {0, -50}, 1},
        {"ellipse", "click first point base line", {{-50, 0}, {50, 0}, {0, 20}}, {0, -20}, 1},
        {"polygon", "insert polygon sides", {{0, 0}, {50, 0}}, {-25, 0}, 3},
        {"rectangular", "or click startpoint..", {{0, 0}, {50, 30}}, {25, 30}, 4},
        {"cubic_bezier_curve",
         "curve click first",
         {{0, 0}, {0, 40}, {40, 40}, {40, 0}},
         {20, 30},
         1},
        {"spline", "spline click first point", {{0, 0}, {50, 0}}, {25, 0}, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.tool);
        use(each.tool, "", {});
        EXPECT_THAT(status_line(), says(each.first_prompt));
        click_all({each.clicks.begin(), each.clicks.end() - 1});
        move_to(each.clicks.back());
        EXPECT_TRUE(shows(each.on_shape));
        press(Qt::Key_Escape);
        EXPECT_FALSE(shows(each.on_shape));

        press(Qt::Key_Return);
        click_all(each.clicks);
        EXPECT_EQ(cad_counter, each.rows);
        EXPECT_TRUE(shows(each.on_shape));
        start("action_undo");
        EXPECT_EQ(cad_counter, 0);
    }
}

TEST_F(Shapes, AnArcPassesThroughItsSecondPointInEitherDirection) {
    use("arc", "", {{0, 0}, {10, 10}, {20, 0}});
    use("arc", "", {{20, 0}, {10, 10}, {0, 0}});
    // This goes from 90 degrees through 180 to 360, so the sweep is 270, the last argument below.
    use("arc", "", {{0, 50}, {-50, 0}, {50, 0}});
    expect_arc(0, {{10, 0}, 10}, 0, 180);
    expect_arc(1, {{10, 0}, 10}, 0, 180);
    expect_arc(2, {{}, 50}, 90, 270);
    EXPECT_THAT(cad_object(0).as_segment(), runs({0, 0}, {20, 0}));
}

TEST_F(Shapes, ThreePointsInLineGiveTheLastProperShapeOrNone) {
    for (const char* tool : {"arc", "3p_circle"}) {
        use(tool, "", {{0, 0}, {10, 10}, {30, 30}});
        use(tool, "", {{0, 0}, {10, 10}});
        // The move gives a proper circle about (10, 0); the click that follows is in line with the
        // first two points, and the shape of the move is kept. The round before, without such a
        // move, commits nothing.
        move_to({20, 0});
        click_at({30, 30});
    }
    ASSERT_EQ(cad_counter, 2);
    expect_arc(0, {{10, 0}, 10}, 0, 180);
    expect_circle(1, {10, 0}, 10);
}

TEST_F(Shapes, ACircleTakesAClickedOrTypedSizeButNoNegativeOne) {
    use("2p_circle", "", {{10, 10}, {13, 14}});
    // Halves 15 to a radius of 7.5, drops -4 without a row and takes 12 as it is, which makes
    // three rows with the clicked circle.
    for (const auto& [key, typed] :
         {std::pair{Qt::Key_D, "15"}, {Qt::Key_R, "-4"}, {Qt::Key_R, "12"}}) {
        press(Qt::Key_Return);
        press(key);
        type(typed);
        click_at({40, 0});
    }
    ASSERT_EQ(cad_counter, 3);
    expect_circle(0, {10, 10}, 5);
    expect_circle(1, {40, 0}, 7.5);
    expect_circle(2, {40, 0}, 12);

    press(Qt::Key_Return);
    press(Qt::Key_R);
    press(Qt::Key_Escape);
    start("action_2p_circle");
    EXPECT_THAT(status_line(), says("input circle radius"));
}

TEST_F(Shapes, AnEllipseGetsItsVerticesAndFoci) {
    // Half the base line is 50 and the third point lies 30 from the centre, so the foci are
    // sqrt(2500 - 900) = 40 away from it.
    use("ellipse", "", {{10, -50}, {10, 50}, {10, 30}});
    const cad_object row(0);
    EXPECT_DOUBLE_EQ(row.angle_start(), 90);
    EXPECT_DOUBLE_EQ(row.major_axis_length(), 100);
    EXPECT_THAT(row.quadrant_points(), testing::ElementsAre(is_at({10, -50}), is_at({10, 50}),
                                                            is_at({-20, 0}), is_at({40, 0})));
    EXPECT_THAT(row.focus_1(), is_at({10, 40}));
    EXPECT_THAT(row.focus_2(), is_at({10, -40}));
}

TEST_F(Shapes, APolygonIsClosedWithAVertexAtTheCursorOrOnTheAxis) {
    use("polygon", "4", {{10, 0}, {40, 40}});
    expect_line(0, {-20, -40}, {50, -30});
    use("polygon", "7", {{0, 0}, {30, 40}});
    ASSERT_EQ(cad_counter, 11);
    EXPECT_THAT(cad_object(7).start_point(), is_at({30, 40}));
    EXPECT_EQ(cad_object(10).end_point(), cad_object(4).start_point());

    press(Qt::Key_F8);
    // Two sides are raised to three, which makes rows 11 to 13. Ortho turns the vertex onto the
    // x-axis at its full distance of 50 instead of cutting it to 30.
    use("polygon", "2", {{0, 0}, {30, 40}});
    ASSERT_EQ(cad_counter, 14);
    EXPECT_THAT(cad_object(13).start_point(), is_at({50, 0}));
}

TEST_F(Shapes, APolygonOfManySidesIsMadeWholeOrLeavesNothing) {
    use("polygon", "150", {{0, 0}});
    move_to({50, 0});
    press(Qt::Key_Escape);
    for (const char* too_many : {"99901", "99999999999"}) {
        use("polygon", too_many, {{0, 0}, {50, 0}});
        EXPECT_THAT(status_line(), says("do not fit"));
    }
    for (const cad_object row : row_range<cad_object>(0, 200))
        ASSERT_EQ(row.type(), type_empty);

    use("polygon", "150", {{0, 0}, {50, 0}});
    ASSERT_EQ(cad_counter, 150);
    EXPECT_THAT(cad_object(149).end_point(), is_at({-50, 0}));
}

TEST_F(Shapes, ARectangleTakesClickedTypedAndRelativeCorners) {
    use("rectangular", "", {{30, 20}, {0, 0}});
    expect_line(0, {30, 20}, {0, 20});
    expect_line(1, {30, 0}, {0, 0});
    expect_line(2, {30, 20}, {30, 0});
    expect_line(3, {0, 20}, {0, 0});

    for (const Qt::Key second : {Qt::Key_A, Qt::Key_R}) {
        press(Qt::Key_Return);
        press(Qt::Key_A);
        enter("10,10,2");
        press(second);
        // As an absolute point this is (5, -5), as a relative one (10 + 5, 10 - 5) = (15, 5). The
        // z of the first corner holds for the whole rectangle, so the typed 9 has no effect.
        enter("5,-5,9");
    }
    ASSERT_EQ(cad_counter, 12);
    expect_line(7, {5, 10, 2}, {5, -5, 2});
    expect_line(11, {15, 10, 2}, {15, 5, 2});
}

TEST_F(Shapes, CurvesHoldTheirFourPoints) {
    use("cubic_bezier_curve", "", {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    use("spline", "", {{0, 0}, {10, 0}, {20, 10}});
    // A spline row draws from its second point to its third. The first click is doubled to begin
    // the curve, and the cursor left here at (30, 10) supplies the last point of the last row.
    move_to({30, 10});
    press(Qt::Key_Escape);

    const auto points_of = [](int row) {
        const auto [p0, p1, p2, p3] = cad_object(row).as_cubic();
        return std::vector{p0, p1, p2, p3};
    };
    const auto are = [](point p0, point p1, point p2, point p3) {
        return testing::ElementsAre(is_at(p0), is_at(p1), is_at(p2), is_at(p3));
    };
    ASSERT_EQ(cad_counter, 3);
    EXPECT_THAT(points_of(0), are({0, 0}, {0, 10}, {10, 10}, {10, 0}));
    EXPECT_THAT(points_of(1), are({0, 0}, {0, 0}, {10, 0}, {20, 10}));
    EXPECT_THAT(points_of(2), are({0, 0}, {10, 0}, {20, 10}, {30, 10}));
}

TEST_F(Shapes, ASplineEndsWhenTheDrawingIsFull) {
    cad_counter = max_committed_rows - 1;
    use("spline", "", {{0, 0}, {10, 0}, {20, 10}});
    EXPECT_EQ(cad_counter, max_committed_rows);
    EXPECT_THAT(status_line(), says("do not fit"));
    EXPECT_FALSE(mode_cubic_hermite_spline);
}

} // namespace

} // namespace ravelin
