// Views of one row of the object arrays: the only place that knows which column holds what.
// A view is as cheap as a pointer and is passed by value; like a pointer, a const view still
// writes its row. No setter stores a value that is not finite.
#pragma once

#include "geometry/circle.h"
#include "geometry/curves.h"
#include "geometry/segment.h"
#include "model/variables.h"

#include <algorithm>
#include <array>

namespace ravelin {

enum object_type : int {
    type_empty = 0, // also a deleted object, until purge_array() frees its slot
    type_line = 1,
    type_circle = 2,
    type_arc = 3,
    type_ellipse = 4,
    type_bezier = 5,
    type_hermite = 6, // one segment of a Catmull-Rom spline
    type_text = 10,
};

// What the carrier row of a dimension measures.
enum dimension_kind : int {
    dimension_none = 0,
    dimension_horizontal = 1,
    dimension_vertical = 2,
    dimension_non_ortho = 3,
    dimension_diameter = 4,
    dimension_radius = 5,
    dimension_angle = 6,
};

// Each from 0 to 1.
struct rgba {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    bool same_rgb(const rgba& other) const {
        return red == other.red && green == other.green && blue == other.blue;
    }
};

inline constexpr rgba white{1, 1, 1};
inline constexpr rgba black{0, 0, 0};
inline constexpr rgba blue{0, 0, 1};

struct line_style {
    rgba color;
    int stipple_pattern = 0xffff; // bit 0 is drawn first
    double stipple_scale = 1;
    double line_width = 1; // pixels
};

// The columns that drawing rows and CAM rows share.
class row_view {
public:
    object_type type() const { return static_cast<object_type>(ints_[0]); }
    void set_type(object_type value) const { ints_[0] = value; }
    bool is_round() const { return type() == type_circle || type() == type_arc; }

    // ---- Geometry ----

    point start_point() const { return xyz(0); }
    void set_start_point(point p) const { set_xyz(0, p); }
    point end_point() const { return xyz(3); }
    void set_end_point(point p) const { set_xyz(3, p); }
    point center() const { return xyz(6); }
    void set_center(point p) const { set_xyz(6, p); }
    double radius_a() const { return doubles_[9]; }
    void set_radius_a(double value) const { set_double_column(9, value); }
    double radius_b() const { return doubles_[10]; }
    void set_radius_b(double value) const { set_double_column(10, value); }
    double angle_start() const { return doubles_[11]; }
    void set_angle_start(double value) const { set_double_column(11, value); }
    double angle_end() const { return doubles_[12]; }
    void set_angle_end(double value) const { set_double_column(12, value); }
    double char_height() const { return doubles_[13]; }
    void set_char_height(double value) const { set_double_column(13, value); }
    point mid_point() const { return xyz(15); }
    void set_mid_point(point p) const { set_xyz(15, p); }
    point quadrant_left() const { return xyz(25); }
    void set_quadrant_left(point p) const { set_xyz(25, p); }
    point quadrant_right() const { return xyz(28); }
    void set_quadrant_right(point p) const { set_xyz(28, p); }
    point quadrant_top() const { return xyz(31); }
    void set_quadrant_top(point p) const { set_xyz(31, p); }
    point quadrant_bottom() const { return xyz(34); }
    void set_quadrant_bottom(point p) const { set_xyz(34, p); }
    point focus_1() const { return xy(40); }
    void set_focus_1(point p) const { set_xy(40, p); }
    point focus_2() const { return xy(42); }
    void set_focus_2(point p) const { set_xy(42, p); }
    double major_axis_length() const { return doubles_[44]; }
    void set_major_axis_length(double value) const { set_double_column(44, value); }
    point control_point_1() const { return xyz(50); }
    void set_control_point_1(point p) const { set_xyz(50, p); }
    point control_point_2() const { return xyz(53); }
    void set_control_point_2(point p) const { set_xyz(53, p); }

    // Only circles and ellipses hold quadrant points: a circle its leftmost, rightmost, top and
    // bottom points, an ellipse its vertices. In any other row these columns hold zeros or whatever
    // a file gave them, and the quadrant snap passes them over. The start, end and midpoint snaps
    // read their columns in every row: a circle leaves them at zero, so that the origin is a target
    // in a drawing that holds one.
    bool has_quadrant_points() const { return type() == type_circle || type() == type_ellipse; }
    std::array<point, 4> quadrant_points() const {
        return {quadrant_left(), quadrant_right(), quadrant_top(), quadrant_bottom()};
    }
    void set_quadrant_points(const std::array<point, 4>& points) const {
        set_quadrant_left(points[0]);
        set_quadrant_right(points[1]);
        set_quadrant_top(points[2]);
        set_quadrant_bottom(points[3]);
    }

    segment as_segment() const { return {start_point(), end_point()}; }
    circle as_circle() const { return {center(), radius_a()}; }
    circular_arc as_arc() const { return {as_circle(), angle_start(), angle_end()}; }
    ellipse_shape as_ellipse() const { return {center(), radius_a(), radius_b(), angle_start()}; }
    cubic as_cubic() const {
        return {start_point(), control_point_1(), control_point_2(), end_point()};
    }

    // A line's two ends, with its mid point.
    void set_segment(const segment& line) const {
        set_start_point(line.start);
        set_end_point(line.end);
        set_mid_point(midpoint(line.start, line.end));
    }

    // A circle's centre and radius, with its quadrant points.
    void set_circle(const circle& rim) const {
        set_center(rim.center);
        set_radius_a(rim.radius);
        set_quadrant_left(rim.center - point{rim.radius, 0});
        set_quadrant_right(rim.center + point{rim.radius, 0});
        set_quadrant_top(rim.center + point{0, rim.radius});
        set_quadrant_bottom(rim.center - point{0, rim.radius});
    }

    // An arc's centre, radius and angles, with its mid point. The start and end point are left to
    // the caller, since either of them may be the one at angle_start.
    void set_arc(const circular_arc& bow) const {
        set_center(bow.center);
        set_radius_a(bow.radius);
        set_angle_start(bow.angle_start);
        set_angle_end(bow.angle_end);
        set_mid_point(bow.middle());
    }

    void set_cubic(const cubic& curve) const {
        set_start_point(curve.p0);
        set_control_point_1(curve.p1);
        set_control_point_2(curve.p2);
        set_end_point(curve.p3);
    }

    // Replaces each point p that every kind of row may hold by map(p).
    template <class Map>
    void map_points(Map map) const {
        for (const int column : {0, 3, 6, 15, 25, 28, 31, 34, 50, 53})
            set_xyz(column, map(xyz(column)));
        for (const int column : {40, 42})
            set_xy(column, map(xy(column)));
    }

    // ---- Style ----

    int color_index() const { return ints_[1]; }
    void set_color_index(int value) const { ints_[1] = value; }
    int stipple_pattern() const { return ints_[5]; }
    void set_stipple_pattern(int value) const { ints_[5] = value; }
    double stipple_scale() const { return doubles_[18]; }
    void set_stipple_scale(double value) const { set_double_column(18, value); }
    double line_width() const { return doubles_[19]; }
    void set_line_width(double value) const { set_double_column(19, value); }
    rgba color_rgba() const { return {doubles_[56], doubles_[57], doubles_[58], doubles_[59]}; }
    void set_color_rgba(const rgba& color) const {
        set_xyz(56, {color.red, color.green, color.blue});
        set_double_column(59, color.alpha);
    }

    line_style style() const {
        return {color_rgba(), stipple_pattern(), stipple_scale(), line_width()};
    }
    void set_style(const line_style& style) const {
        set_color_rgba(style.color);
        set_stipple_pattern(style.stipple_pattern);
        set_stipple_scale(style.stipple_scale);
        set_line_width(style.line_width);
    }

    // ---- Marks ----

    int draw_mark() const { return ints_[2]; }
    void set_draw_mark(int value) const { ints_[2] = value; }
    bool selected() const { return ints_[3] == 1; }
    void set_selected(bool on) const { ints_[3] = on; }
    bool hovered() const { return ints_[4] == 1; }
    void set_hovered(bool on) const { ints_[4] = on; }
    bool stretch_start() const { return ints_[6] == 1; }
    void set_stretch_start(bool on) const { ints_[6] = on; }
    bool stretch_end() const { return ints_[7] == 1; }
    void set_stretch_end(bool on) const { ints_[7] = on; }

    // Clears every mark of the selection, but not the hover.
    void deselect() const { ints_[3] = ints_[6] = ints_[7] = ints_[8] = 0; }

    // ---- Contours ----

    int start_neighbor() const { return ints_[10]; }
    void set_start_neighbor(int value) const { ints_[10] = value; }
    int end_neighbor() const { return ints_[11]; }
    void set_end_neighbor(int value) const { ints_[11] = value; }
    int contour_id() const { return ints_[14]; }
    void set_contour_id(int value) const { ints_[14] = value; }

    // ---- The row as a whole ----

    // By position, for code that treats all columns alike.
    int int_column(int column) const { return ints_[column]; }
    void set_int_column(int column, int value) const { ints_[column] = value; }
    double double_column(int column) const { return doubles_[column]; }
    void set_double_column(int column, double value) const {
        doubles_[column] = std::isfinite(value) ? value : 0;
    }

    void zero_numbers() const {
        std::fill_n(ints_, int_columns, 0);
        std::fill_n(doubles_, double_columns, 0.0);
    }

    void copy_numbers_from(row_view source) const {
        if (source.ints_ == ints_)
            return;
        std::copy_n(source.ints_, int_columns, ints_);
        std::copy_n(source.doubles_, double_columns, doubles_);
    }

    void swap_numbers_with(row_view other) const {
        if (other.ints_ == ints_)
            return;
        std::swap_ranges(ints_, ints_ + int_columns, other.ints_);
        std::swap_ranges(doubles_, doubles_ + double_columns, other.doubles_);
    }

protected:
    row_view(int* ints, double* doubles) : ints_(ints), doubles_(doubles) {}

    point xy(int column) const { return {doubles_[column], doubles_[column + 1]}; }
    point xyz(int column) const { return at_height(xy(column), doubles_[column + 2]); }
    void set_xy(int column, point p) const {
        set_double_column(column, p.x);
        set_double_column(column + 1, p.y);
    }
    void set_xyz(int column, point p) const {
        set_xy(column, p);
        set_double_column(column + 2, p.z);
    }

    int* ints_;
    double* doubles_;
};

// One object of the drawing.
class cad_object : public row_view {
public:
    explicit cad_object(int id) : row_view(int_cad_array[id], double_cad_array[id]), id_(id) {}

    int id() const { return id_; }

    // Line breaks are stored as the token "new_line".
    const QString& text() const { return string_cad_array[id_]; }
    void set_text(const QString& value) const { string_cad_array[id_] = value; }

    dimension_kind dimension_code() const { return static_cast<dimension_kind>(ints_[9]); }
    void set_dimension_code(dimension_kind value) const { ints_[9] = value; }
    point dimension_p0() const { return xy(21); }
    void set_dimension_p0(point p) const { set_xy(21, p); }
    point dimension_p1() const { return xy(23); }
    void set_dimension_p1(point p) const { set_xy(23, p); }

    void clear() const {
        zero_numbers();
        set_text({});
    }

    void copy_from(cad_object source) const {
        copy_numbers_from(source);
        set_text(source.text());
    }

private:
    int id_;
};

// One row of a CAM run: a copy of an object, a piece of a tool path, or a lead-in.
class cam_object : public row_view {
public:
    explicit cam_object(int id) : row_view(int_cam_array[id], double_cam_array[id]), id_(id) {}

    int id() const { return id_; }

    bool contour_cw() const { return ints_[12] == 1; }
    void set_contour_cw(bool on) const { ints_[12] = on; }
    bool contour_ccw() const { return ints_[13] == 1; }
    void set_contour_ccw(bool on) const { ints_[13] = on; }
    bool contour_open() const { return ints_[15] == 1; }
    void set_contour_open(bool on) const { ints_[15] = on; }
    int nesting_depth() const { return ints_[16]; }
    void set_nesting_depth(int value) const { ints_[16] = value; }
    bool arc_cw() const { return ints_[20] == 1; }
    void set_arc_cw(bool on) const { ints_[20] = on; }
    bool arc_ccw() const { return ints_[21] == 1; }
    void set_arc_ccw(bool on) const { ints_[21] = on; }
    bool lead_in_flag() const { return ints_[24] == 1; }
    void set_lead_in_flag(bool on) const { ints_[24] = on; }
    double contour_area() const { return doubles_[20]; }
    void set_contour_area(double value) const { set_double_column(20, value); }
    double arc_i() const { return doubles_[22]; }
    void set_arc_i(double value) const { set_double_column(22, value); }
    double arc_j() const { return doubles_[23]; }
    void set_arc_j(double value) const { set_double_column(23, value); }

    // Of a copied object: a drawing row uses some of the columns above for other things, and one
    // from a file may hold anything in them.
    void clear_cam_columns() const {
        for (const int column : {12, 13, 15, 16, 20, 21, 24})
            ints_[column] = 0;
        doubles_[20] = doubles_[22] = doubles_[23] = 0;
    }

    void copy_from(cam_object source) const { copy_numbers_from(source); }
    void clear() const { zero_numbers(); }

private:
    int id_;
};

// One corner of a triangle of the solid fill.
class triangle_vertex {
public:
    explicit triangle_vertex(int id) : id_(id) {}

    point position() const {
        const double* row = double_triangle_array[id_];
        return {row[0], row[1], row[2]};
    }
    void set_position(point p) const {
        double* row = double_triangle_array[id_];
        row[0] = p.x;
        row[1] = p.y;
        row[2] = p.z;
    }
    int color_code() const { return int_triangle_array[id_]; }
    void set_color_code(int value) const { int_triangle_array[id_] = value; }

private:
    int id_;
};

// The rows from `first` up to, not including, `last`, for a range-based for. Rows that are
// appended during the loop are not visited.
template <class Row>
class row_range {
public:
    struct iterator {
        int id;

        Row operator*() const { return Row(id); }
        void operator++() { ++id; }
        bool operator!=(iterator other) const { return id != other.id; }
    };

    row_range(int first, int last) : first_(first), last_(std::max(first, last)) {}

    iterator begin() const { return {first_}; }
    iterator end() const { return {last_}; }

private:
    int first_;
    int last_;
};

inline row_range<cad_object> committed_rows() { return {0, cad_counter}; }
inline row_range<cad_object> all_preview_rows() {
    return {cad_counter, cad_counter + preview_rows};
}
inline row_range<cad_object> drawn_rows() { return {0, cad_counter + preview_rows}; }
inline row_range<cam_object> cam_rows() { return {0, cam_counter}; }

inline cad_object preview_row(int index = 0) { return cad_object(cad_counter + index); }

} // namespace ravelin
