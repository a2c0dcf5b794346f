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

// ---- CAM ----

// The last digit of the G-code. An object shorter than this has no length.
inline constexpr double resolution = 0.001;

// How far apart the ends of two objects may lie and meet.
inline constexpr double meeting = 0.05;

// Ends that no rule has joined are a corner drawn by hand up to this far apart.
inline constexpr double corner_gap = 1;

// What saving a drawing does to a point: a gap this small was never drawn.
inline constexpr double seam = 0.01;

// How far the lines that stand for a curve may stray from it.
inline constexpr double flattening = 0.005;

// Computed points this close together are one point.
inline constexpr double coincidence = 1e-4;

// The noise in a computed distance, however far out it is measured.
inline constexpr double distance_noise = 1e-7;

// How much nearer than its radius the tool may come to an edge where it only just fits.
inline constexpr double tight_fit = 0.006;

// Where the tool passes by an outline and leaves no more than this of it uncut, it touches it.
inline constexpr double touching = 0.05;

// No machine reaches this far from the origin, and the tolerances above hold up to here.
inline constexpr double machine_reach = 1e7;

} // namespace ravelin::tolerance
