// The snap chain: how the cursor becomes the point that a tool takes.
#pragma once

#include "geometry/point.h"
#include "snap/candidates.h"

namespace ravelin {

// The tools run the chain in four variants.
enum class snap_variant {
    drawing,   // every snap that is switched on
    selecting, // but not the intersection snap
    dimension, // the nearest snap draws no marker
    print,     // start and end points count even when switched off
};

// Sets the snap point to the cursor and runs the finders of the switched-on snaps. The last one
// that hits decides the point, which is also returned.
point run_snap_chain(snap_variant variant = snap_variant::drawing);

// The same over those rows only. Over every committed row it finds the same as over the rows near
// the cursor.
point run_snap_chain(snap_variant variant, const snap_candidates& rows);

} // namespace ravelin
