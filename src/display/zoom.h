// Zooming, panning and turning the view.
#pragma once

#include "geometry/box.h"

namespace ravelin {

// The view of a new window: 1000 wide around the origin.
void zoom_home();

// Shows that height around a centre; the width follows from the aspect.
void zoom_to(point center, double visible_height);

// One step about the centre of the view. Zooming in stops at a width of 5.
void zoom_in();
void zoom_out();

// Chooses the zoom step for the visible width.
void zoom_accelerator();

// Shows every object and the origin. With nothing to fit the view stays. The caller supplies
// the box around the texts and dimension numbers, which are laid out on a higher floor.
void zoom_extends(const box& texts);

// One step of picking the window to zoom to.
void zoom_window();

// Remembers the cursor as the anchor of the three operations below.
void snapshot();

// Moves the view so that the anchor comes back under the cursor.
void zoom_pan();

// Turns the view by a degree about each axis along which the cursor has left the anchor.
void zoom_rotate();

// Moves the second box, `zoom_left` to `zoom_top`, as zoom_pan() moves the view.
void zoom_move();

// Stores how far the cursor is from the anchor in `distance_cad_mousepos_x`, `_y` and `_z`.
void distance();

// Ends the mode in which a contour's direction is defined.
void cw_ccw();

} // namespace ravelin
