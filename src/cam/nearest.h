// The hover of the CAM view.
#pragma once

namespace ravelin {

// Highlights and marks the first tool-path line under the cursor, which the Delete key then takes
// out of the program. The lines before it lose their highlight.
void nearest();

} // namespace ravelin
