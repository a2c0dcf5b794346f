#include "support/drafting_test.h"

namespace ravelin {
namespace {

using testing::Each;
using testing::ElementsAre;

class QuadrantPoints : public drafting_test {
protected:
    // Selects the circle and the arc, and goes on from the tool's next request.
    void select_both(const QString& tool, const QString& typed) {
        select_for(tool, {{70, 20}, {-53, 27}});
        type(typed);
    }

    static void expect_circle_at(point center, double radius) {
        EXPECT_THAT(cad_object(0).center(), is_at(center));
        EXPECT_THAT(cad_object(0).quadrant_points(),
                    ElementsAre(is_at(center - point{radius, 0}), is_at(center + point{radius, 0}),
                                is_at(center + point{0, radius}),
                                is_at(center - point{0, radius})));
    }
};

// Whichever way a circle is moved, turned, mirrored or scaled, its quadrant points are its
// leftmost, rightmost, top and bottom points, in that order. An arc has none and gets none.
TEST_F(QuadrantPoints, FollowTheCircleAndStayItsLeftRightTopAndBottom) {
    add_circle({60, 20}, 10);
    add_arc({-60, 20}, 10, 0, 90);
    const struct {
        const char* tool;
        const char* typed;
        std::vector<point> clicks;
        point center;
        double radius;
    } cases[] = {
        {"move", "", {{0, 0}, {30, -10}}, {90, 10}, 10},
        // (60 cos 30 - 20 sin 30, 60 sin 30 + 20 cos 30)
        {"rotate", "30", {{0, 0}}, {41.961524, 47.320508}, 10},
        {"rotate", "-90", {{50, 0}}, {70, -10}, 10},
        {"mirror", "", {{0, 0}, {40, 40}}, {20, 60}, 10},
        {"mirror", "", {{100, 0}, {100, 40}}, {140, 20}, 10},
        {"scale", "-2", {{40, 20}}, {0, 20}, 20},
        {"scale", "1.5", {{0, 0}}, {90, 30}, 15},
        {"stretch", "", {{0, 0}, {-20, 5}}, {40, 25}, 10},
    };
    for (const auto& [tool, typed, clicks, center, radius] : cases) {
        SCOPED_TRACE(std::string(tool) + " " + typed);
        select_both(tool, typed);
        click_all(clicks);
        if (QString(tool) == "mirror" || QString(tool) == "rotate")
            press(Qt::Key_Y); // in place
        EXPECT_THAT(status_line(), says("enter for repeat"));
        expect_circle_at(center, radius);
        EXPECT_THAT(cad_object(1).quadrant_points(), Each(point{}));
        start("action_undo");
    }
}

TEST_F(QuadrantPoints, TheSnapOffersOnlyTheTurnedCirclesOwn) {
    add_circle({60, 20}, 10);
    select_for("rotate", {{70, 20}});
    type("30");
    click_at({60, 20});
    press(Qt::Key_Y);

    start("action_snap_4p_circle");
    start("action_line");
    click_at({0, 0});
    move_to({68.5, 25}); // by the right point turned by 30 degrees, (68.66, 25)
    EXPECT_THAT(preview_row().end_point(), is_at({68.5, 25}));
    move_to({51, 21});
    EXPECT_THAT(preview_row().end_point(), is_at({50, 20}));
}

// Only circles and ellipses have quadrant points. Every other row holds zeros in their columns,
// which must not pull a click near the origin there.
TEST_F(QuadrantPoints, TheSnapTakesThoseOfCirclesAndEllipsesOnly) {
    struct stroke {
        const char* tool;
        std::vector<point> clicks;
    };
    const stroke line_far_off{"line", {{150, 100}, {180, 100}}};
    const struct {
        const char* drawing;
        std::vector<stroke> strokes;
        point start; // of a line begun with a click at (1.5, 1.5)
    } cases[] = {
        {"a line far off", {line_far_off}, {1.5, 1.5}},
        {"a line, an arc, a curve and a spline far off",
         {line_far_off,
          {"arc", {{150, 80}, {160, 90}, {170, 80}}},
          {"cubic_bezier_curve", {{150, 60}, {150, 70}, {160, 70}, {160, 60}}},
          {"spline", {{150, 40}, {160, 40}, {170, 50}}}},
         {1.5, 1.5}},
        {"a line far off, then a circle whose leftmost point is (2, 2)",
         {line_far_off, {"2p_circle", {{12, 2}, {22, 2}}}},
         {2, 2}},
        {"a line far off, then an ellipse with a vertex at (2, 2)",
         {line_far_off, {"ellipse", {{2, 2}, {42, 2}, {22, 12}}}},
         {2, 2}},
        {"a circle whose leftmost point is the origin", {{"2p_circle", {{10, 0}, {20, 0}}}}, {}},
    };
    for (const auto& [drawing, strokes, start_point] : cases) {
        SCOPED_TRACE(drawing);
        start("action_new_file");
        for (const auto& [tool, clicks] : strokes) {
            use(tool, "", clicks);
            press(Qt::Key_Escape);
        }
        start("action_snap_4p_circle");
        draw_line({1.5, 1.5}, {60, 60});
        start("action_snap_4p_circle");
        EXPECT_THAT(cad_object(cad_counter - 1).as_segment(), runs(start_point, {60, 60}));
    }
}

} // namespace
} // namespace ravelin
