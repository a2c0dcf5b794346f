// The tools that finish the corner between two lines. The user types a size, then picks each line
// near the end that forms the corner; the lines need not touch.
#pragma once

namespace ravelin {

// Cuts both lines back by the typed distance and joins them with a line.
void chamfer();

// Joins them with a tangent arc of the typed radius. It then idles until Enter begins it anew.
void fillet();

// Whether the press of this frame picks a line. Both tools ignore every other press.
bool press_picks_corner_line();

} // namespace ravelin
