#include "model/row_operations.h"

#include "geometry/tolerances.h"
#include "model/rows.h"

namespace ravelin {
namespace {

// Of the quadrant points only an ellipse's go with the map: they are the ends of its axes. A
// circle's are its leftmost, rightmost, top and bottom points, which keep_circle_quadrants() takes
// from its centre and radius once both are final, and the other rows have none to move.
template <class Map>
void map_all_points(cad_object row, Map map) {
    const std::array<point, 4> quadrants = row.quadrant_points();
    row.map_points(map);
    if (row.type() != type_ellipse)
        row.set_quadrant_points(quadrants);
    row.set_dimension_p0(map(row.dimension_p0()));
    row.set_dimension_p1(map(row.dimension_p1()));
}

void keep_circle_quadrants(cad_object row) {
    if (row.type() == type_circle)
        row.set_circle(row.as_circle());
}

cad_object copy_of(int source, int target) {
    const cad_object row(target);
    row.copy_from(cad_object(source));
    return row;
}

dimension_kind kind_along(point direction) {
    if (std::abs(direction.y) <= tolerance::rounding)
        return dimension_horizontal;
    return std::abs(direction.x) <= tolerance::rounding ? dimension_vertical : dimension_non_ortho;
}

// A slanted number reads from the first measured point to the second and stands left of that way.
// Where it would be upside down, the two change places, and with them the ends that a stretch moves
// them by.
void keep_number_upright(cad_object row) {
    const dimension_kind kind = row.dimension_code();
    if (kind != dimension_non_ortho && kind != dimension_diameter && kind != dimension_radius)
        return;
    const point first = row.dimension_p0();
    const point way = row.dimension_p1() - first;
    if ((std::abs(way.x) > tolerance::rounding ? way.x : way.y) >= 0)
        return;
    row.set_dimension_p0(row.dimension_p1());
    row.set_dimension_p1(first);
    row.set_segment({row.end_point(), row.start_point()});
}

// Mirrors or rotates a row. A horizontal or vertical dimension measures along an axis that does
// not turn with it, so it first gets measured points in line with that axis, and afterwards the
// kind that measures between them.
template <class Map>
void turn_row(cad_object row, Map map, double new_angle_start) {
    const dimension_kind kind = row.dimension_code();
    if (kind == dimension_horizontal || kind == dimension_vertical) {
        const point axis = kind == dimension_horizontal ? point{1, 0} : point{0, 1};
        const point from = row.dimension_p0();
        row.set_dimension_p1(from + axis * dot(row.dimension_p1() - from, axis));
        row.set_dimension_code(kind_along(map(axis) - map(point{})));
    }
    map_all_points(row, map);
    keep_circle_quadrants(row);
    keep_number_upright(row);

    // The points of a full turn do not tell its angles, so no tool could repair them afterwards.
    if (row.type() == type_arc && row.as_arc().is_full_turn()) {
        row.set_angle_start(principal_angle(new_angle_start));
        row.set_angle_end(row.angle_start() + 360);
    } else {
        row.set_angle_start(new_angle_start);
    }
}

void turn_angles_half_round(cad_object row) {
    const bool full_turn = row.as_arc().is_full_turn();
    if (row.type() == type_arc || row.type() == type_ellipse)
        row.set_angle_start(principal_angle(row.angle_start() + 180));
    if (row.type() == type_arc)
        row.set_angle_end(full_turn ? row.angle_start() + 360
                                    : principal_angle(row.angle_end() + 180));
}

// Returns the number of rows kept.
template <class Row>
int compact(int count) {
    int kept = 0;
    for (const Row row : row_range<Row>(0, count))
        if (row.type() != type_empty)
            Row(kept++).copy_from(row);
    for (const Row freed : row_range<Row>(kept, count))
        freed.clear();
    return kept;
}

void clear_marks(row_range<cad_object> rows) {
    for (const cad_object row : rows) {
        row.deselect();
        row.set_hovered(false);
    }
}

} // namespace

void copy_move_array(int source, int target, double dx, double dy, double dz) {
    const cad_object row = copy_of(source, target);
    map_all_points(row, [&](point p) { return p + point{dx, dy, dz}; });
    keep_circle_quadrants(row);
}

void copy_move_cam_array(int source, int target, double dx, double dy, double dz) {
    const cam_object row(target);
    row.copy_from(cam_object(source));
    row.map_points([&](point p) { return p + point{dx, dy, dz}; });
}

void copy_mirror_array(int source, int target, double x1, double y1, double x2, double y2,
                       double mirror_angle) {
    const cad_object row = copy_of(source, target);
    const segment axis{{x1, y1}, {x2, y2}};
    const auto reflect = [&](point p) { return mirrored(p, axis).value_or(p); };
    if (axis.length() > 0)
        turn_row(row, reflect, 2 * mirror_angle - row.angle_start());
}

void copy_rotate_array(int source, int target, double degrees, double cx, double cy) {
    const cad_object row = copy_of(source, target);
    const auto turn = [&](point p) { return rotated(p, degrees, {cx, cy}); };
    turn_row(row, turn, row.angle_start() + degrees);
}

void copy_scale_array(int source, int target, double factor, double cx, double cy, double cz) {
    const cad_object row = copy_of(source, target);
    const point center{cx, cy, cz};
    map_all_points(row, [&](point p) { return center + (p - center) * factor; });

    const double size = std::abs(factor);
    row.set_radius_a(row.radius_a() * size);
    row.set_radius_b(row.radius_b() * size);
    row.set_major_axis_length(row.major_axis_length() * size);
    row.set_char_height(row.char_height() * size);
    keep_circle_quadrants(row);
    if (factor < 0) {
        turn_angles_half_round(row);
        keep_number_upright(row);
    }
}

void stretch_line_array(int source, int target, const QString& part, double dx, double dy,
                        double dz) {
    const cad_object from(source);
    const cad_object to(target);
    const point shift{dx, dy, dz};
    if (part == "startpoint" || part == "full_object") {
        to.set_start_point(from.start_point() + shift);
        to.set_dimension_p0(from.dimension_p0() + shift);
    }
    if (part == "endpoint" || part == "full_object") {
        to.set_end_point(from.end_point() + shift);
        to.set_dimension_p1(from.dimension_p1() + shift);
    }
    to.set_mid_point(midpoint(to.start_point(), to.end_point()));
}

void stretch_arc_array(int row, bool move_start, bool /*move_middle*/, bool move_end, double dx,
                       double dy, double dz) {
    const cad_object object(row);
    segment ends = object.as_segment();
    if (move_end)
        ends.end = ends.end + point{dx, dy, dz};
    else if (move_start)
        ends.start = ends.start + point{dx, dy, dz};

    if (auto bow = arc_through(ends.start, object.mid_point(), ends.end)) {
        bow->center.z = object.center().z;
        object.set_arc(*bow);
    }
}

void copy_cad_to_cam_array(int source, int target) {
    cam_object(target).copy_numbers_from(cad_object(source));
}

void swap_cam_array(int a, int b) { cam_object(a).swap_numbers_with(cam_object(b)); }

void emtpy_current_cad_counter(int row) { cad_object(row).zero_numbers(); }

void empty_cad_array() {
    for (const cad_object row : drawn_rows())
        row.zero_numbers();
    cad_counter = 0;
}

void empty_cam_array() {
    for (const cam_object row : cam_rows())
        row.clear();
    cam_counter = 0;
}

void empty_triangle_array() {
    for (const triangle_vertex vertex : row_range<triangle_vertex>(0, triangle_counter))
        vertex.set_position({});
    triangle_counter = 0;
}

void delete_selected_cad_array_objects() {
    if (mode_cad)
        for (const cad_object row : committed_rows())
            if (row.selected())
                row.zero_numbers();
    if (mode_cam)
        for (const cam_object row : cam_rows())
            if (row.hovered())
                row.clear();
}

void purge_array() {
    if (mode_cad) {
        // The preview rows move with the counter, so whatever they hold must not stay behind.
        for (const cad_object row : all_preview_rows())
            row.clear();
        cad_counter = compact<cad_object>(cad_counter);
    }
    if (mode_cam)
        cam_counter = compact<cam_object>(cam_counter);
}

int count_selected_rows() {
    int count = 0;
    for (const cad_object row : committed_rows())
        count += row.selected();
    return count;
}

void select_all_cad_array() {
    for (const cad_object row : committed_rows())
        row.set_selected(true);
}

void deselect_all_cad_array() {
    for (const cad_object row : committed_rows())
        row.deselect();
}

void deselect_highlight_hovering() {
    for (const cad_object row : committed_rows())
        row.set_hovered(false);
}

void no_highlight() { clear_marks(committed_rows()); }

void no_selection() { clear_marks(drawn_rows()); }

} // namespace ravelin
