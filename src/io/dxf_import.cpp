#include "io/dxf_import.h"

#include "display/zoom.h"
#include "geometry/tolerances.h"
#include "io/dxf_scanner.h"
#include "model/files.h"
#include "model/row_operations.h"
#include "model/tool_protocol.h"
#include "model/undo.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace ravelin {
namespace {

// ---- Style ----

constexpr rgba from_bytes(int red, int green, int blue) {
    return {red / 255.0, green / 255.0, blue / 255.0};
}

// By DXF colour. The first stands for all that are not listed, "by layer" among them.
constexpr struct {
    rgba color;
    double line_width = 1;
} pens[] = {
    {white},
    {from_bytes(255, 0, 0), 2},
    {from_bytes(255, 255, 0)},
    {from_bytes(0, 255, 0)},
    {from_bytes(255, 0, 255)},
    {from_bytes(49, 112, 206)},
    {from_bytes(0, 255, 255)},
    {white},
    {from_bytes(106, 106, 106)},
    {from_bytes(255, 170, 0)},
};

line_style style_of(int color) {
    const auto& pen = pens[color > 0 && color < int(std::size(pens)) ? color : 0];
    return {pen.color, 0xffff, 0, pen.line_width};
}

void take_color(const dxf_entity& entity, cad_object row) {
    row.set_style(style_of(entity.integer(dxf::color)));
}

void keep_color_index(const dxf_entity& entity, cad_object row) {
    row.set_style(style_of(0));
    row.set_color_index(entity.integer(dxf::color));
    row.set_draw_mark(1);
}

// ---- Geometry ----

bool is_usable_line(const dxf_entity& entity) {
    return entity.has(dxf::first_point) && entity.has(dxf::second_point);
}

// A circle in a tilted plane is no circle from above.
bool is_usable_circle(const dxf_entity& entity) {
    const point normal = entity.position(dxf::extrusion);
    return entity.has(dxf::first_point) && entity.has(dxf::radius) &&
           length(normal) <= tolerance::plane_tilt * std::abs(normal.z);
}

bool is_usable_arc(const dxf_entity& entity) {
    return is_usable_circle(entity) && entity.has(dxf::start_angle) && entity.has(dxf::end_angle);
}

// Such a circle or arc is described as seen from below, with x and z running the other way.
bool faces_down(const dxf_entity& entity) { return entity.number(dxf::extrusion.z) < 0; }

circle circle_of(const dxf_entity& entity) {
    const point center = entity.position(dxf::first_point);
    return {faces_down(entity) ? point{-center.x, center.y, -center.z} : center,
            entity.number(dxf::radius)};
}

void shape_line(const dxf_entity& entity, cad_object row) {
    row.set_type(type_line);
    row.set_segment({entity.position(dxf::first_point), entity.position(dxf::second_point)});
}

void shape_circle(const dxf_entity& entity, cad_object row) {
    row.set_type(type_circle);
    row.set_circle(circle_of(entity));
}

void shape_arc(const dxf_entity& entity, cad_object row) {
    const double from = entity.number(dxf::start_angle);
    const double to = entity.number(dxf::end_angle);
    // Writers may give angles more than a turn apart, which the drawing would take as a full turn.
    const circular_arc bow =
        within_one_turn(faces_down(entity) ? circular_arc{circle_of(entity), 180 - to, 180 - from}
                                           : circular_arc{circle_of(entity), from, to});
    row.set_type(type_arc);
    row.set_arc(bow);
    row.set_start_point(bow.point_at(bow.angle_start));
    row.set_end_point(bow.point_at(bow.angle_end));
}

// At most three.
std::vector<point> first_fit_points(const dxf_entity& spline) {
    std::vector<point> points;
    double x = 0;
    for (line_reader lines = spline.lines(); !lines.at_end() && points.size() < 3;) {
        const auto [code, value] = read_group(lines);
        if (code == dxf::second_point.x)
            x = number_in(value);
        else if (code == dxf::second_point.y)
            points.push_back({x, number_in(value)});
    }
    return points;
}

bool is_usable_spline(const dxf_entity& entity) { return first_fit_points(entity).size() == 3; }

void shape_spline(const dxf_entity& entity, cad_object first_row) {
    const std::vector<point> fit = first_fit_points(entity);
    for (const int i : {0, 1}) {
        const cad_object row(first_row.id() + i);
        row.set_type(type_hermite);
        row.set_start_point(fit.front());
        row.set_control_point_1(fit[i]);
        row.set_control_point_2(fit[i + 1]);
        row.set_end_point(fit.back());
    }
}

struct entity_kind {
    std::string_view name;
    bool (*is_usable)(const dxf_entity&);
    void (*shape)(const dxf_entity&, cad_object first_row);
    int rows = 1;
};

constexpr entity_kind lines{"LINE", is_usable_line, shape_line};
constexpr entity_kind circles{"CIRCLE", is_usable_circle, shape_circle};
constexpr entity_kind arcs{"ARC", is_usable_arc, shape_arc};
constexpr entity_kind splines{"SPLINE", is_usable_spline, shape_spline, 2};

// ---- Reading ----

// The header's codes for the unit of lengths that need no word: none given, and millimetres.
constexpr int no_units = 0;
constexpr int millimetres = 4;

// By the header's code, from 1.
const char* const unit_names[] = {
    "inches",
    "feet",
    "miles",
    "millimetres",
    "centimetres",
    "metres",
    "kilometres",
    "microinches",
    "mils",
    "yards",
    "angstroms",
    "nanometres",
    "microns",
    "decimetres",
    "decametres",
    "hectometres",
    "gigametres",
    "astronomical units",
    "light years",
    "parsecs",
    "US survey feet",
    "US survey inches",
    "US survey yards",
    "US survey miles",
};

// What a file holds that is not read, for the user to know what the drawing lacks.
struct passed_over {
    std::map<std::string, int, std::less<>> of_kind; // of model space, by entity name
    int in_paper_space = 0;
    int units = no_units; // what the header says the lengths are; they are read as millimetres

    bool is_empty() const { return of_kind.empty() && in_paper_space == 0; }
    void count(std::string_view kind) {
        auto counted = of_kind.find(kind);
        if (counted == of_kind.end())
            counted = of_kind.emplace(kind, 0).first;
        ++counted->second;
    }
};

// A polyline's vertices and an insert's attributes, with the end of their run, belong to the
// entity before them, and a viewport only shows what model space holds: none is missed.
bool holds_nothing_of_its_own(std::string_view name) {
    return name == "VERTEX" || name == "ATTRIB" || name == "SEQEND" || name == "VIEWPORT";
}

// Calls visit(entity, index of its kind) for the usable entities of model space of those kinds, in
// the file's order, and counts the others in `unread`, where it also notes the header's unit of
// length. False when something had to be left out.
template <class Visit>
bool scan(std::string_view text, const std::vector<entity_kind>& kinds, passed_over& unread,
          Visit visit) {
    bool all_usable = true;
    dxf_scanner scanner(text);
    while (const dxf_entity* entity = scanner.next()) {
        const std::string_view name = entity->name();
        if (name.empty() || holds_nothing_of_its_own(name))
            continue; // no name is what comes before the first entity
        const auto kind = std::find_if(kinds.begin(), kinds.end(), [name](const entity_kind& each) {
            return each.name == name;
        });
        if (entity->is_in_paper_space())
            ++unread.in_paper_space;
        else if (kind == kinds.end())
            unread.count(name);
        else if (kind->is_usable(*entity))
            visit(*entity, std::size_t(kind - kinds.begin()));
        else
            all_usable = false;
    }
    unread.units = integer_in(scanner.header_value("$INSUNITS"));
    return all_usable && !scanner.met_damage();
}

// What reading a file came to.
enum class outcome { failed, nothing_found, added_part, added_all };

struct reading {
    outcome result;
    passed_over unread;
};

// Puts the rows of the file's order into the order of the kinds. Each kind keeps the order of the
// file, so the rows of one entity stay together.
void sort_by_kind(int first_row, const std::vector<std::uint8_t>& kind_of_row,
                  const std::vector<int>& rows_of_kind) {
    std::vector<int> next_row(rows_of_kind.size());
    std::exclusive_scan(rows_of_kind.begin(), rows_of_kind.end(), next_row.begin(), 0);
    std::vector<int> target(kind_of_row.size());
    for (std::size_t row = 0; row < target.size(); ++row)
        target[row] = next_row[kind_of_row[row]]++;
    for (int row = 0; row < int(target.size()); ++row) {
        while (target[row] != row) {
            const int other = target[row];
            cad_object(first_row + row).swap_numbers_with(cad_object(first_row + other));
            std::swap(target[row], target[other]);
        }
    }
}

// Appends the entities kind by kind; `finish` gives each new row its style. Reading the text is
// most of the work, so one pass puts each entity into the next empty row, and the rows are sorted
// afterwards. Until they are committed they are no part of the drawing, nor of its undo snapshot.
template <class Finish>
reading append(const std::vector<entity_kind>& kinds, Finish finish) {
    const auto content = read_file(filename_in);
    if (!content)
        return {outcome::failed, {}};

    clear_preview_rows();
    const long long room = max_committed_rows - cad_counter;
    long long total = 0;
    std::vector<int> rows_of_kind(kinds.size());
    std::vector<std::uint8_t> kind_of_row; // of the rows written
    passed_over unread;
    const bool complete =
        scan(text_of(*content), kinds, unread, [&](const dxf_entity& entity, std::size_t kind) {
            const int rows = kinds[kind].rows;
            total += rows;
            rows_of_kind[kind] += rows;
            if (total > room)
                return; // only counted, for the message
            const row_range<cad_object> new_rows(cad_counter + kind_of_row.size(),
                                                 cad_counter + kind_of_row.size() + rows);
            for (const cad_object row : new_rows)
                row.set_text({}); // "new file" leaves the texts in their rows
            kinds[kind].shape(entity, *new_rows.begin());
            for (const cad_object row : new_rows)
                finish(entity, row);
            kind_of_row.insert(kind_of_row.end(), rows, kind);
        });

    if (total == 0)
        return {outcome::nothing_found, std::move(unread)};
    if (!has_room_for(total)) {
        for (const cad_object row :
             row_range<cad_object>(cad_counter, cad_counter + kind_of_row.size()))
            row.clear();
        return {outcome::failed, std::move(unread)};
    }
    sort_by_kind(cad_counter, kind_of_row, rows_of_kind);
    update_undo_array();
    commit(total);
    return {complete ? outcome::added_all : outcome::added_part, std::move(unread)};
}

void append_displaced(const entity_kind& kind, point shift) {
    append({kind}, [shift](const dxf_entity& entity, cad_object row) {
        copy_move_array(row.id(), row.id(), shift.x, shift.y, shift.z);
        keep_color_index(entity, row);
        row.set_selected(true);
    });
}

// Such as "2 INSERT, 1 LWPOLYLINE, 5 in paper space".
QString description_of(const passed_over& unread) {
    QStringList parts;
    for (const auto& [kind, count] : unread.of_kind)
        parts.append(QString::number(count) + ' ' + QString::fromStdString(kind));
    if (unread.in_paper_space > 0)
        parts.append(QString::number(unread.in_paper_space) + " in paper space");
    return parts.join(", ");
}

// Such as "inches", or "in units numbered 99" for a code that names no unit.
QString name_of_units(int code) {
    if (code >= 1 && code <= int(std::size(unit_names)))
        return unit_names[code - 1];
    return "in units numbered " + QString::number(code);
}

void set_line_midpoints(row_range<cad_object> rows) {
    for (const cad_object row : rows)
        if (row.type() == type_line)
            row.set_segment(row.as_segment());
}

} // namespace

void import_dxf(const box& texts) {
    const row_range<cad_object> earlier_rows = committed_rows();
    const auto [result, unread] = append({lines, circles, arcs}, take_color);
    switch (result) {
    case outcome::failed:
        break;
    case outcome::nothing_found:
        report_failure("nothing was added: found no line, circle or arc to read in " + filename_in);
        break;
    case outcome::added_part:
        report_failure("not all of " + filename_in +
                       " was read: it is damaged, or has circles or arcs in a tilted plane");
        [[fallthrough]];
    case outcome::added_all:
        set_line_midpoints(earlier_rows);
        break;
    }
    if (!unread.is_empty())
        report_failure("not read from " + filename_in + ": " + description_of(unread));
    const bool added = result == outcome::added_part || result == outcome::added_all;
    if (added && unread.units != no_units && unread.units != millimetres)
        report_failure("the lengths of " + filename_in + " are " + name_of_units(unread.units) +
                       ", read as millimetres");
    zoom_extends(texts);
}

void read_line() { append({lines}, take_color); }

void read_circle() { append({circles}, take_color); }

void read_arc() { append({arcs}, take_color); }

void read_line_text(double dx, double dy, double dz) { append_displaced(lines, {dx, dy, dz}); }

void read_circle_text(double dx, double dy, double dz) { append_displaced(circles, {dx, dy, dz}); }

void read_arc_text(double dx, double dy, double dz) { append_displaced(arcs, {dx, dy, dz}); }

void read_spline() { append({splines}, keep_color_index); }

} // namespace ravelin
