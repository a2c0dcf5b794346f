// The tools that end a line or an arc on a boundary. The user picks the boundary, then the object.
// A boundary line counts as infinite and a boundary arc as its full circle; it never changes.
#pragma once

namespace ravelin {

// Brings one end onto the boundary, whether that lengthens or shortens the object.
void extend();

// Cuts the clicked piece away. A circle cuts lines only, and also takes a piece from their middle.
void trim();

} // namespace ravelin
