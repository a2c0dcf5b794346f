/*
 * Compares the drawing before a change with the drawing after undo. A single step is kept, so a
 * second undo does nothing, and actions that change nothing must not replace that step.
 */
#include "support/window_test.h"

namespace ravelin {
namespace {

using Undo = window_test;

TEST_F(Undo, TakesBackTheLastObjectOnly) {
    draw_line({0, 0}, {100, 0});
    const auto before = drawing();
    draw_line({0, 50}, {100, 50});
    start("action_undo");
    EXPECT_EQ(drawing(), before);
    // The line must vanish from the screen too, not just from the rows.
    EXPECT_EQ(pixels_near({50, 50}, Qt::white), 0);
    start("action_undo");
    EXPECT_EQ(drawing(), before);
}

TEST_F(Undo, ControlZTakesBackAStripSegmentAndEndsTheTool) {
    start("action_linestrip");
    // Three clicks make two segments, and undo leaves one.
    for (const point p : {point{0, 0}, {50, 0}, {50, 50}})
        click_at(p);
    move_to({0, 50});
    press(Qt::Key_Return); // not the tool's own key
    hold(Qt::Key_Control);
    press(Qt::Key_Z);
    release(Qt::Key_Control);
    EXPECT_EQ(cad_counter, 1);
    EXPECT_FALSE(mode_linestrip);
}

TEST_F(Undo, BringsBackWhatNewFileOrTheDeleteKeyRemoved) {
    add_text({5, 5}, "label");
    add_line({0, 0}, {9, 9});
    const auto before = drawing();

    cam_counter = 1;
    cam_object(0).set_type(type_line);
    triangle_counter = 3;
    start("action_new_file");
    // The drawing is already empty here. Storing a step now would lose the objects that the first
    // call removed.
    start("action_new_file");
    EXPECT_EQ(cad_counter + cam_counter + triangle_counter, 0);
    EXPECT_EQ(cam_object(0).type(), type_empty);
    start("action_undo");
    EXPECT_EQ(drawing(), before);

    cad_object(0).set_selected(true);
    press(Qt::Key_Delete);
    // The second press finds nothing to delete, and the purge that follows just closes the gap.
    // Neither may replace the step of the first press.
    press(Qt::Key_Delete);
    start("action_debug");
    EXPECT_EQ(cad_counter, 1);
    start("action_undo");
    EXPECT_EQ(drawing(), before);
}

} // namespace
} // namespace ravelin
