/*
 * Drives the line and line strip tools with simulated clicks, keys and typed text, and compares
 * what they leave in the drawing. A finished line takes the next row and raises cad_counter, so
 * row 0 is the first line of a test, while the preview shows on screen without being counted. The
 * status line and the pixels near a point stand in for what the user would see.
 */
#include "support/window_test.h"

#include <QAction>

namespace ravelin {
namespace {

using Lines = window_test;

segment line_of(int row) { return cad_object(row).as_segment(); }

TEST_F(Lines, TwoClicksMakeALineAndEnterRepeats) {
    start("action_line");
    EXPECT_EQ(status_line(), "mode line absolute coordinate input \nor click startpoint..");
    click_at({-50, 10});
    // The cursor alone makes a white preview but no row, which is why the count is still 0 here.
    move_to({50, 10});
    EXPECT_EQ(cad_counter, 0);
    EXPECT_GT(pixels_near({0, 10}, Qt::white), 0);

    click_at({50, 30});
    ASSERT_EQ(cad_counter, 1);
    EXPECT_THAT(line_of(0), runs({-50, 10}, {50, 30}));
    EXPECT_THAT(cad_object(0).mid_point(), is_at({0, 20}));
    EXPECT_EQ(status_line(), "mode line enter for repeat or Esc for cancel");

    press(Qt::Key_Enter);
    click_at({0, 0});
    click_at({0, 5});
    EXPECT_EQ(cad_counter, 2);
}

TEST_F(Lines, TypedPointsNeedNoClickAtAll) {
    start("action_linestrip");
    for (const char* typed : {"1.25,2,3", "40,2", "40,-7.5,1"}) {
        press(Qt::Key_A);
        enter(typed);
    }
    press(Qt::Key_Escape);
    ASSERT_EQ(cad_counter, 2);
    EXPECT_THAT(line_of(0), runs({1.25, 2, 3}, {40, 2}));
    EXPECT_THAT(line_of(1), runs({40, 2}, {40, -7.5, 1}));
    EXPECT_EQ(preview_row().type(), type_empty);
}

TEST_F(Lines, OrthoFollowsTheDominantAxisAndTakesATypedDistance) {
    start("action_linestrip");
    press(Qt::Key_F8);
    click_at({0, 0});
    // From (0, 0) the step up of 40 outweighs the 10 sideways, so the end becomes (0, 40). From
    // there the cursor at (-30, 45) lies 30 to the left and 5 up, and the typed 25 is measured to
    // the left: (-25, 40).
    click_at({10, 40});
    move_to({-30, 45});
    enter("25");
    ASSERT_EQ(cad_counter, 2);
    EXPECT_THAT(line_of(0), runs({0, 0}, {0, 40}));
    EXPECT_THAT(line_of(1), runs({0, 40}, {-25, 40}));

    press(Qt::Key_F8); // from within the insert box
    EXPECT_FALSE(child<QAction>(window(), "action_ortho").isChecked());
    press(Qt::Key_A);
    EXPECT_THAT(status_line(), says("input endpoint"));
}

TEST_F(Lines, InputBetweenTwoFramesIsNotLost) {
    start("action_linestrip");
    // Three clicks and two keys go out before settle(); three points make two lines, in the order
    // sent.
    for (const point p : {point{0, 0}, {50, 0}, {50, 50}})
        send_click(p);
    send_keystroke(Qt::Key_Escape);
    send_keystroke(Qt::Key_Return); // overruled by the Escape
    settle();
    ASSERT_EQ(cad_counter, 2);
    EXPECT_THAT(line_of(0), runs({0, 0}, {50, 0}));
    EXPECT_THAT(line_of(1), runs({50, 0}, {50, 50}));
    EXPECT_FALSE(mode_linestrip);

    send_click({9, 9}); // but it does not reach a tool that starts later
    start("action_line");
    EXPECT_THAT(status_line(), says("click startpoint"));
}

TEST_F(Lines, AnAbandonedPreviewLeavesNothing) {
    const std::function<void()> ways_out[] = {[&] { press(Qt::Key_Escape); },
                                              [&] { press(Qt::Key_Return); },
                                              [&] { start("action_linestrip"); }};
    for (const auto& leave : ways_out) {
        start("action_line");
        click_at({0, 0});
        move_to({100, 0});
        leave();
        EXPECT_EQ(pixels_near({50, 0}, Qt::white), 0);
    }
    EXPECT_EQ(cad_counter, 0);
}

TEST_F(Lines, ANewObjectInheritsNothingFromItsRow) {
    draw_line({0, 0}, {10, 0});
    const auto fresh = drawing();
    start("action_new_file");
    add_text({5, 5}, "stale");
    start("action_new_file");
    draw_line({0, 0}, {10, 0});
    EXPECT_EQ(drawing(), fresh);
}

TEST_F(Lines, AFullDrawingRefusesTheNextLineAndSaysSo) {
    // Leaves room for one row: the first line takes it, the second has to be refused without a
    // trace on screen.
    cad_counter = max_committed_rows - 1;
    draw_line({0, 0}, {10, 0});
    draw_line({0, 50}, {10, 50});
    EXPECT_EQ(cad_counter, max_committed_rows);
    EXPECT_THAT(status_line(), says("do not fit"));
    EXPECT_EQ(pixels_near({5, 50}, Qt::white), 0);
}

} // namespace
} // namespace ravelin
