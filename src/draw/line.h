// The line and line strip tools. A point is clicked or typed; with ortho on, an end can also be
// given as a typed distance towards the cursor.
#pragma once

namespace ravelin {

// One segment.
void line();

// A chain of segments, until Escape.
void linestrip();

} // namespace ravelin
