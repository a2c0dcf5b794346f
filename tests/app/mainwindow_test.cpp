#include "support/window_test.h"

#include <QAction>
#include <QDockWidget>
#include <QLineEdit>
#include <QToolBar>

namespace ravelin {
namespace {

using Window = window_test;

TEST_F(Window, EveryToolbarButtonShowsAPictureOfItsOwn) {
    QVector<QImage> seen;
    for (const QToolBar* toolbar : window().findChildren<QToolBar*>()) {
        for (const QAction* action : toolbar->actions()) {
            if (action->objectName().isEmpty())
                continue; // a separator or a box
            const QImage picture = action->icon().pixmap(20).toImage();
            EXPECT_EQ(picture.size(), QSize(20, 20)) << action->objectName().toStdString();
            EXPECT_FALSE(seen.contains(picture)) << action->objectName().toStdString();
            seen.append(picture);
        }
    }
    EXPECT_EQ(seen.size(), 66);
}

TEST_F(Window, TheBoxesFollowTheCursorAndGiveTheTextHeight) {
    move_to({12.5, -3});
    EXPECT_EQ(child<QLineEdit>(window(), "lineEdit_mousecadpos_x").text(), "12.500000");
    EXPECT_EQ(child<QLineEdit>(window(), "lineEdit_mousecadpos_y").text(), "-3.000000");

    EXPECT_EQ(text_height, 5);
    auto& height_box = child<QLineEdit>(child<QToolBar>(window(), "toolBar_text"));
    height_box.setFocus();
    height_box.selectAll();
    type("7.5");
    EXPECT_EQ(text_height, 7.5);

    start("menu_action_line");
    press(Qt::Key_A);
    EXPECT_THAT(status_line(), says("input startpoint"));
}

TEST_F(Window, DeleteInTheInsertBoxSparesTheSelection) {
    add_line({0, 0}, {9, 9}).set_selected(true);
    start("action_line");
    press(Qt::Key_A);
    press(Qt::Key_Delete);
    EXPECT_EQ(cad_object(0).type(), type_line);
}

TEST_F(Window, TypingReplacesTheValueThatAnEarlierToolLeft) {
    start("action_chamfer");
    type("5");
    start("action_fillet");
    EXPECT_THAT(status_line(), says("input value : 5,"));
    type("12");
    EXPECT_THAT(status_line(), says("input value : 12,"));
}

TEST_F(Window, TheCamButtonOnlyOpensThePanel) {
    const auto& panel = child<QDockWidget>(window(), "dockWidget");
    EXPECT_FALSE(panel.isVisible());
    start("action_view_cam_opengl");
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(mode_cad);
    EXPECT_FALSE(child<QAction>(window(), "action_view_cad_opengl").isChecked());
}

TEST_F(Window, AToolsDialogOpensAfterTheFrameAndHoldsBackTheSteps) {
    start("action_line");
    on_dialog([&](QDialog&) {
        send_click({0, 0});
        frame();
        frame();
        EXPECT_EQ(click, 0);
    });
    run_after_frame([] { QDialog().exec(); });
    frame();
    settle();
    EXPECT_THAT(status_line(), says("click endpoint"));
}

} // namespace
} // namespace ravelin
