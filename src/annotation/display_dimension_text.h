// The number of a dimension. It is never stored, but measured from the carrier row whenever it is
// drawn, so it follows whatever happens to that row.
#pragma once

#include "annotation/lettering.h"
#include "model/rows.h"

#include <optional>

namespace ravelin {

struct dimension_text {
    QString label;  // the number, with its sign
    point start;    // of the baseline
    double degrees; // the direction it reads in
};

// Nothing for a row that carries no dimension.
std::optional<dimension_text> dimension_text_of(cad_object row);

// Empty for a row that carries no dimension.
lettering dimension_lettering(cad_object row);

// Always thin, solid and in the foreground colour.
void display_dimension_text(int row);

} // namespace ravelin
