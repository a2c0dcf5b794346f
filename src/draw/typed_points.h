// Points that the user types as "x,y,z" into the insert box, after pressing A.
#pragma once

#include "model/rows.h"

namespace ravelin {

// Whether the next point is typed, which A switches on. The insert box then gets the focus.
bool takes_typed_point();

// Gives the focus back to the view and empties the insert box for the next point.
void end_typed_point();

// Begins the first preview row anew with the typed point as its start.
void keyboard_startpoint(object_type type);

// Ends the line in the first preview row at the typed point.
void keyboard_endpoint();

} // namespace ravelin
