// An object drawn twice, or once more along a part of another, is cut once.
#pragma once

#include "cam/strokes.h"

namespace ravelin {

// Leaves out each stroke that lies along its whole length, within tolerance::meeting and within a
// tenth of its length, on one that stays. Of two that lie on each other, the one whose ends meet
// the strokes beside them stays where the other's do not; else the longer, or else the one of the
// lower row. A dimension's stroke yields to any other. Returns how many were left out.
int leave_out_copies(std::vector<stroke>& strokes);

} // namespace ravelin
