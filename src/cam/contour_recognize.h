// The first stage of a CAM run: from the objects of the drawing to contours in the CAM rows.
#pragma once

#include "cam/cam_notes.h"

namespace ravelin {

// Refills the CAM rows with the objects, contour by contour and head to tail, curves as lines. Each
// row gets its contour's number, area and sense, and whether that is open; an arc its own sense.
// The drawing rows get their neighbours and contour numbers, and lose their selection. An object
// that lies on another is passed over, as a deleted row is; that and what is left out are noted.
void contour_recognize(cam_notes& notes);

} // namespace ravelin
