// An object drawn twice, or once more along a part of another, is cut once.
#pragma once

#include "cam/strokes.h"

namespace ravelin {

// Leaves out each stroke that lies along its whole length, within tolerance::meeting and within a
// tenth of its length, on one that stays. Of two that lie on each other, the longer stays, or else
// the one of the lower row; a dimension's stroke yields to any other. Returns how many were left
// out.
int leave_out_copies(std::vector<stroke>& strokes);

} // namespace ravelin
