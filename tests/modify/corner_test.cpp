/*
 * Drives the chamfer and fillet tools: a typed size, then one click on each of two lines. Both
 * lines are cut back or lengthened to the corner and joined by a new row, a line or an arc. The
 * cases go on to odd sizes, picks that miss, parallel lines and a full drawing. Undo returns to
 * the two lines of the fixture, so several cases can run on the same rows.
 */
#include "support/drafting_test.h"

namespace ravelin {
namespace {

class Corners : public drafting_test {
protected:
    // A right angle at the origin: one line stops short of it, the other runs past it.
    void SetUp() override {
        add_line({5, 0, 2}, {100, 0, 2});
        add_line({0, 100}, {0, -8});
    }

    // Both picks lie on the arms that are to remain.
    const std::vector<point> picks{{30, 0}, {0, 30}};
};

TEST_F(Corners, AChamferCutsBothLinesBackAndJoinsThem) {
    // An empty size counts as 0: the lines meet, and a joining line of no length is still added. A
    // negative size leaves both lines alone and joins their present ends.
    const struct {
        const char* size;
        point first_end;
        point second_end;
    } cases[] = {{"10", {10, 0}, {0, 10}},
                 {"", {0, 0}, {0, 0}},
                 {"-3", {5, 0}, {0, -8}},
                 {"120", {120, 0}, {0, 120}}}; // beyond the far ends
    for (const auto& [size, first_end, second_end] : cases) {
        use("chamfer", size, picks);
        ASSERT_EQ(cad_counter, 3);
        // The first line keeps its height of 2, although the joining line lies at height 0.
        expect_line(0, at_height(first_end, 2), {100, 0, 2});
        expect_line(1, {0, 100}, second_end);
        expect_line(2, first_end, second_end);
        start("action_undo");
    }
}

TEST_F(Corners, AFilletIsTangentInEitherOrderAndAtAnyAngle) {
    for (const auto& order : {picks, {picks[1], picks[0]}}) {
        use("fillet", "10", order);
        expect_line(0, {10, 0, 2}, {100, 0, 2});
        expect_line(1, {0, 100}, {0, 10});
        expect_arc(2, {{10, 10}, 10}, 180, 90);
        start("action_undo");
    }

    // Half of this angle has the tangent 1/2.
    cad_object(1).set_segment({{0, 0}, {60, 80}});
    // The tangent points lie radius / tan(half the angle) from the corner, 10 / 0.5 = 20. On the
    // slanted line that is (12, 16).
    use("fillet", "10", {{30, 0}, {24, 32}});
    expect_line(0, {20, 0, 2}, {100, 0, 2});
    expect_line(1, {12, 16}, {60, 80});
    expect_arc(2, {{20, 10}, 10}, 143.130102354, 126.869897646);
}

TEST_F(Corners, AFilletOfRadiusZeroOnlyMeetsAndANegativeOneDoesNothing) {
    use("fillet", "-5", picks);
    expect_line(0, {5, 0, 2}, {100, 0, 2});
    // Radius 0 brings the lines together but adds no arc, unlike a chamfer of 0, which adds its
    // line.
    use("fillet", "0", picks);
    EXPECT_EQ(cad_counter, 2);
    expect_line(0, {0, 0, 2}, {100, 0, 2});
    expect_line(1, {0, 100}, {0, 0});
}

TEST_F(Corners, ALinePickedFarFromTheCornerItTouchesSurvives) {
    cad_object(0).set_segment({{0, 0}, {100, 0}});
    // The pick at x = 80 is closer to the far end, yet the end at the corner must be the one cut.
    use("chamfer", "10", {{80, 0}, {0, 30}});
    expect_line(0, {10, 0}, {100, 0});
}

TEST_F(Corners, PressesBesideALineAreIgnoredAndLaterTypingDoesNotCount) {
    use("chamfer", "10", {{70, 70}});
    EXPECT_THAT(status_line(), says("input value : 10, click first corner.."));
    // The second click hits nothing, so the tool goes on waiting for the second corner. The size
    // was fixed with the first, and the 5 typed later has no effect.
    click_all({picks[0], {70, 70}});
    EXPECT_EQ(status_line(), "mode chamfer click second corner..");
    type("5");
    click_at(picks[1]);
    expect_line(2, {10, 0}, {0, 10});
}

TEST_F(Corners, AFilletCanBeUndoneAfterIdlePressesAndEnter) {
    const auto before = drawing();
    use("fillet", "10", picks);
    // The finished tool ignores these clicks. Enter then starts it again with the same radius, and
    // none of this may replace the undo step of the fillet.
    click_all(picks);
    EXPECT_EQ(cad_counter, 3);
    press(Qt::Key_Return);
    EXPECT_THAT(status_line(), says("input value : 10,"));
    click_at({70, 70});
    start("action_undo");
    EXPECT_EQ(drawing(), before);
}

TEST_F(Corners, ParallelLinesAndAFullDrawingChangeNothing) {
    add_line({0, -50}, {100, -50});
    for (const char* tool : {"chamfer", "fillet"}) {
        use(tool, "10", {{30, 0}, {30, -50}});
        EXPECT_EQ(cad_counter, 3);
    }
    // Pretending that the drawing is full leaves no room for the joining row. The tool must notice
    // this before it cuts the lines, or they would end short with nothing between them.
    cad_counter = max_committed_rows;
    for (const char* tool : {"chamfer", "fillet"}) {
        use(tool, "10", picks);
        EXPECT_THAT(status_line(), says("do not fit"));
    }
    expect_line(0, {5, 0, 2}, {100, 0, 2});
}

} // namespace

} // namespace ravelin
