// The ellipse tool.
#pragma once

namespace ravelin {

// The two ends of one axis, then a point as far from the centre as the other axis reaches.
void ellipse();

} // namespace ravelin
