/*
 * Drives the tools that work on selected objects by presses, typed text and keys, then checks the
 * rows, the preview and the status line. Rows are numbered in the order they were added, so after
 * three additions the first new copy is row 3. The usual path is to pick objects, end the
 * selection with Return, give an amount or points, and for mirror and rotate answer Y to replace
 * the originals or N to keep them. Ortho mode, the tool that Return repeats and the side of the
 * last line offset carry over between runs in a test, so the order of its steps matters.
 */
#include "model/row_operations.h"
#include "modify/object_ends.h"
#include "modify/preview_displacement.h"
#include "modify/transform.h"
#include "support/drafting_test.h"

namespace ravelin {
namespace {

using SelectingTools = drafting_test;

TEST_F(SelectingTools, EachCanBeCancelledRepeatedAndUndone) {
    add_line({10, 10}, {60, 10});
    const auto before = drawing();
    // What a tool still needs once its selection has been ended with Return; delete needs nothing
    // more.
    const struct {
        QString tool;
        std::function<void()> finish;
    } cases[] = {
        {"delete", [] {}},
        {"copy",
         [&] {
             click_all({{0, 0}, {0, 30}});
         }},
        {"move",
         [&] {
             click_all({{0, 0}, {0, 30}});
         }},
        {"stretch",
         [&] {
             click_all({{0, 0}, {0, 30}});
         }},
        {"mirror",
         [&] {
             // N keeps the original, so the undo below has to take away an added row, whereas
             // after rotate with Y it has to restore a changed one.
             click_all({{0, 0}, {0, 30}}), press(Qt::Key_N);
         }},
        {"rotate",
         [&] {
             type("30"), click_at({0, 0}), press(Qt::Key_Y);
         }},
        {"scale",
         [&] {
             type("2"), click_at({0, 0});
         }},
    };
    for (const auto& [tool, finish] : cases) {
        SCOPED_TRACE(tool.toStdString());
        use(tool, "", {{30, 10}});
        EXPECT_THAT(status_line(), says("mode " + tool + " select"));
        move_to({0, 0});
        press(Qt::Key_Escape);
        EXPECT_EQ(drawing(), before);

        // Return repeats the tool even though its last run was cancelled, so this one loop covers
        // cancelling, repeating and undoing.
        press(Qt::Key_Return);
        click_at({30, 10});
        press(Qt::Key_Return);
        finish();
        EXPECT_EQ(status_line(), "mode " + tool + " enter for repeat or Esc for cancel");
        EXPECT_EQ(count_selected_rows(), 0);
        EXPECT_NE(drawing(), before);
        start("action_undo");
        EXPECT_EQ(drawing(), before);
    }
}

// Presses on the same line over and over, without Return, must leave the tool asking for objects.
TEST_F(SelectingTools, NoNumberOfPicksEndsTheSelection) {
    add_line({0, 0}, {50, 0});
    start("action_move");
    for (int pick = 0; pick < 1005; ++pick)
        send_click({25, 0});
    settle();
    settle();
    EXPECT_THAT(status_line(), says("select objects"));
}

TEST_F(SelectingTools, DeleteClosesTheGaps) {
    for (const double y : {0, 20, 40})
        add_line({0, y}, {50, y});
    // Rows 0 and 2 go, so the middle line has to slide down from row 1 to row 0.
    select_for("delete", {{25, 0}, {25, 40}});
    ASSERT_EQ(cad_counter, 1);
    expect_line(0, {0, 20}, {50, 20});
}

TEST_F(SelectingTools, CopyAppendsInOrderByClickOrthoOrTypedDistance) {
    add_line({0, 0}, {50, 0});
    add_line({0, 20}, {50, 20});
    add_circle({100, 0}, 10);
    // The circle is picked before the line, yet the copies follow the order of the rows: the line
    // becomes row 3 and the circle row 4.
    select_for("copy", {{110, 0}, {25, 0}});
    click_at({0, 0});
    move_to({5, 60});
    // With a displacement of (5, 60) the line's copy runs through (30, 60), and the circle's copy
    // around (105, 60) has its rightmost point at (115, 60). The line at y = 20 was not picked, so
    // nothing may show at y = 80.
    EXPECT_TRUE(shows({30, 60}) && shows({115, 60}));
    EXPECT_FALSE(shows({30, 80}));
    click_at({5, 60});
    expect_line(3, {5, 60}, {55, 60});
    expect_circle(4, {105, 60}, 10);

    select_for("copy", {{25, 0}});
    click_at({0, 0});
    move_to({10, -30});
    // A typed distance goes along the axis on which the pointer is farther from the base point,
    // even without ortho: (10, -30) is mostly downward, so 25 gives (0, -25).
    enter("25");
    expect_line(5, {0, -25}, {50, -25});

    // Turns ortho on. The press at (-70, 40) then counts as (-70, 0), because its x part is the
    // larger one.
    press(Qt::Key_F8);
    select_for("copy", {{25, 0}});
    click_all({{0, 0}, {-70, 40}});
    expect_line(6, {-70, 0}, {-20, 0});
    EXPECT_EQ(cad_counter, 7);
}

TEST_F(SelectingTools, CopiesThatDoNotFitAreRefusedWhole) {
    add_line({0, 0}, {50, 0});
    add_line({0, 20}, {50, 20});
    // Leaves room for one more row while both tools would add two. Neither may fill the last row
    // with half of its result, nor leave a preview behind.
    cad_counter = max_committed_rows - 1;
    select_all_for("copy");
    click_all({{0, 0}, {0, 50}});
    EXPECT_THAT(status_line(), says("do not fit"));
    use("offset", "5", {{-20, 40}, {70, -20}, {0, 50}});
    EXPECT_THAT(status_line(), says("do not fit"));
    EXPECT_EQ(cad_counter, max_committed_rows - 1);
    EXPECT_EQ(preview_row().type(), type_empty);
}

TEST_F(SelectingTools, MoveGoesBetweenSnappedPointsAndEnterAsksForANewBase) {
    const cad_object dimension = add_line({0.3, 0, 1}, {50, 0, 1});
    dimension.set_dimension_p0({0.3, -10});
    add_line({20.4, 60, 5}, {90, 90});
    mode_endpoint = true;
    select_for("move", {{25, 0}});
    click_at({-40, -40});
    // Drops the base point at (-40, -40); the next press gives a new one instead of ending the
    // move.
    press(Qt::Key_Return);
    // The presses snap to (0.3, 0, 1) and (20.4, 60, 5), so the displacement is (20.1, 60, 4). The
    // height takes part too: z goes from 1 to 5. The dimension point moves along with its line,
    // from (0.3, -10) to (20.4, 50).
    click_all({{0, 0}, {20, 60}});
    expect_line(0, {20.4, 60, 5}, {70.1, 60, 5});
    EXPECT_THAT(dimension.dimension_p0(), is_at({20.4, 50}));
    expect_line(1, {20.4, 60, 5}, {90, 90});
}

TEST_F(SelectingTools, ATextIsPreviewedWhereItWillGo) {
    add_text({0, 0}, "I", 20);
    select_all_for("move");
    click_at({0, 0});
    move_to({50, 30});
    // This point is 10 to the right of and 10 above the pointer, so it shows a stroke of the
    // letter itself at its new place.
    EXPECT_TRUE(shows({60, 40}));
}

TEST_F(SelectingTools, StretchMovesCaughtLineEndsAndWholeObjects) {
    add_line({0, 0}, {50, 0});
    add_line({50, 40}, {0, 40});
    add_line({50, 0}, {50, 40});
    add_circle({40, 20}, 5);
    add_arc({20, 60}, 20, 0, 180);
    add_ellipse({50, -20}, 8, 4);
    add_line({0, -40}, {50, -40}); // is picked as well
    // The first two presses span a box over x from 30 to 80 and y from -60 to 100, and the third
    // picks the last line by itself. A line caught by the box moves just the ends inside it, while
    // the line picked by a press moves whole, although its start at x = 0 is outside the box.
    select_for("stretch", {{30, 100}, {80, -60}, {10, -40}});
    click_at({100, 100});
    move_to({140, 100});
    EXPECT_TRUE(shows({70, 0}) && shows({70, 40}) && shows({90, 20}) && shows({75, 20}));
    // Halfway along the band from the base point to the pointer.
    EXPECT_TRUE(shows({120, 100}));
    click_at({140, 100});
    expect_line(0, {0, 0}, {90, 0});
    expect_line(1, {90, 40}, {0, 40});
    expect_line(2, {90, 0}, {90, 40});
    expect_circle(3, {80, 20}, 5);
    expect_arc(4, {{20, 60}, 20}, 0, 180);
    EXPECT_THAT(cad_object(5).center(), is_at({50, -20}));
    expect_line(6, {40, -40}, {90, -40});
}

TEST_F(SelectingTools, MirrorAndRotateKeepTheSweepOfEveryArc) {
    // 360 and 0 are here because a full turn and an empty sweep have the same start and end
    // directions and must not turn into each other.
    const double sweeps[] = {90, 180, 340, 360, 0};
    for (const double sweep : sweeps)
        add_arc({50, 20}, 10, -170, -170 + sweep);

    // Turning by -90 degrees about the origin takes (x, y) to (y, -x), so the centre (50, 20) goes
    // to (20, -50) and the start angle -170 becomes -260, which is 100.
    select_all_for("rotate");
    type("-90");
    click_at({0, 0});
    press(Qt::Key_Y);
    select_all_for("mirror");
    click_all({{0, 0}, {0, 30}});
    press(Qt::Key_N);

    ASSERT_EQ(cad_counter, 10);
    for (int i = 0; i < 5; ++i) {
        expect_arc(i, {{20, -50}, 10}, 100, sweeps[i]);
        // Mirroring in the y axis turns an angle a into 180 - a and reverses the direction of
        // travel, so the image starts where the original ended: 180 - (100 + sweep) = 80 - sweep.
        // For a sweep of 90 that is -10.
        expect_arc(5 + i, {{-20, -50}, 10}, 80 - sweeps[i], sweeps[i]);
    }
}

TEST_F(SelectingTools, TheQuestionOutlastsStrayPressesAndOtherKeys) {
    add_line({10, 10}, {20, 10});
    press(Qt::Key_F8);
    select_all_for("mirror");
    // A second point equal to the first gives no axis, so the tool has to keep asking for it.
    click_all({{0, 0}, {0, 0}});
    EXPECT_THAT(status_line(), says("click second point"));
    // Ortho makes (10, 3) into (10, 0), so the mirror axis is the x axis. The two presses after it
    // come while the question is open and must change neither the axis nor the answer.
    click_all({{10, 3}, {0, 50}, {30, 70}});
    press(Qt::Key_A);
    press(Qt::Key_Y);
    expect_line(0, {10, -10}, {20, -10});

    select_all_for("rotate");
    type("90");
    click_all({{0, 0}, {0, 50}, {30, 70}});
    EXPECT_THAT(status_line(), says("delete orginal objects?"));
    press(Qt::Key_N);
    ASSERT_EQ(cad_counter, 2);
    expect_line(0, {10, -10}, {20, -10});
    // The copy comes from the mirrored line: a quarter turn takes (x, y) to (-y, x), so (20, -10)
    // goes to (10, 20).
    expect_line(1, {10, 10}, {10, 20});
}

TEST_F(SelectingTools, MirrorTakesAnAnswerGivenBeforeItsQuestion) {
    add_line({10, 10}, {20, 10});
    select_all_for("mirror");
    // The key comes before the axis is known. It has to be kept, so that the second point finishes
    // the mirror without a question.
    press(Qt::Key_Y);
    click_all({{0, 0}, {40, 0}});
    EXPECT_EQ(cad_counter, 1);
    expect_line(0, {10, -10}, {20, -10});
    EXPECT_EQ(status_line(), "mode mirror enter for repeat or Esc for cancel");
}

TEST_F(SelectingTools, ScaleReflectsForANegativeFactorAndRefusesARuinousOne) {
    add_circle({20, 10}, 10);
    add_arc({20, 10}, 5, 0, 90);
    // The first two factors must leave both objects as they are: 1e308 times the radius 10 is
    // beyond the largest double. The expected values are therefore those of -2 alone, applied to
    // the untouched objects.
    for (const char* factor : {"", "1e308", "-2"}) {
        select_all_for("scale");
        type(factor);
        click_at({10, 10});
    }
    // About (10, 10), the centre's offset (10, 0) becomes (-20, 0) and the radius 10 becomes 20.
    // The radius takes the factor's size without its sign, and the arc's start turns by 180
    // degrees.
    expect_circle(0, {-10, 10}, 20);
    expect_arc(1, {{-10, 10}, 10}, 180, 90);
}

TEST_F(SelectingTools, OffsetMakesAParallelOfEachObjectInTheCurrentStyle) {
    add_line({0, 0}, {30, 40}).set_line_width(4);
    add_arc({-60, 0}, 20, 90, 0);
    add_circle({100, 0}, 20);
    add_ellipse({0, -60}, 20, 10);
    use("offset", "5", {{-190, 140}, {190, -140}});
    EXPECT_EQ(status_line(), "mode offset click offset side");
    click_at({100, 5});
    // Four originals and three parallels, as the ellipse gets none.
    ASSERT_EQ(cad_counter, 7);
    // The line's direction is (0.6, 0.8) and the press is to its right, so it shifts by 5 * (0.8,
    // -0.6) = (4, -3). The same press is outside the arc, which grows to 25, and inside the
    // circle, which shrinks to 15.
    expect_line(4, {4, -3}, {34, 37});
    EXPECT_EQ(cad_object(4).line_width(), 1);
    expect_arc(5, {{-60, 0}, 25}, 90, 270);
    expect_circle(6, {100, 0}, 15);

    start("action_undo");
    // Undo does not replace offset as the tool that Return repeats.
    press(Qt::Key_Return);
    click_at({15, 20});
    type("10");
    click_at({0, 40});
    expect_line(4, {-8, 6}, {22, 46});
}

TEST_F(SelectingTools, AnOffsetFromTheLinesOwnExtensionGoesTheWayOfTheLastOne) {
    add_line({0, 0}, {40, 0});
    // The second and fourth presses lie on the line's extension, where neither side is nearer, so
    // they reuse the side of the press before them: below, then above.
    for (const point side : {point{20, -10}, {60, 0}, {20, 10}, {-30, 0}})
        use("offset", "5", {{20, 0}, side});
    ASSERT_EQ(cad_counter, 5);
    expect_line(1, {0, -5}, {40, -5});
    expect_line(2, {0, -5}, {40, -5});
    expect_line(3, {0, 5}, {40, 5});
    expect_line(4, {0, 5}, {40, 5});
}

// Each case runs its tool to the end on a fresh drawing: with none of the amounts may it change the
// drawing, and with the working amount it must.
TEST_F(SelectingTools, NothingIsMadeThatWouldLieOnItsOriginal) {
    // Builds the same three objects each time, so that a drawing from one call can be compared
    // with that of a later one.
    const auto fresh = [&] {
        start("action_new_file");
        add_line({10, 10}, {60, 10});
        add_circle({100, 0}, 20);
        add_arc({-60, 0}, 20, 0, 90);
        return drawing();
    };
    const auto before = fresh();
    const auto rotate = [&](const QString& angle, Qt::Key answer) {
        select_all_for("rotate");
        type(angle);
        click_at({0, 0});
        press(answer);
    };
    const struct {
        QString tool;
        // Whole turns count as no amount as well: with N they would put a copy exactly on its
        // original.
        std::vector<QString> no_amounts;
        QString amount;
        std::function<void(const QString&)> run;
    } cases[] = {
        {"offset",
         {"", "0", "-0"},
         "5",
         [&](const QString& distance) {
             use("offset", distance, {{-190, 140}, {190, -140}, {30, 30}});
         }},
        {"rotate",
         {"", "0", "360", "-720"},
         "90",
         [&](const QString& angle) { rotate(angle, Qt::Key_N); }},
        {"rotate", {"0"}, "90", [&](const QString& angle) { rotate(angle, Qt::Key_Y); }},
        {"copy",
         {"", "0"},
         "5",
         [&](const QString& distance) {
             select_all_for("copy");
             click_at({0, 0});
             move_to({20, 0});
             enter(distance);
         }},
        {"copy",
         {"0"},
         "5", // the target that many millimetres to the right of the base point
         [&](const QString& distance) {
             select_all_for("copy");
             click_all({{0, 0}, {distance.toDouble(), 0}});
         }},
    };
    for (const auto& [tool, no_amounts, amount, run] : cases) {
        for (const QString& none : no_amounts) {
            SCOPED_TRACE((tool + " by '" + none + "'").toStdString());
            fresh();
            run(none);
            // The tool has to finish as usual and not wait for a better amount.
            EXPECT_EQ(status_line(), "mode " + tool + " enter for repeat or Esc for cancel");
            EXPECT_EQ(drawing(), before);
        }
        SCOPED_TRACE((tool + " by " + amount).toStdString());
        fresh();
        run(amount);
        EXPECT_NE(drawing(), before);
    }
}

// One run of the tool after another, on a line along +x and a circle far from it.
TEST_F(SelectingTools, AnOffsetBesideTheLinesEndTakesTheSideOfTheLastLineOffset) {
    // The cases share one drawing and the remembered side, so each depends on those before it and
    // they cannot be reordered.
    add_line({0, 0}, {40, 0});
    add_circle({100, 60}, 10);
    mode_endpoint = true;
    // These snap to the line's ends.
    const point beside_end{40.5, 0.5};
    const point beside_start{-0.5, -0.5};
    // Half a turn about its own centre leaves the circle where it was, so (90, 60) still picks it
    // in later cases; what counts is that another tool ran in between.
    const auto turn_circle = [&] {
        select_for("rotate", {{90, 60}});
        type("180");
        click_at({100, 60});
        press(Qt::Key_Y);
    };
    const auto offset_circle = [&] { use("offset", "2", {{90, 60}, {100, 60}}); };
    const struct {
        const char* what;
        std::function<void()> before;
        QString distance;
        std::vector<point> sides;
        std::optional<segment> parallel;
    } cases[] = {
        {"no line offset yet", [&] { turn_circle(), offset_circle(); }, "5", {beside_end}, {}},
        {"the next press tells", [] {}, "5", {beside_start, {20, -10}}, {{{0, -5}, {40, -5}}}},
        {"after a turn", turn_circle, "10", {beside_end}, {{{0, -10}, {40, -10}}}},
        {"to the left", [] {}, "5", {{20, 10}}, {{{0, 5}, {40, 5}}}},
        {"after a circle offset and a turn",
         [&] { offset_circle(), turn_circle(); },
         "3",
         {beside_start},
         {{{0, 3}, {40, 3}}}},
    };
    for (const auto& [what, before, distance, sides, parallel] : cases) {
        SCOPED_TRACE(what);
        before();
        // Counted after the preparation, which may itself have added a circle.
        const int rows = cad_counter;
        use("offset", distance, {{20, 0}});
        click_all(sides);
        if (parallel) {
            ASSERT_EQ(cad_counter, rows + 1);
            expect_line(rows, parallel->start, parallel->end);
            EXPECT_THAT(status_line(), says("enter for repeat"));
        } else {
            // A press snapped onto the line's end tells no side, and there is none to fall back
            // on, so the tool keeps waiting for one that does.
            EXPECT_EQ(cad_counter, rows);
            EXPECT_EQ(status_line(), "mode offset click offset side");
        }
    }
}

TEST_F(SelectingTools, NoCopyOrOffsetGoesPastTheLargestNumber) {
    // The ends would go to 2e308 and 2.5e308, past the largest double of about 1.8e308. The row is
    // marked as selected directly instead of being picked by a press.
    add_line({1e308, 0}, {1.5e308, 0}).set_selected(true);
    use("copy", "", {});
    press(Qt::Key_Return);
    click_at({0, 0});
    move_to({10, 0});
    enter("1e308");
    add_line({0, 1e308}, {10, 1e308}).set_selected(true);
    // The press is below the line, but the negative distance turns the offset upward, to y =
    // 2e308. Without that change of side the result would be y = 0, which fits.
    use("offset", "-1e308", {{5, 20}});
    EXPECT_EQ(cad_counter, 2);
    EXPECT_THAT(status_line(), says("mode offset enter for repeat"));
}

TEST_F(SelectingTools, AnInsideOffsetThatLeavesNoRadiusMakesNothing) {
    add_circle({0, 0}, 20);
    add_arc({80, 0}, 20, 0, 180);
    // Inside a radius of 20, these distances would leave radii of 0 and -15.
    for (const char* typed : {"20", "35"}) {
        use("offset", typed, {{20, 0}, {5, 0}});
        use("offset", typed, {{80, 20}, {80, 5}});
    }
    EXPECT_EQ(cad_counter, 2);
}

TEST_F(SelectingTools, ArcsBendThroughADisplacedEnd) {
    add_arc({0, 0}, 10, 0, 180);
    add_arc({0, 0}, 10, 0, 180);
    // The start (10, 0) goes to (0, -20). That point, the other end (-10, 0) and the arc's old top
    // (0, 10) all lie at the root of 250 from (5, -5), the new centre. The second arc is the
    // mirror image, with its other end displaced.
    arc_stretch(0, true, false, -10, -20, 0);
    preview_displacement_arc_stretch(1, false, false, true, 10, -20, 0);
    EXPECT_THAT(cad_object(0).center(), is_at({5, -5}));
    EXPECT_THAT(cad_object(1).center(), is_at({-5, -5}));
    EXPECT_THAT(cad_object(0).as_segment(), runs({10, 0}, {-10, 0}));
}

TEST(RotatePoint, TurnsAboutTheCentreByRadians) {
    // The centre (1, 2) comes first and the point (4, 2) last: its offset (3, 0) turns into (0,
    // 3).
    EXPECT_THAT(rotate_point(1, 2, pi / 2, 4, 2), is_at({1, 5}));
}

} // namespace

} // namespace ravelin
