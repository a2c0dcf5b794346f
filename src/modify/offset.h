// The offset tool: a parallel to a line, an arc or a circle, in the current style.
#pragma once

namespace ravelin {

// A typed distance, one pick or window, then a point on the side where the parallels are to lie.
void offset();

} // namespace ravelin
