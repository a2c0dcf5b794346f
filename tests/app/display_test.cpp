/*
 * Drives the tools through keys and clicks and checks whether the running tool, the insert box or
 * the undo step takes each key. The tests read the program's shared mode flags, drawing rows and
 * status line straight after the input, so the order of starts, presses and frames is part of each
 * case.
 */
#include "support/drafting_test.h"

#include <QLineEdit>
#include <QToolBar>

namespace ravelin {
namespace {

using Dispatcher = drafting_test;

TEST_F(Dispatcher, EscapeEndsTheToolAndEnterStartsItAgain) {
    add_line({0, 0}, {50, 0}).set_start_neighbor(7);
    start("action_zoom_window");
    start("action_line");
    click_at({10, 10}); // the first corner of the zoom window
    press(Qt::Key_Escape);
    // Two tools are open at once: Escape ends the line tool but leaves the zoom window waiting for
    // its clicks, and it resets the neighbour 7 to 0.
    EXPECT_FALSE(mode_line);
    EXPECT_TRUE(mode_zoom_window);
    EXPECT_EQ(cad_object(0).start_neighbor(), 0);
    EXPECT_EQ(status_line(), "");

    press(Qt::Key_Return);
    EXPECT_TRUE(mode_line);
    const double width = zoom_cad_right - zoom_cad_left;
    click_at({20, 20}); // still the zoom window's
    click_at({60, 40});
    EXPECT_LT(zoom_cad_right - zoom_cad_left, width);
    EXPECT_FALSE(mode_zoom_window);
    EXPECT_THAT(status_line(), says("click startpoint"));
}

TEST_F(Dispatcher, EnterWithoutAToolOnlyDropsTheSelection) {
    add_line({0, 0}, {50, 0}).set_selected(true);
    press(Qt::Key_Return);
    EXPECT_FALSE(cad_object(0).selected());
    EXPECT_EQ(status_line(), "");
}

TEST_F(Dispatcher, HeldControlZRestoresInEveryFrame) {
    draw_line({0, 0}, {50, 0});
    const auto before = drawing();
    draw_line({0, 10}, {50, 10});
    hold(Qt::Key_Control);
    hold(Qt::Key_Z);
    EXPECT_EQ(drawing(), before);
    // The end point is spoilt by hand. While both keys stay down one frame restores it; once Z is
    // released the same change survives a frame.
    cad_object(0).set_end_point({9, 9});
    frame();
    EXPECT_EQ(drawing(), before);

    release(Qt::Key_Z);
    cad_object(0).set_end_point({9, 9});
    frame();
    EXPECT_NE(drawing(), before);
}

// The insert box keeps what it types; the rest goes to the window.
TEST_F(Dispatcher, KeysReachTheToolsUnlessTheInsertBoxTypesThem) {
    add_line({0, 0}, {50, 0}).set_selected(true);
    add_line({0, 10}, {50, 10});
    start("action_line");
    press(Qt::Key_Delete);
    // The deleted row stays behind as an empty one, so the second line keeps its index 1.
    EXPECT_EQ(cad_object(0).type(), type_empty);
    EXPECT_EQ(cad_object(1).type(), type_line);

    press(Qt::Key_A);
    type("z");
    EXPECT_FALSE(key_z);
    EXPECT_NE(int_key, Qt::Key_Z);
    EXPECT_EQ(child<QLineEdit>(window(), "lineEdit_insertbox").text(), "z");

    auto& height_box = child<QLineEdit>(child<QToolBar>(window(), "toolBar_text"));
    height_box.clear();
    tick();
    EXPECT_EQ(text_height, 0);
}

} // namespace
} // namespace ravelin
