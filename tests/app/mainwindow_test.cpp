/*
 * Checks the main window with events and real widgets: that its boxes, docks and buttons fit, show
 * and respond, and that input arriving faster than the frames keeps its order. Tests that need
 * several events between two frames use the send_ calls and then settle(); the others look at the
 * state after each start, press or type. Widgets are found by object name, so renaming one breaks
 * the tests that name it. Mode flags and drawing arrays are shared with the program and are read
 * or set directly.
 */
#include "model/input_queue.h"
#include "support/drafting_test.h"

#include <QAction>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>

#include <sys/mman.h>
#include <unistd.h>

namespace ravelin {
namespace {

// How much of an array the process holds in memory, in whole pages.
template <class Element, std::size_t rows>
std::size_t resident_bytes(const Element (&array)[rows]) {
    // mincore wants an address on a page boundary, so the start is rounded down, and it fills one
    // byte for each page begun. With pages of 4096, an array of 10000 bytes at address 4100 gives
    // begin 4096 and end 14100, which is 10004 bytes and so 3 pages.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(array) / page * page;
    const auto end = reinterpret_cast<std::uintptr_t>(array + rows);
    std::vector<unsigned char> in_memory((end - begin + page - 1) / page);
    if (mincore(reinterpret_cast<void*>(begin), end - begin, in_memory.data()) != 0)
        throw std::runtime_error("mincore failed");
    // The lowest bit of each byte tells whether the page is resident. The first and last page
    // count in full even where other variables share them.
    return page * std::count_if(in_memory.begin(), in_memory.end(),
                                [](unsigned char flags) { return flags & 1; });
}

std::size_t resident_bytes_of_the_arrays() {
    return resident_bytes(int_cad_array) + resident_bytes(double_cad_array) +
           resident_bytes(int_cam_array) + resident_bytes(double_cam_array) +
           resident_bytes(int_undo_array) + resident_bytes(double_undo_array) +
           resident_bytes(double_triangle_array) + resident_bytes(int_triangle_array);
}

class Window : public drafting_test {
protected:
    // Keystrokes with no frame between them.
    void send_text(const QString& text) {
        for (const QChar letter : text) {
            // Qt's codes for letters and digits equal the upper-case character, so 'a' becomes
            // 0x41, which is Qt::Key_A. Return and Backspace have codes of their own and need the
            // two special cases.
            const int key = letter == '\r'   ? int{Qt::Key_Return}
                            : letter == '\b' ? int{Qt::Key_Backspace}
                                             : letter.toUpper().unicode();
            send_keystroke(key, letter);
        }
    }
};

TEST_F(Window, EveryToolbarButtonShowsAPictureOfItsOwn) {
    QVector<QImage> seen;
    for (const QToolBar* toolbar : window().findChildren<QToolBar*>()) {
        for (const QAction* action : toolbar->actions()) {
            if (action->objectName().isEmpty())
                continue; // a separator or a box
            // Comparing the rendered pixels also catches two differently named icons that look
            // alike. An icon that fails to load gives an empty pixmap, which the size check
            // reports.
            const QImage picture = action->icon().pixmap(20).toImage();
            EXPECT_EQ(picture.size(), QSize(20, 20)) << action->objectName().toStdString();
            EXPECT_FALSE(seen.contains(picture)) << action->objectName().toStdString();
            seen.append(picture);
        }
    }
    EXPECT_EQ(seen.size(), 66);
}

TEST_F(Window, TheArraysCostMemoryOnlyAsTheyFill) {
    draw_line({0, 0}, {10, 0});
    // The undo is there so that the undo arrays have been used as well before the measurement.
    start("action_undo");
    const std::size_t in_use = resident_bytes_of_the_arrays();
    EXPECT_LT(in_use, sizeof int_cad_array); // the smallest of the large arrays

    // A page that was never written takes up no memory. This row lies far from those in use, so a
    // single write must bring in at least one more page.
    double_undo_array[array_rows / 2][0] = 1;
    EXPECT_GT(resident_bytes_of_the_arrays(), in_use);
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
    // The A before it has put the typing into the insert box, so this Delete edits text there;
    // without the A it would empty the selected row.
    press(Qt::Key_Delete);
    EXPECT_EQ(cad_object(0).type(), type_line);
}

TEST_F(Window, TypingReplacesTheValueThatAnEarlierToolLeft) {
    start("action_chamfer");
    type("5");
    start("action_fillet");
    EXPECT_THAT(status_line(), says("input value : 5,"));
    // The old 5 is offered as it stands, but the first new digit replaces it; appending would give
    // 512.
    type("12");
    EXPECT_THAT(status_line(), says("input value : 12,"));
}

TEST_F(Window, TypingAheadOfTheFramesArrivesInOrder) {
    start("action_linestrip");
    // The backspace takes the 9 out of "10,29" and the 0 makes it "10,20". All of this is sent
    // before the first frame, so one key lost or swapped would move a corner.
    send_text("a10,29\b0\ra40,20\r");
    settle();

    start("action_ortho"); // now the insert box has the focus to begin with
    // The cursor stands straight above the last point (40, 20), so the bare numbers are lengths
    // upwards: 25 leads to y = 45 and 30 more to y = 75.
    move_to({40, 140});
    send_text("25\r30\r");
    settle();
    ASSERT_EQ(cad_counter, 3);
    expect_line(0, {10, 20}, {40, 20});
    expect_line(1, {40, 20}, {40, 45});
    expect_line(2, {40, 45}, {40, 75});

    select_for("rotate", {{25, 20}});
    send_text("90");
    // The click must come after the 90 and before the y. A quarter turn about the origin takes (x,
    // y) to (-y, x), so (10, 20) ends at (-20, 10).
    send_click({0, 0});
    send_text("y");
    settle();
    expect_line(0, {-20, 10}, {-20, 40});

    start("action_chamfer");
    move_to({-20, 35});
    send_text("7");
    // The click follows the 7 with no frame between, and the tool must still have the typed value
    // when it handles the click.
    send_click({-20, 35});
    settle();
    EXPECT_EQ(chamfer_mm, 7);
}

TEST_F(Window, TheInsertBoxWorksWhileItsDockFloats) {
    auto& box = child<QLineEdit>(window(), "lineEdit_insertbox");
    // A floating dock is a window of its own, so keys and focus have to cross between two windows.
    child<QDockWidget>(window(), "dockWidget_5").setFloating(true);
    start("action_line");
    for (const char* typed : {"a", "1", "0", ",5"})
        type(typed);
    EXPECT_EQ(box.text(), "10,5");

    // Sent to the box itself and not to the drawing view; the tool must receive the finished
    // coordinate all the same.
    QKeyEvent enter_in_the_box(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&box, &enter_in_the_box);
    settle();
    EXPECT_THAT(status_line(), says("click endpoint"));
}

TEST_F(Window, TheRepeatsOfAHeldKeyDoNotPileUp) {
    for (int i = 0; i < 10; ++i) {
        // The last argument marks the event as an auto-repeat. One frame must clear all ten, or a
        // held key would go on acting after its release.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
        QApplication::sendEvent(&view(), &repeat);
    }
    frame();
    EXPECT_FALSE(input_is_waiting());
}

TEST_F(Window, TheCamButtonOnlyOpensThePanelAndTheCadButtonShowsTheDrawing) {
    const auto& panel = child<QDockWidget>(window(), "dockWidget");
    EXPECT_FALSE(panel.isVisible());
    start("action_view_cam_opengl");
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(mode_cad);
    EXPECT_FALSE(child<QAction>(window(), "action_view_cad_opengl").isChecked());

    // The CAM button has left the CAD mode on, so the mode is switched by hand to give the CAD
    // button something to undo.
    std::swap(mode_cad, mode_cam);
    start("action_view_cad_opengl");
    EXPECT_TRUE(mode_cad && !mode_cam);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_FALSE(child<QAction>(window(), "action_view_cam_opengl").isChecked());
}

// The screen of the tests has room for the window; those of small laptops have less.
TEST_F(Window, ASmallScreenHoldsTheWholeWindow) {
    EXPECT_EQ(window().size(), QSize(1400, 1000));
    const auto& cam_button =
        *child<QToolBar>(window(), "toolBar_cad_cam")
             .widgetForAction(&child<QAction>(window(), "action_view_cam_opengl"));
    for (const QSize screen : {QSize(1280, 720), QSize(1366, 768), QSize(1280, 690)}) {
        window().resize(screen);
        tick();
        // A layout whose minimum is larger than the screen would not let the window shrink this
        // far.
        EXPECT_EQ(window().size(), screen);
        const QRect in_view = window().rect();
        for (const char* name : {"textBrowser", "lineEdit_insertbox", "lineEdit_mousecadpos_x",
                                 "lineEdit_mousecadpos_y"}) {
            const auto& box = child<QWidget>(window(), name);
            EXPECT_TRUE(in_view.contains(QRect(box.mapTo(&window(), QPoint()), box.size())))
                << name << " on " << screen.width() << " x " << screen.height();
        }
        EXPECT_TRUE(cam_button.isVisible());
        EXPECT_TRUE(
            in_view.contains(QRect(cam_button.mapTo(&window(), QPoint()), cam_button.size())));
    }
}

// Whether all of it shows: nothing of the window covers it or cuts it off.
bool shows_whole(const QWidget& widget) {
    // The visible region leaves out what parents clip, so a strip scrolled out of view makes its
    // bounding rectangle smaller than the widget.
    return widget.isVisible() && widget.visibleRegion().boundingRect() == widget.rect();
}

// Where the window is lower than the panel, the panel scrolls, and the bottom dock stays whole.
TEST_F(Window, OnEveryScreenEachControlOfTheCamPanelCanBeScrolledToAndTheBottomDockShows) {
    start("action_view_cam_opengl");
    auto& panel = child<QScrollArea>(window(), "scrollArea_cam");
    for (const QSize screen : {QSize(1400, 1000), QSize(1600, 900), QSize(1366, 768),
                               QSize(1280, 720), QSize(1280, 690)}) {
        const std::string on =
            std::to_string(screen.width()) + " x " + std::to_string(screen.height());
        window().resize(screen);
        frame();
        ASSERT_EQ(window().size(), screen) << on;
        // Where the panel fits, it is as it was drawn, with no scroll bar.
        const bool fits = screen.height() >= 1000;
        // The height alone decides: 1600 x 900 is wider than the first size and still needs the
        // bar.
        EXPECT_EQ(panel.verticalScrollBar()->isVisible(), !fits) << on;
        for (const char* name :
             {"plainTextEdit_gcode_intro", "plainTextEdit_tool_start_block",
              "plainTextEdit_tool_off_block", "plainTextEdit_gcode_outtro", "lineEdit_travelheight",
              "lineEdit_lead_in", "toolButton_clear_gcode", "toolButton_produce_gcode",
              "treeWidget_cam", "plainTextEdit_gcode_preview", "lineEdit_gcode_filename",
              "toolButton_save_gcode"}) {
            auto& control = child<QWidget>(window(), name);
            if (!fits) { // as far as it takes to see all of the control
                // Taken in the coordinates of the scrolled content, which do not change with the
                // scroll position.
                const QPoint middle = control.mapTo(panel.widget(), control.rect().center());
                // Half the size on each side of the middle covers the control, and the extra pixel
                // makes up for rounding: at a height of 24 the middle is 11, and 13 each way
                // reaches past both edges.
                panel.ensureVisible(middle.x(), middle.y(), control.width() / 2 + 1,
                                    control.height() / 2 + 1);
            }
            EXPECT_TRUE(shows_whole(control)) << name << " on " << on;
        }
        for (const char* name : {"textBrowser", "lineEdit_insertbox", "lineEdit_mousecadpos_x",
                                 "lineEdit_mousecadpos_y"})
            EXPECT_TRUE(shows_whole(child<QWidget>(window(), name))) << name << " on " << on;
    }
}

TEST_F(Window, AToolsDialogOpensAfterTheFrameAndHoldsBackTheSteps) {
    start("action_line");
    // The handler is set before the dialog opens, because exec() does not return until the dialog
    // closes.
    on_dialog([&](QDialog&) {
        send_click({0, 0});
        frame();
        frame();
        // Two frames pass under the dialog, yet the click is not handed to the line tool. It is
        // kept, not dropped: after the dialog it becomes the start point, and the tool asks for
        // the end point.
        EXPECT_EQ(click, 0);
    });
    run_after_frame([] { QDialog().exec(); });
    frame();
    settle();
    EXPECT_THAT(status_line(), says("click endpoint"));
}

} // namespace
} // namespace ravelin
