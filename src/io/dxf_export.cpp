/*
 * Turns the committed lines, circles and arcs into DXF text and writes it to filename_out.
 * blocks_of walks the rows once per kind, and append_geometry adds the groups that fit the type.
 * export_dxf joins the three texts before writing. The separate writers build the file up in turn,
 * with write_line first because it replaces what is there.
 */
#include "io/dxf_export.h"

#include "geometry/tolerances.h"
#include "io/dxf_scanner.h"
#include "model/files.h"
#include "model/rows.h"

#include <QFile>

namespace ravelin {
namespace {

template <class Value>
void append_group(std::string& text, int code, Value value) {
    // The code is padded on the left to three characters, so 8 is written as two spaces and 8.
    append_line(text, QByteArray::number(code).rightJustified(3).toStdString());
    append_line(text, value);
}

void append_point(std::string& text, dxf::point_codes codes, point p) {
    append_group(text, codes.x, p.x);
    append_group(text, codes.y, p.y);
    append_group(text, codes.z, p.z);
}

// Whatever is not a line is taken for a circle or an arc, the other types blocks_of is called
// with.
void append_geometry(std::string& text, cad_object row) {
    if (row.type() == type_line) {
        append_point(text, dxf::first_point, row.start_point());
        append_point(text, dxf::second_point, row.end_point());
    } else {
        append_point(text, dxf::first_point, row.center());
        append_group(text, dxf::radius, row.radius_a());
    }
    if (row.type() == type_arc) {
        // Its own angles could round together, which would leave nothing of the arc.
        const bool almost_closed = row.as_arc().sweep() >= 360 - tolerance::saved_angle;
        append_group(text, dxf::start_angle, row.angle_start());
        // An arc from 90 with a sweep of 359.9995 is past the limit of 359.999 and is written as
        // 90 to 450, a full turn.
        append_group(text, dxf::end_angle,
                     almost_closed ? row.angle_start() + 360 : row.angle_end());
    }
}

QByteArray blocks_of(object_type type, const std::string& name) {
    std::string text;
    for (const cad_object row : committed_rows()) {
        if (row.type() != type)
            continue;
        text += '\n' + name + "\n\n";
        append_group(text, dxf::color, row.color_index());
        append_geometry(text, row);
    }
    return QByteArray::fromStdString(text);
}

QByteArray line_blocks() { return blocks_of(type_line, "LINE"); }
QByteArray circle_blocks() { return blocks_of(type_circle, "CIRCLE"); }
QByteArray arc_blocks() { return blocks_of(type_arc, "ARC"); }

bool add_to_file(const QByteArray& blocks) {
    // A missing file counts as empty, but one that cannot be read ends the call before the write,
    // so its content is not replaced by the new blocks alone.
    const auto content = QFile::exists(filename_out) ? read_file(filename_out) : QByteArray();
    return content && write_file(filename_out, *content + blocks);
}

} // namespace

bool export_dxf() {
    return write_file(filename_out, line_blocks() + circle_blocks() + arc_blocks());
}

bool write_line() { return write_file(filename_out, line_blocks()); }

bool write_circle() { return add_to_file(circle_blocks()); }

bool write_arc() { return add_to_file(arc_blocks()); }

} // namespace ravelin
