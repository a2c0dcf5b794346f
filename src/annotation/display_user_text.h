// Lays out and draws a text object. Texts always run along +x, in the plane z = 0.
#pragma once

#include "annotation/lettering.h"
#include "model/rows.h"

namespace ravelin {

// A single line stands on the insertion point; several lines hang below it.
lettering text_lettering(cad_object text_row);

// Draws the row in its style, displaced by (dx, dy), if it is a text.
void display_user_text(int row, double dx, double dy);

} // namespace ravelin
