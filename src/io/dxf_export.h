// Writes the drawing's lines, circles and arcs to `filename_out` as DXF groups, with no header and
// no sections. The import reads them back; other programs may not. False when the write failed.
#pragma once

namespace ravelin {

// All three kinds in one write, so that a failure leaves the old file.
bool export_dxf();

bool write_line();   // replaces the file
bool write_circle(); // adds to it
bool write_arc();    // adds to it

} // namespace ravelin
