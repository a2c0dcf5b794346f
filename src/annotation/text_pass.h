// The texts and the dimension numbers of the whole drawing.
#pragma once

#include "geometry/box.h"

namespace ravelin {

// Draws those of the committed and the preview rows.
void display_texts();

// The box around those of the committed rows and the origin.
box extent_of_texts();

} // namespace ravelin
