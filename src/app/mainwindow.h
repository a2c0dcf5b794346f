// The main window. It runs no tool code: its slots and key handlers set globals, and its UI tick
// brings the widgets up to date with them. The slots are connected by name.
#pragma once

#include "model/variables.h"

#include <QMainWindow>

#include <memory>

class QComboBox;
class QLineEdit;
class QTreeWidgetItem;
// Declared outside ravelin, as the form's class is a global one.
class Ui_MainWindow;

namespace ravelin {

// The slots for actions and buttons are named on_, then the object's name, then the signal's, and
// setupUi() connects them by that name. Renaming a slot here or an object in the form alone still
// compiles, but the link is lost.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The form has to be set up first, since the toolbar boxes and the event filters attach to its
    // widgets. The text height is then read from its box, which starts at 5.00.
    explicit MainWindow(QWidget* parent = nullptr);
    // Defined in the source file, where Ui_MainWindow is complete: unique_ptr cannot delete an
    // incomplete type.
    ~MainWindow() override;

protected:
    // Qt calls it for the timer that the constructor starts with frame_interval_ms.
    void timerEvent(QTimerEvent* event) override;
    // Queues the press for the tools, then acts on Delete and F8 itself. With Control held the key
    // is queued without text, so Ctrl+Z types nothing.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // When the window loses activation, releases of Control, Shift and Z are queued. Otherwise
    // display() could go on seeing Ctrl+Z as held and keep undoing.
    void changeEvent(QEvent* event) override;
    // Returning true keeps the key from the watched widget. The dock's keys all go to the queue;
    // those of the insert box go there only while it lags and the key types something, so arrow
    // keys still reach the box.
    bool eventFilter(QObject* receiver, QEvent* event) override;

private slots:
    // Sets both the number and the raw text at each change, so a reader of the globals needs no
    // access to the widget.
    static void on_lineEdit_insertbox_textChanged(const QString& text);

    // Tools
    void on_action_line_triggered() { start(mode_line); }
    void on_action_linestrip_triggered() { start(mode_linestrip); }
    void on_action_rectangular_triggered() { start(mode_rectangular); }
    void on_action_arc_triggered() { start(mode_arc); }
    void on_action_2p_circle_triggered() { start(mode_circle_2p); }
    void on_action_3p_circle_triggered() { start(mode_circle_3p); }
    void on_action_polygon_triggered() { start(mode_polygon); }
    void on_action_ellipse_triggered() { start(mode_ellipse); }
    void on_action_cubic_bezier_curve_triggered() { start(mode_cubic_bezier_curve); }
    void on_action_spline_triggered() { start(mode_cubic_hermite_spline); }
    void on_action_chamfer_triggered() { start(mode_chamfer); }
    void on_action_fillet_triggered() { start(mode_fillet); }
    void on_action_text_triggered() { start(mode_text); }
    void on_action_text_edit_triggered() { start(mode_text_edit); }
    void on_action_delete_triggered() { start(mode_delete); }
    void on_action_move_triggered() { start(mode_move); }
    void on_action_copy_triggered() { start(mode_copy); }
    void on_action_rotate_triggered() { start(mode_rotate); }
    void on_action_mirror_triggered() { start(mode_mirror); }
    void on_action_scale_triggered() { start(mode_scale); }
    void on_action_stretch_triggered() { start(mode_stretch); }
    void on_action_offset_triggered() { start(mode_offset); }
    void on_action_extend_triggered() { start(mode_extend); }
    void on_action_trim_triggered() { start(mode_trim); }
    void on_action_dimension_horizontal_triggered() { start_dimension("horizontal"); }
    void on_action_dimension_vertical_triggered() { start_dimension("vertical"); }
    void on_action_dimension_non_ortho_triggered() { start_dimension("non_ortho"); }
    void on_action_dimension_diameter_triggered() { start_dimension("diameter"); }
    // Connected by its exact name, so the spelling can change only together with the action's name
    // in the form.
    void on_action_dimenstion_radius_triggered() { start_dimension("radius"); }
    void on_action_dimension_angle_2p_triggered() { start_dimension("angle_2p"); }
    void on_action_dimension_angle_3p_triggered() { start_dimension("angle_3p"); }
    static void on_action_dimension_edit_triggered();
    void on_action_print_pdf_triggered();

    // Switches
    static void on_action_snap_endpoint_toggled(bool on) { mode_endpoint = on; }
    static void on_action_snap_midpoint_toggled(bool on) { mode_midpoint = on; }
    static void on_action_snap_intersection_toggled(bool on) { mode_snap_intersection = on; }
    static void on_action_snap_nearest_toggled(bool on) { mode_nearest = on; }
    static void on_action_snap_perpendicular_toggled(bool on) { mode_perpendicular = on; }
    static void on_action_snap_circlecenter_toggled(bool on) { mode_centerpoint = on; }
    static void on_action_snap_tangent_toggled(bool on) { mode_tangent = on; }
    static void on_action_snap_4p_circle_toggled(bool on) { mode_snap_circle_4p = on; }
    // F8 toggles the action too, so key and click both set mode_ortho through here.
    static void on_action_ortho_toggled(bool on) { mode_ortho = on; }
    static void on_action_background_color_toggled(bool on) { mode_background_white = on; }

    // The view
    void on_action_view_3d_toggled(bool on);
    void on_action_view_top_toggled(bool on);
    void on_action_view_cad_opengl_toggled(bool on);
    void on_action_view_cam_opengl_toggled(bool on);
    static void on_action_zoom_extend_triggered();
    static void on_action_zoom_window_triggered();
    static void on_action_zoom_plus_triggered();
    static void on_action_zoom_min_triggered();

    // The drawing as a whole
    static void on_action_undo_triggered();
    static void on_action_new_file_triggered();
    static void on_action_debug_triggered();

    // Files
    void on_action_open_file_triggered();
    void on_action_save_as_triggered();

    // The style tables
    static void on_action_edit_color_triggered();
    static void on_action_edit_linetype_triggered();
    static void on_action_linewidth_triggered();

    // CAM
    void on_toolButton_produce_gcode_clicked();
    void on_toolButton_save_gcode_clicked();
    void on_toolButton_clear_gcode_clicked();
    static void on_treeWidget_cam_itemClicked(QTreeWidgetItem* item, int column);
    static void on_action_tools_triggered();
    static void on_action_axis_triggered();
    static void on_action_postprocessor_triggered() {} // its table is edited as a file

private:
    void add_toolbar_widgets();
    // Does nothing if the free area holds the window in both directions. A window of 1400 by 900
    // on an area of 1280 by 1024 is cut to 1280 by 900, then maximized.
    void fit_to_screen();
    bool insert_box_is_behind() const;

    // The slots pass the global flag itself; step_tools() runs the step of each tool whose flag it
    // finds set.
    void start(bool& tool_flag);
    // The type is a plain word such as "non_ortho", so a misspelt one still compiles.
    void start_dimension(const QString& type);

    // The steps of the UI tick
    void serve_print_request();
    void load_treewidget();
    void gcode_preview();
    void rebuild_style_boxes();
    void take_current_style();
    void show_status_line();
    void serve_insert_box();

    std::unique_ptr<Ui_MainWindow> ui;
    // The four boxes are null until add_toolbar_widgets() has run. The toolbars own them
    // afterwards, so nothing here deletes them.
    QComboBox* color_box_ = nullptr;
    QComboBox* linetype_box_ = nullptr;
    QComboBox* linewidth_box_ = nullptr;
    QLineEdit* text_height_box_ = nullptr;

    QString shown_status_;
    // While this is false, insert_box_is_behind() is false too, and the box keeps the keys typed
    // into it.
    bool insert_box_was_wanted_ = false;
};

} // namespace ravelin
