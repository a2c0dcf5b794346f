// Recognition and nesting.
#include "cam/cam_rows.h"
#include "support/cam_test.h"

namespace ravelin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// Makes one line fewer than there are points; an empty list or a single point adds nothing.
void add_strip(const std::vector<point>& points) {
    for (size_t i = 1; i < points.size(); ++i)
        add_line(points[i - 1], points[i]);
}

class Contours : public cam_test {
protected:
    // For each contour in the order of the numbers: "closed 4" or "open 1", by its rows.
    std::vector<std::string> recognised() {
        // The rows of a contour run from first up to but not including last, so their difference
        // is the number of rows.
        produce();
        std::vector<std::string> found;
        for (const contour& each : cam_contours())
            found.push_back((each.is_closed() ? "closed " : "open ") +
                            std::to_string(each.last - each.first));
        return found;
    }

    // Answers in the order of the figures and not of the contour numbers. Each figure's drawing
    // row gives its number; numbers start at 1 and the list at 0, so contour 3 is found at index
    // 2.
    std::vector<int> depths_of(const part& figures) {
        start("action_new_file");
        const std::vector<int> rows = draw_part(figures);
        produce();
        std::vector<int> depths;
        for (const int row : rows)
            depths.push_back(
                cam_contours().at(cad_object(row).contour_id() - 1).front().nesting_depth());
        return depths;
    }
};

// Of the 13 rows, the empty one, the text, the line without length and the circle without radius
// get no contour. The circle and the arc that sweeps 30 to 390 degrees close by themselves and
// come first, then the chain of rows 11, 0 and 10, then the rectangle.
TEST_F(Contours, SingleObjectsAreNumberedFirstAndWhatHasNoLengthIsLeftOut) {
    add_line({60, 0}, {70, 0}); // the middle of a chain
    draw_part({rectangle_of({0, 0}, {20, 10})});
    add_object(type_empty);
    add_text({0, 0}, "at the corner");
    add_line({20, 10}, {20, 10});
    add_circle({40, 40}, 0);
    add_circle({40, 40}, 5).set_selected(true);
    add_line({80, 10}, {70, 0});
    add_line({60, 0}, {50, 10});
    add_arc({100, 100}, 5, 30, 390);

    EXPECT_THAT(recognised(), ElementsAre("closed 1", "closed 1", "open 3", "closed 4"));
    EXPECT_THAT(rows_where(&cad_object::selected), IsEmpty());
    EXPECT_EQ(read_burns(file_text("gcode_preview.txt")).size(), 4U);
    EXPECT_EQ(cad_object(0).contour_id(), 3);
    EXPECT_EQ(cad_object(0).start_neighbor(), 11);
    EXPECT_EQ(cad_object(0).end_neighbor(), 10);
    // Drawn from (60, 0) to (50, 10) and turned by the run, so that the chain flows in one
    // direction into row 0.
    EXPECT_THAT(cad_object(11).as_segment(), runs({50, 10}, {60, 0}));
    EXPECT_EQ(cad_object(11).start_neighbor(), no_row);
    // Counter-clockwise areas are negative. Both round contours have radius 5, hence 25 pi.
    EXPECT_NEAR(cam_object(1).contour_area(), -25 * pi, 1e-9);
}

TEST_F(Contours, StrayLinesOpenNoOutlineInAnyOrder) {
    const figure square = rectangle_of({0, 0}, {10, 10});
    const auto stray = [](point from, point to) { return figure{{type_line, {from, to}}}; };
    // Each case pairs the figures with the contours expected of them. Two squares with a common
    // side have 8 lines: 6 form the outline, and the doubled side is left once as an open cut.
    const std::vector<std::pair<part, std::vector<std::string>>> cases{
        {{square, stray({0, 0}, {-5, -5}), stray({10, 10}, {6, 5})},
         {"closed 4", "open 1", "open 1"}},
        {{square, stray({0, 0}, {10, 10}), stray({10, 0}, {0, 10})},
         {"closed 4", "open 1", "open 1"}},
        {{square, stray({10, 0}, {10, 10})}, {"closed 4"}},
        {{square, stray({10, 2}, {10, 7}), stray({4, 0}, {6, 0})}, {"closed 4"}},
        {{square, stray({10, 0}, {20, 0}), rectangle_of({20, 0}, {30, 10})},
         {"closed 4", "closed 4", "open 1"}},
        {{square, rectangle_of({10, 10}, {20, 20})}, {"closed 4", "closed 4"}},
        // A side that two parts share is cut once, on its line.
        {{square, rectangle_of({10, 0}, {20, 10})}, {"closed 6", "open 1"}},
        {{square, rectangle_of({10, 0}, {20, 10}), rectangle_of({0, 10}, {10, 20}),
          rectangle_of({10, 10}, {20, 20})},
         {"closed 8", "open 2", "open 2"}},
        {{square, square}, {"closed 4"}},
        {{stray({0, 0}, {9, 0}), stray({0, 0}, {9, 0})}, {"open 1"}},
    };
    // Seeded once outside the loops: each round shuffles the rows differently, yet every run of
    // the test repeats the same orders.
    std::mt19937 random(1);
    for (size_t i = 0; i < cases.size(); ++i) {
        for (int round = 0; round < 12; ++round) {
            start("action_new_file");
            // Twelve turns of 30 degrees also bring the corners to coordinates that are not exact.
            // The shuffling changes the numbering, which is why the contours are compared without
            // order.
            draw_part(placed(cases[i].first, round * 30, {}), &random);
            EXPECT_THAT(recognised(), UnorderedElementsAreArray(cases[i].second))
                << i << ", " << round;
        }
    }
}

TEST_F(Contours, EndsMeetByDistanceAndThenByTheWholeMillimetre) {
    // The last corner misses the first by about 0.036 mm and lies in another whole millimetre, but
    // the outline must still close.
    add_strip({{10, 10}, {30, 10}, {30, 30}, {9.9999999, 30}, {9.97, 9.98}});
    // Ends in no one millimetre meet the nearest free end within 1 mm, the nearest pair first.
    add_line({90, 5}, {103.3, 1.5});
    // This end and the next line's are 0.4 apart, nearer than either is to (103.3, 1.5) at about
    // 0.78 and 0.61. These two therefore join, and the line before them stays alone.
    add_line({102.8, 0.9}, {90, 0});
    add_line({103.2, 0.9}, {110, 0});
    add_line({120, 0}, {130, 0});
    // The gap of 1.1 mm is just too wide, so these two lines stay apart.
    add_line({131.1, 0}, {140, 0});
    // Fifty tiny lines in mixed order, since i * 7 % 50 takes each value from 0 to 49 once. Each
    // is 0.021 long and the next starts 0.02 further on, so the right partner is 0.001 away among
    // many others close by.
    for (int i = 0; i < 50; ++i)
        add_line({200 + i * 7 % 50 * 0.02, 0}, {200.021 + i * 7 % 50 * 0.02, 0});
    EXPECT_THAT(recognised(),
                ElementsAre("open 1", "open 1", "open 1", "closed 4", "open 2", "open 50"));
    EXPECT_EQ(cad_object(5).contour_id(), cad_object(6).contour_id());

    // By hand: one corner falls short, one overshoots, and the top is in two overlapping pieces.
    start("action_new_file");
    add_line({10.9, 10.5}, {50.9, 10.5});
    add_line({50.5, 10.1}, {50.5, 30.5});
    add_line({50.5, 30.5}, {30.1, 30.5});
    add_line({30.9, 30.5}, {10.5, 30.5});
    add_line({10.5, 30.5}, {10.5, 10.9});
    EXPECT_THAT(faults_in_cutting({rectangle_of({10.5, 10.5}, {50.5, 30.5})}, {0}), IsEmpty());
    // Starts exactly where the bottom line does, nearer than the end that closes the corner, and
    // must still not break the outline open.
    add_line({10.9, 10.5}, {0, 0});
    EXPECT_THAT(recognised(), ElementsAre("open 1", "closed 5"));
}

TEST_F(Contours, DimensionsOnItsCornersDoNotBecomePartOfAnOutline) {
    draw_part({rectangle_of({0, 0}, {100, 60})});
    const std::pair<const char*, std::vector<point>> dimensions[] = {
        {"horizontal", {{0, 0}, {100, 0}, {50, -30}}},
        {"horizontal", {{100, 60}, {0, 60}, {50, 90}}},
        {"vertical", {{0, 60}, {0, 0}, {-30, 30}}},
        {"non_ortho", {{100, 0}, {100, 60}, {130, 30}}}};
    for (const auto& [kind, clicks] : dimensions) {
        start(QString("action_dimension_") + kind);
        for (const point p : clicks)
            click_at(p);
    }
    produce();
    // Row 0 is the first side of the plate, so its number leads to the plate's contour wherever
    // the dimensions fall in the order.
    const contour plate = cam_contours().at(cad_object(0).contour_id() - 1);
    EXPECT_TRUE(plate.is_closed());
    // 100 by 60 with no part of a dimension added; the sign depends on the direction and is
    // dropped.
    EXPECT_EQ(std::abs(plate.front().contour_area()), 6000);
}

TEST_F(Contours, ARunChangesNoCurveAndNoDimension) {
    add_line({0, 0}, {10, 0});
    add_curve(type_bezier, {{20, 0}, {25, 10}, {10, 5}, {10, 0}});
    add_curve(type_hermite, {{50, 9}, {30, 0}, {20, 0}, {0, 9}});
    add_line({40, 0}, {30, 0}).set_dimension_code(dimension_non_ortho);
    const QString program = produce();
    // The curve meets the first line with its end, so the cut runs through it backwards. The drawn
    // row must keep its direction all the same, unlike a line, which a run may turn.
    EXPECT_THAT(cad_object(1).as_segment(), runs({20, 0}, {10, 0}));
    EXPECT_THAT(cad_object(2).as_segment(), runs({50, 9}, {0, 9}));
    EXPECT_THAT(cad_object(3).as_segment(), runs({40, 0}, {30, 0}));
    // A second run would differ if the first had changed anything that it reads.
    EXPECT_EQ(produce(), program);

    // One open cut, which passes the middle of the Bézier curve.
    const std::vector<burn> burns = read_burns(program);
    ASSERT_EQ(burns.size(), 1U);
    double nearest = HUGE_VAL;
    // The middle of the curve is (p0 + 3 p1 + 3 p2 + p3) / 8, which gives x = 135 / 8 = 16.875 and
    // y = 45 / 8 = 5.625. The distance is taken to each edge of the cut, since no corner need fall
    // on that point.
    for (size_t i = 1; i < burns[0].points.size(); ++i)
        nearest = std::min(nearest, distance(edge{burns[0].points[i - 1], burns[0].points[i]},
                                             point{16.875, 5.625}));
    EXPECT_LT(nearest, 0.01);
}

TEST_F(Contours, OnlyWhatLiesInsideAClosedContourIsNested) {
    part boxes;
    for (double size = 70; size > 0; size -= 10)
        boxes.push_back(rectangle_of({-size, -size}, {size, size}));
    // Seven boxes, each inside the one before: the depth stops at 5, so the innermost shares it
    // with its neighbour and is named in the status line.
    EXPECT_THAT(depths_of(boxes), ElementsAre(0, 1, 2, 3, 4, 5, 5));
    EXPECT_EQ(status_line(), "mode cam contour 7 taken for a hole: nested more than 5 deep");
    EXPECT_TRUE(has_color(cam_object(0), {1, 0, 0}));
    // Each box has four rows, so row 4 is the first of the second box.
    EXPECT_TRUE(has_color(cam_object(4), {1, 1, 0}));

    const figure square = rectangle_of({0, 0}, {20, 20});
    // A U shape whose notch spans x 10 to 20 above y 10. The circle lies in the notch, and the
    // rectangle has its corners in both arms but crosses the notch. Both are within the outer
    // bounds and neither is inside.
    const figure hook =
        polygon_of({{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}});
    EXPECT_THAT(depths_of({square, rectangle_of({21, 0}, {41, 20})}), ElementsAre(0, 0));
    EXPECT_THAT(depths_of({square, rectangle_of({10, 10}, {30, 30})}), ElementsAre(0, 0));
    // A circle that touches all four sides from within still counts as inside.
    EXPECT_THAT(depths_of({square, circle_of({10, 10}, 10)}), ElementsAre(0, 1));
    EXPECT_THAT(depths_of({hook, rectangle_of({5, 15}, {25, 20}), circle_of({15, 25}, 3)}),
                ElementsAre(0, 0, 0));
    // With one side missing the square is open and can hold nothing, while an open line inside a
    // closed square is nested.
    EXPECT_THAT(depths_of({{square[0], square[1], square[2]}, circle_of({10, 10}, 3)}),
                ElementsAre(0, 0));
    EXPECT_THAT(depths_of({square, {{type_line, {{5, 5}, {15, 15}}}}}), ElementsAre(0, 1));
}

TEST_F(Contours, ThousandsOfEndsInOnePlaceAreOneJunction) {
    // The lines fan out over the full 360 degrees from the origin. Their outer ends are about 3.1
    // apart, too far to join, so all 20000 meet in the middle and leave it in pairs.
    for (int i = 0; i < 20000; ++i)
        add_line({}, polar(10000, i * 0.018));
    EXPECT_EQ(recognised(), std::vector<std::string>(10000, "open 2"));
}

TEST_F(Contours, AHeapThatWouldTakeMinutesIsRefused) {
    // 30000 equal circles make about 450 million pairs to compare. The run must stop with a
    // message and an empty program.
    for (int i = 0; i < 30000; ++i)
        add_circle({}, 10);
    EXPECT_EQ(produce(), "");
    EXPECT_THAT(status_line(), says("too many objects lie over or inside one another"));
}

} // namespace
} // namespace ravelin
