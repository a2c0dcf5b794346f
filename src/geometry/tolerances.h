// Every tolerance of the program that does not depend on the zoom, in millimetres.
#pragma once

namespace ravelin::tolerance {

// Lengths below this are the noise of floating-point arithmetic.
inline constexpr double rounding = 1e-9;

// A piece of a line or an arc that is no longer than this is as good as a point.
inline constexpr double vanishing_length = 3e-4;

// A plane that rises by less than this over one millimetre is level.
inline constexpr double plane_tilt = 1e-6;

// In degrees: a saved file keeps six digits, so angles this close may come back as one.
inline constexpr double saved_angle = 1e-3;

// The coarse line pick hits when the way from one end over the cursor to the other end is less
// than this much longer than the line.
inline constexpr double line_pick_detour = 2;

} // namespace ravelin::tolerance
