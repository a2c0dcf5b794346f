/*
 * Turns a text row into placed glyphs, one run for each line of the text, and draws them in the
 * row's own style.
 */
#include "annotation/display_user_text.h"

#include "annotation/line_breaks.h"
#include "display/row_style.h"

#include <QStringList>

namespace ravelin {
namespace {

constexpr double line_spacing = 1.5; // text heights

} // namespace

lettering text_lettering(cad_object text_row) {
    const double height = text_row.char_height();
    const QStringList lines = with_line_breaks(text_row.text()).split('\n');
    lettering result({height, 0}, find_text_glyph);
    point pen = text_row.start_point();
    for (const QString& line : lines) {
        // With two lines at height 10 the baselines lie 15 and 30 below the insertion point; a
        // single line stays on it.
        if (lines.size() > 1)
            pen.y -= line_spacing * height;
        result.add_line(line, pen);
    }
    return result;
}

void display_user_text(int row, double dx, double dy) {
    const cad_object object(row);
    if (object.type() != type_text)
        return;
    apply_style(drawn_style(object));
    text_lettering(object).draw({dx, dy});
}

} // namespace ravelin
