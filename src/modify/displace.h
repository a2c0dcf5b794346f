// The tools that shift what is selected by the way from a base point to a target point. With ortho
// on, only the dominant axis of that way counts.
#pragma once

namespace ravelin {

// In place of the target it takes a typed distance towards the cursor.
void copy();

void move();

// Shifts the line ends that a window has caught, and selected lines, arcs and circles as a whole.
void stretch();

} // namespace ravelin
