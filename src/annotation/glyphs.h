// The stroke font, in which the texts and the numbers of the dimensions are written.
#pragma once

#include "geometry/point.h"

#include <QChar>

#include <vector>

namespace ravelin {

// In units of the text height, from the left edge of the character's cell on the baseline.
struct glyph {
    std::vector<std::vector<point>> strokes;
    double advance = 1;
};

inline constexpr char16_t radius_sign = 0x211b; // an R that differs from the letter
inline constexpr char16_t diameter_sign = 0x2300;
inline constexpr char16_t degree_sign = 0x00b0;

// Null for a character that the font lacks.
const glyph* find_glyph(QChar character);

// The part of the font that texts use: all but the comma, the backslash and the three signs.
const glyph* find_text_glyph(QChar character);

} // namespace ravelin
