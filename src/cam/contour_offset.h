// The CAM step, and the run that takes the drawing through all stages to the G-code preview.
#pragma once

namespace ravelin {

inline constexpr const char* gcode_preview_file = "gcode_preview.txt";

// Rebuilds the CAM rows and the preview file. The prompt names whatever is not cut as drawn.
void cam_run();

// The run, once after a start or a repeat, and in every frame the hover.
void contour_offset();

} // namespace ravelin
