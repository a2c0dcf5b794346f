// The state of the program. Input handlers write it, the tool steps act on it, and the drawing
// passes and the UI tick show it, all on the one GUI thread.
#pragma once

#include "geometry/point.h"

#include <QList>
#include <QString>
#include <QVector>

#include <cstdint>

namespace ravelin {

// Lets three coordinate globals be read and assigned as one point.
struct point_variable {
    double& x;
    double& y;
    double& z;

    constexpr point_variable(double& x, double& y, double& z) : x(x), y(y), z(z) {}
    point_variable(const point_variable&) = delete;

    operator point() const { return {x, y, z}; }

    point_variable& operator=(point p) {
        x = p.x;
        y = p.y;
        z = p.z;
        return *this;
    }
};

// ---- The object arrays. Rows are read and written through the views of model/rows.h. ----

inline constexpr int array_rows = 100000;
inline constexpr int int_columns = 30;
inline constexpr int double_columns = 60;

// A tool builds its objects in the preview rows, which follow the committed rows.
inline constexpr int preview_rows = 100;
inline constexpr int max_committed_rows = array_rows - preview_rows;

extern int int_cad_array[array_rows][int_columns];
extern double double_cad_array[array_rows][double_columns];
extern QString string_cad_array[array_rows];
inline int cad_counter = 0; // committed drawing rows

extern int int_cam_array[array_rows][int_columns];
extern double double_cam_array[array_rows][double_columns];
inline int cam_counter = 0;

extern int int_undo_array[array_rows][int_columns];
extern double double_undo_array[array_rows][double_columns];
extern QString string_undo_array[array_rows];
inline int undo_counter = 0;

// The solid fill: one vertex a row, three rows a triangle.
extern double double_triangle_array[array_rows][4];
extern int int_triangle_array[array_rows];
inline int triangle_counter = 0;

// ---- Tools. At most one flag is set; start_tool() sees to that. ----

inline bool mode_arc = false;
inline bool mode_circle_2p = false;
inline bool mode_circle_3p = false;
inline bool mode_cubic_hermite_spline = false;
inline bool mode_ellipse = false;
inline bool mode_line = false;
inline bool mode_linestrip = false;
inline bool mode_polygon = false;
inline bool mode_cubic_bezier_curve = false;
inline bool mode_rectangular = false;
inline bool mode_text = false;
inline bool mode_text_edit = false;
inline bool mode_chamfer = false;
inline bool mode_copy = false;
inline bool mode_delete = false;
inline bool mode_extend = false;
inline bool mode_fillet = false;
inline bool mode_mirror = false;
inline bool mode_move = false;
inline bool mode_offset = false;
inline bool mode_rotate = false;
inline bool mode_scale = false;
inline bool mode_stretch = false;
inline bool mode_trim = false;
inline bool mode_print = false;
inline bool mode_dimension = false;
inline bool mode_contour_offset = false; // the CAM step

// ---- Switches ----

inline bool mode_cad = false; // the drawing rows are shown and edited
inline bool mode_cam = false; // the CAM rows are
inline bool mode_background_white = false;
inline bool mode_ortho = false;
inline bool mode_zoom_window = false; // runs on top of whatever tool is active
inline bool mode_solid = false;       // draw the triangle rows
inline bool mode_define_cw_ccw = false;

inline bool mode_endpoint = false;
inline bool mode_midpoint = false;
inline bool mode_snap_intersection = false;
inline bool mode_nearest = false;
inline bool mode_perpendicular = false;
inline bool mode_centerpoint = false;
inline bool mode_tangent = false;
inline bool mode_snap_circle_4p = false;

// ---- Presses, keys and typed input ----

// Three small state machines. A left press adds 1; the step that sees it sets the next state.
inline int click = 0;        // of the running tool
inline int select_click = 0; // of pick and window selection
inline int zoom_click = 0;   // of the zoom window

inline int int_key = 0; // the last key pressed, until a tool takes it
inline bool key_enter = false;
inline bool key_escape = false;
inline bool key_control = false;
inline bool key_z = false;
inline bool key_shift = false;

inline QString string_user_input;     // the text of the insert box
inline double double_user_input = 0;  // the same as a number
inline bool keyboard = false;         // the next point comes as typed coordinates
inline bool relative = false;         // a typed rectangle corner counts from the first corner
inline bool entry_focus = false;      // the tool wants the focus in the insert box
inline bool clear_user_input = false; // the tool wants the insert box emptied

inline QString messagebox_text; // the prompt in the status line, as HTML

// ---- The cursor ----

inline double mouse_cad_pos_x = 0, mouse_cad_pos_y = 0, mouse_cad_pos_z = 0;
inline point_variable mouse_cad_pos{mouse_cad_pos_x, mouse_cad_pos_y, mouse_cad_pos_z};

inline double mouse_pixel_pos_x = 0, mouse_pixel_pos_y = 0; // y from the bottom of the view
inline int printer_pixel_pos_y = 0;                         // y from the top

// The point a tool takes: the cursor, unless a snap has moved it.
inline double snap_cad_pos_x = 0, snap_cad_pos_y = 0, snap_cad_pos_z = 0;
inline point_variable snap_cad_pos{snap_cad_pos_x, snap_cad_pos_y, snap_cad_pos_z};
inline double snap_dist = 0; // how far snaps and hover reach, in drawing units

// The anchor of a pan, and the first corner of the zoom window.
inline double snapshot_cad_mousepos_x = 0, snapshot_cad_mousepos_y = 0, snapshot_cad_mousepos_z = 0;
inline point_variable snapshot_cad_mousepos{snapshot_cad_mousepos_x, snapshot_cad_mousepos_y,
                                            snapshot_cad_mousepos_z};
inline double distance_cad_mousepos_x = 0, distance_cad_mousepos_y = 0, distance_cad_mousepos_z = 0;

// ---- The view ----

// The visible x limits, and the visible y limits multiplied by `aspect`: both spans are equal.
inline double zoom_cad_left = 0, zoom_cad_right = 0, zoom_cad_bottom = 0, zoom_cad_top = 0;
inline double zoom_cad_factor = 0;                                          // the zoom step
inline double zoom_left = 0, zoom_right = 0, zoom_bottom = 0, zoom_top = 0; // see zoom_move()

inline double aspect = 1; // width over height
inline double screen_pixel_width = 1, screen_pixel_height = 1;
inline double screen_cad_width = 0, screen_cad_height = 0;
inline double gl_rotate_x = 0, gl_rotate_y = 0, gl_rotate_z = 0; // degrees

inline constexpr int segments = 32;    // vertices of a drawn circle or arc
inline constexpr int gl_linewidth = 1; // of rubber bands and markers

// ---- Hover, picks and selection ----

inline constexpr int no_row = -1;
inline int select_id = no_row;                                // the row under the cursor
inline double x_start = 0, y_start = 0, x_end = 0, y_end = 0; // the selection window

// ---- The style of new objects, and the style tables it is chosen from ----

inline double current_gui_color_red_gl = 1, current_gui_color_green_gl = 1;
inline double current_gui_color_blue_gl = 1, current_gui_color_alpha_gl = 1;
inline std::uint16_t current_linetype = 0xffff;
inline double current_linetype_scale = 1;
inline double current_linewidth = 1;

// The combo box entries that the style was last taken from.
inline int current_color = -1, current_linetype_index = -1, current_linewidth_index = -1;

inline QList<int> red_list, green_list, blue_list, alpha_list;                // 0 to 255
inline QList<double> red_list_gl, green_list_gl, blue_list_gl, alpha_list_gl; // 0 to 1
inline QList<QString> comments;                                               // the layer names
inline QList<double> linetype_scale_list;
inline QList<QString> linetype_pattern_list, linetype_comment_list;
inline QList<double> linewidth_list;
inline QList<QString> linewidth_comment_list;

// ---- Requests to the UI tick, which clears them ----

inline bool update_mainwindow = false;    // rebuild the style combo boxes
inline bool bool_load_treewidget = false; // refill the contour tree and the G-code preview
inline bool print_now = false;            // render the print window

// ---- What the drafting tools keep between their steps ----

// The first two points of a three-point arc or circle.
inline double X1 = 0, Y1 = 0, Z1 = 0, X2 = 0, Y2 = 0, Z2 = 0;
inline point_variable first_pick{X1, Y1, Z1}, second_pick{X2, Y2, Z2};

inline bool bool_diameter = false, bool_radius = false; // the next circle gets a typed size

inline int polygon_sides = 5;
inline double x_center = 0, y_center = 0; // of the polygon

inline double base_x = 0, base_y = 0, base_z = 0;
inline point_variable base_point{base_x, base_y, base_z};

inline double p1x_mirror = 0, p1y_mirror = 0, p1z_mirror = 0;
inline double p2x_mirror = 0, p2y_mirror = 0, p2z_mirror = 0;
inline point_variable p1_mirror{p1x_mirror, p1y_mirror, p1z_mirror};
inline point_variable p2_mirror{p2x_mirror, p2y_mirror, p2z_mirror};

inline double rotate_degrees = 0; // of the last rotation

// The side of the last line offset, as a turn from the line's direction: 90 to the left, -90 to the
// right, 0 before the first.
inline double offset_turn = 0;

inline int id_1 = no_row, id_2 = no_row; // the two picks of chamfer, fillet, extend and trim
inline double xx = 0, yy = 0;            // where the boundary was picked
inline double chamfer_mm = 0, fillet_mm = 0;

// Whether each line of a corner was picked nearer to its start than to its end.
inline bool id_1_chamfer_startpoint = false, id_2_chamfer_startpoint = false;

// ---- CAM ----

inline QVector<int> contournumbers; // of every contour met since "clear gcode"
inline QVector<int> inside;         // what point_in_polygon() has found

// The CAM panel as it was at the last "produce gcode".
inline QString gcode_intro, gcode_outtro, gcode_startblock, gcode_offblock;
inline QString travelheight, leadin; // as typed

inline QString gcode_filename;              // in the working directory
inline bool gcode_preview_is_stale = false; // the file is not that of the last run

// The selected records of the tool, post-processor and axis tables, as typed.
inline QString extern_tool_description, extern_diameter, extern_power_rpm, extern_cutspeed;
inline QString extern_start_delay, extern_start_height, extern_cut_height, extern_end_delay;
inline QString extern_plunge_speed;

inline QString extern_post_description, extern_rapid_move_sign, extern_lineair_move_sign;
inline QString extern_circle_cw_sign, extern_circle_ccw_sign, extern_quadratic_spline_sign;
inline QString extern_spindle_delay_sign, extern_tool_sign, extern_feedrate_sign;
inline bool extern_display_line_nr = false;

inline QString extern_axis_base_description, extern_x_axis_sign, extern_y_axis_sign;
inline QString extern_x_home_pos, extern_y_home_pos;
inline QString extern_axis_head_description, extern_z_axis_sign, extern_z_travelheight;
inline QString extern_z_home_pos, extern_x_offset, extern_y_offset, extern_z_offset;

// ---- The solid fill ----

inline int current_gui_color = 7;
inline double solid_color_red = 0, solid_color_green = 0, solid_color_blue = 0;
inline double solid_color_alpha = 0;

// ---- Files and printing ----

inline QString filename_in;  // the DXF file being imported
inline QString filename_out; // the DXF file being exported, or a print's name without extension
inline QString sPath;        // what was last clicked in the DXF file dialog

// The corners of the print window in pixels of the view, y from the top.
inline int print_x0 = 0, print_y0 = 0, print_x1 = 0, print_y1 = 0;
inline double preview_x = 0, preview_y = 0; // the fixed corner of its band, in the drawing

inline int margin_left = 0, margin_right = 0, margin_top = 0, margin_bottom = 0; // millimetres
inline QList<int> papersize; // width and height in millimetres
inline QString file_type;    // "pdf" or "png"

// ---- Dimensions and text ----

inline QString dimension_type;
inline double arrow_lenght = 10, arrow_height = 5, dimension_text_height = 5;

// What the dimension tool has picked so far: up to three points, or the two lines of an angle.
inline double p0x = 0, p0y = 0, p0z = 0, p1x = 0, p1y = 0, p1z = 0, p2x = 0, p2y = 0, p2z = 0;
inline point_variable dimension_pick_0{p0x, p0y, p0z};
inline point_variable dimension_pick_1{p1x, p1y, p1z};
inline point_variable dimension_pick_2{p2x, p2y, p2z};
inline int angle_select_1 = no_row, angle_select_2 = no_row;

inline double text_height = 0;
inline double text_pos_x = 0, text_pos_y = 0; // where the text tool's text will go
inline QString text_edit_string;              // on its way to or from the text dialog

} // namespace ravelin
