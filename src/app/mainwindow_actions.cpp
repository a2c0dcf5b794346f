// The slots of the menus and toolbars.
#include "app/mainwindow.h"

#include "annotation/dialog_dimension_edit.h"
#include "annotation/text_pass.h"
#include "app/display.h"
#include "display/zoom.h"
#include "model/row_operations.h"
#include "model/tool_protocol.h"
#include "model/undo.h"
#include "styles/dialog_color.h"
#include "styles/dialog_linetype.h"
#include "styles/dialog_linewidth.h"
#include "ui_mainwindow.h"

namespace ravelin {
namespace {

// The angles are absolute and in degrees. They are only stored here; the next timed repaint
// applies them in paintGL().
void turn_view_to(double x, double y, double z) {
    gl_rotate_x = x;
    gl_rotate_y = y;
    gl_rotate_z = z;
}

} // namespace

// Clearing insert_box_was_wanted_ matters while the entry box floats in a window of its own: that
// window still counts the box as its focus widget, so only the cleared flag makes the next
// serve_insert_box() focus it and select the old value for the new tool.
void MainWindow::start(bool& tool_flag) {
    start_tool(tool_flag);
    ui->openGLWidget->setFocus(); // so that the tool's letter keys reach it
    insert_box_was_wanted_ = false;
}

// The type is stored first, so it is already in place when the tool starts.
void MainWindow::start_dimension(const QString& type) {
    dimension_type = type;
    start(mode_dimension);
}

void MainWindow::on_action_dimension_edit_triggered() {
    messagebox_text = "<b><i>mode dimension format</i></b>";
    Dialog_dimension_edit().exec();
}

// Checks the white background while the print area is picked; serve_print_request() unchecks it
// again after rendering.
void MainWindow::on_action_print_pdf_triggered() {
    start(mode_print);
    ui->action_background_color->setChecked(true);
}

// Unchecking the other action fires its own toggled(false), which returns at the same guard, so
// the two slots cannot call each other endlessly. Switching this view off by itself leaves the
// angles as they are.
void MainWindow::on_action_view_3d_toggled(bool on) {
    if (!on)
        return;
    ui->action_view_top->setChecked(false);
    turn_view_to(-70, 0, 30);
}

void MainWindow::on_action_view_top_toggled(bool on) {
    if (!on)
        return;
    ui->action_view_3d->setChecked(false);
    turn_view_to(0, 0, 0);
}

// Here, too, only switching on has an effect, so unchecking the CAM action below comes back as a
// call that does nothing.
void MainWindow::on_action_view_cad_opengl_toggled(bool on) {
    if (!on)
        return;
    mode_cad = true;
    mode_cam = false;
    ui->action_view_cam_opengl->setChecked(false);
}

// This only opens the CAM panel; "produce gcode" switches the view.
void MainWindow::on_action_view_cam_opengl_toggled(bool on) {
    if (!on)
        return;
    ui->dockWidget->show();
    ui->action_view_cad_opengl->setChecked(false);
}

void MainWindow::on_action_zoom_extend_triggered() { zoom_extends(extent_of_texts()); }

void MainWindow::on_action_zoom_window_triggered() {
    zoom_click = 0;
    mode_zoom_window = true;
}

void MainWindow::on_action_zoom_plus_triggered() { zoom_in(); }

void MainWindow::on_action_zoom_min_triggered() { zoom_out(); }

void MainWindow::on_action_undo_triggered() { undo(); }

// The tool is cancelled before its rows disappear, and the undo step is taken while the rows still
// exist. An empty drawing adds no step.
void MainWindow::on_action_new_file_triggered() {
    cancel_tool();
    if (cad_counter > 0)
        update_undo_array();
    empty_cad_array();
    empty_cam_array();
    empty_triangle_array();
}

void MainWindow::on_action_debug_triggered() {
    stop_tool();
    purge_array();
}

void MainWindow::on_action_edit_color_triggered() { Dialog_color().exec(); }

void MainWindow::on_action_edit_linetype_triggered() { Dialog_linetype().exec(); }

void MainWindow::on_action_linewidth_triggered() { Dialog_linewidth().exec(); }

} // namespace ravelin
