// Selecting objects. A press on an object picks it, with Shift unpicks it. A press beside every
// object opens a rectangle that the next press closes: drawn from top left to bottom right it is a
// window and takes what lies wholly inside; from bottom right to top left it is a crossing and
// takes what has an end inside.
#pragma once

namespace ravelin {

// One step of the selection; the selecting tools call it in every frame while the user selects.
void window_select(bool with_rectangle);

// The same, but a rectangle marks single ends for stretching, and selects an object only once
// both its ends are caught.
void window_select_stretch(bool with_rectangle);

} // namespace ravelin
