// The tool for regular polygons, which are made of one line a side.
#pragma once

namespace ravelin {

// A typed number of sides, the centre, then a vertex. With ortho on, a vertex lies on the +x axis.
void polygon();

} // namespace ravelin
