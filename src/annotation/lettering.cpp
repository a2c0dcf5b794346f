/*
 * Places the glyphs of a line once, then walks their strokes either to draw them or to grow a box,
 * so both work from the same points.
 */
#include "annotation/lettering.h"

#include "display/gl.h"

namespace ravelin {

void lettering::add_line(const QString& line, point pen) {
    // A line that opens with a character the font lacks moves on by one full cell.
    double advance = 1;
    for (const QChar character : line) {
        if (const glyph* shape = font_(character)) {
            glyphs_.push_back({shape, flat(pen)});
            advance = shape->advance;
        }
        pen = pen + cell_ * advance;
    }
}

void lettering::draw(point shift) const {
    for (const auto& [shape, origin] : glyphs_)
        for (const std::vector<point>& stroke : shape->strokes) {
            glBegin(GL_LINE_STRIP);
            for (const point p : stroke)
                gl_vertex(origin + shift + offset_of(p));
            glEnd();
        }
}

// Takes no shift, so the box fits what draw() gives with its default argument.
void lettering::include_in(box& extent) const {
    for (const auto& [shape, origin] : glyphs_)
        for (const std::vector<point>& stroke : shape->strokes)
            for (const point p : stroke)
                extent.include(origin + offset_of(p));
}

} // namespace ravelin
