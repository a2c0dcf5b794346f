/*
 * Drives the view through wheel, mouse and menu actions and checks which part of the drawing ends
 * up visible. The zoom_cad_* limits and aspect are shared state: width comes from the limits
 * alone, height also depends on aspect. Zooming can interrupt a drawing tool, so clicks must reach
 * the right one of the two.
 */
#include "display/zoom.h"
#include "support/window_test.h"

namespace ravelin {
namespace {

using Navigation = window_test;

double visible_width() { return zoom_cad_right - zoom_cad_left; }

// The vertical limits are stored multiplied by aspect, so they are divided by it to get drawing
// units.
box visible() {
    return {{zoom_cad_left, zoom_cad_bottom / aspect}, {zoom_cad_right, zoom_cad_top / aspect}};
}

TEST_F(Navigation, TheWheelZoomsInStepsThatSuitTheWidth) {
    zoom_home();
    // Steps are 200 wide down to a width of 200, then 50; near the lower limit of 4 they shrink to
    // 2.
    for (const double width : {600, 400, 200, 150}) {
        send_wheel(120);
        EXPECT_EQ(visible_width(), width);
    }
    for (int i = 0; i < 50; ++i)
        start("action_zoom_plus");
    EXPECT_EQ(visible_width(), 4);
    // A delta of -1 moves a full step just as 120 does: the sign decides, not the size.
    send_wheel(-1);
    EXPECT_EQ(visible_width(), 6);
    start("action_zoom_min");
    EXPECT_EQ(visible_width(), 8);
}

TEST_F(Navigation, ZoomExtendsShowsWholeObjectsAndTheOrigin) {
    const double before = visible_width();
    start("action_zoom_extend");
    EXPECT_EQ(visible_width(), before);

    add_circle({50, 900}, 100);
    start("action_zoom_extend");
    // The circle spans 800 to 1000 in y and the origin extends that down to 0, so the centre is
    // 500 and the height 1000 * 1.2.
    EXPECT_THAT(visible().center(), is_at({50, 500}));
    EXPECT_NEAR(visible().height(), 1200, 1e-6);

    // The arc's ends reach only x = -4981, but its extreme at 180 degrees is -5000. Together with
    // the circle's right edge at 150 that makes 5150.
    add_arc({0, 0}, 5000, 175, 185);
    start("action_zoom_extend");
    EXPECT_NEAR(visible().width(), 1.2 * 5150, 1e-6);
}

TEST_F(Navigation, TheZoomWindowRunsOnTopOfAToolAndNeedsASize) {
    start("action_background_color");
    start("action_line");
    const double before = visible_width();
    start("action_zoom_window");
    // Two clicks on one spot span no area, so the view has to stay as it was.
    click_at({10, 10});
    click_at({10, 10});
    EXPECT_EQ(visible_width(), before);

    start("action_zoom_window");
    click_at({100, 60});
    move_to({20, 20});
    EXPECT_EQ(pixels_near({60, 60}, Qt::black, 8), 8);
    click_at({20, 20});
    EXPECT_THAT(visible().center(), is_at({60, 40}));
    EXPECT_NEAR(visible().height(), 80, 1e-6);
    // The line tool still waits for its first point, so the zoom window kept the clicks to itself.
    EXPECT_THAT(status_line(), says("click startpoint"));
}

TEST_F(Navigation, TheMiddleButtonPansAndTheRightOneTurns) {
    const QPoint target = pixel_of({100, 50});
    send_mouse(QEvent::MouseButtonPress, pixel_of({0, 0}), Qt::MiddleButton);
    // Repeating the same move must not add up: the origin stays under the cursor however often the
    // event arrives.
    for (int i = 0; i < 20; ++i)
        send_mouse(QEvent::MouseMove, target, Qt::MiddleButton);
    EXPECT_EQ(pixel_of({0, 0}), target);

    for (const point to : {point{15, -15}, {30, 0}, {30, 30}})
        send_mouse(QEvent::MouseMove, pixel_of(to), Qt::RightButton);
    EXPECT_EQ((point{gl_rotate_x, gl_rotate_y, gl_rotate_z}), (point{1, 0, -2}));
    start("action_view_3d");
    // The angles are set outright; added to the turn above they would be -69 and 28.
    EXPECT_EQ((point{gl_rotate_x, gl_rotate_y, gl_rotate_z}), (point{-70, 0, 30}));
    start("action_view_top");
    EXPECT_EQ(gl_rotate_x, 0);
}

TEST_F(Navigation, APanInANarrowViewDoesNotRunAway) {
    view().setFixedSize(200, 600);
    look_at({}, 2);
    // Without a view this narrow the rest would prove nothing, so the test stops here.
    ASSERT_LT(aspect, 0.5);
    const QPoint target = pixel_of({10, 50});
    send_mouse(QEvent::MouseButtonPress, pixel_of({0, 0}), Qt::MiddleButton);
    for (int i = 0; i < 10; ++i)
        send_mouse(QEvent::MouseMove, target, Qt::MiddleButton);
    EXPECT_EQ(pixel_of({0, 0}), target);
}

TEST_F(Navigation, OnlyALeftPressOnItsOwnCountsAndAResizeKeepsTheWidth) {
    start("action_line");
    send_mouse(QEvent::MouseButtonPress, pixel_of({0, 0}), Qt::RightButton | Qt::LeftButton);
    send_mouse(QEvent::MouseButtonPress, pixel_of({0, 0}), Qt::MiddleButton | Qt::LeftButton);
    settle();
    EXPECT_EQ(select_click + click, 0);

    start("action_zoom_window");
    click_at({0, 0});
    EXPECT_EQ(zoom_click, 2);
    EXPECT_EQ(select_click, 1);
    EXPECT_EQ(click, 0);

    const double width = visible_width();
    const double height = visible().height();
    // Halving the view's width halves aspect, so the same visible width comes with twice the
    // height.
    view().setFixedSize(view().width() / 2, view().height());
    settle();
    EXPECT_EQ(visible_width(), width);
    EXPECT_NEAR(visible().height(), 2 * height, 1e-9);
}

TEST_F(Navigation, TheCursorIsMeasuredFromTheAnchor) {
    move_to({10, 20});
    // The anchor has to be taken between the two moves; after the second one the distance would be
    // zero.
    snapshot();
    move_to({13, 16});
    distance();
    zoom_move();
    EXPECT_THAT((point{distance_cad_mousepos_x, distance_cad_mousepos_y}), is_at({3, -4}));
    // The view shifts against the cursor, hence the opposite signs.
    EXPECT_THAT((point{zoom_left, zoom_top}), is_at({-3, 4}));

    mode_define_cw_ccw = true;
    cw_ccw();
    EXPECT_FALSE(mode_define_cw_ccw);
}

} // namespace
} // namespace ravelin
