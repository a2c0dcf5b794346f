#include "annotation/display_dimension_text.h"

#include "display/row_style.h"
#include "model/numbers.h"

namespace ravelin {
namespace {

constexpr double gap_to_line = 1; // millimetres, whatever the text height

// The number centred over a point of its line. A sign before it does not count for the centring.
dimension_text centered(cad_object carrier, double value, point on_line, double degrees,
                        const QString& sign = {}) {
    const QString number = general_text(value);
    const point along = polar(1, degrees);
    const double half_width = number.size() * carrier.char_height() / 2;
    return {sign + number, flat(on_line) + left_normal(along) * gap_to_line - along * half_width,
            degrees};
}

} // namespace

std::optional<dimension_text> dimension_text_of(cad_object row) {
    const point start = row.start_point();
    const point middle = midpoint(start, row.end_point());

    // The carrier's own line tells no direction: where the arrows take up all the room it has no
    // length, or runs backwards.
    const point measured = row.dimension_p1() - row.dimension_p0();
    switch (row.dimension_code()) {
    case dimension_horizontal:
        return centered(row, std::abs(measured.x), {middle.x, start.y}, 0);
    case dimension_vertical:
        return centered(row, std::abs(measured.y), {start.x, middle.y}, 90);
    case dimension_non_ortho:
        return centered(row, length(measured), middle, angle_of(measured));
    case dimension_diameter:
        return centered(row, 2 * row.radius_a(), middle, angle_of(measured), QChar(diameter_sign));
    case dimension_radius:
        return centered(row, row.radius_a(), middle, angle_of(measured), QChar(radius_sign));
    case dimension_angle:
        return dimension_text{general_text(row.as_arc().sweep()) + QChar(degree_sign),
                              row.mid_point(), 0};
    default:
        return std::nullopt;
    }
}

lettering dimension_lettering(cad_object row) {
    const dimension_text text = dimension_text_of(row).value_or(dimension_text{});
    lettering result(polar(row.char_height(), text.degrees), find_glyph);
    result.add_line(text.label, text.start);
    return result;
}

void display_dimension_text(int row) {
    apply_style({foreground_color()});
    dimension_lettering(cad_object(row)).draw();
}

} // namespace ravelin
