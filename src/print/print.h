// The tool that picks the part of the view to print.
#pragma once

namespace ravelin {

// Two corners, then the print dialog. Snaps move the band, but the window is the pixels pressed.
void print();

} // namespace ravelin
