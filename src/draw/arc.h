// The arc tool.
#pragma once

namespace ravelin {

// An end, a point on the way, the other end.
void arc();

} // namespace ravelin
