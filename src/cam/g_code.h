// The G-code writer: from the CAM rows as they stand to the program for the torch.
#pragma once

namespace ravelin {

// Gives each arc that is cut the vector from its start to its centre.
void calculate_i_j();

// Writes the program to `gcode_filename`: the deepest contours first, and of one depth the open
// ones before the closed. A failure is told in the status line.
bool g_code();

} // namespace ravelin
