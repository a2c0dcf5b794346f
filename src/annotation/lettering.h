// Glyphs laid out in the drawing. The same layout is drawn and measured.
#pragma once

#include "annotation/glyphs.h"
#include "geometry/box.h"

#include <QString>

namespace ravelin {

class lettering {
public:
    // `cell` is the step from one full-width character to the next: it points along the baseline
    // and is as long as the text is high.
    lettering(point cell, const glyph* (*font)(QChar)) : cell_(cell), font_(font) {}

    // A character without a glyph leaves a gap as wide as the character before it.
    void add_line(const QString& line, point pen);

    // In the style that is current.
    void draw(point shift = {}) const;

    void include_in(box& extent) const;

private:
    struct placed_glyph {
        const glyph* shape;
        point origin;
    };

    point offset_of(point in_glyph) const {
        return cell_ * in_glyph.x + left_normal(cell_) * in_glyph.y;
    }

    point cell_;
    const glyph* (*font_)(QChar);
    std::vector<placed_glyph> glyphs_;
};

} // namespace ravelin
