// An object drawn twice, or once more along a part of another, is cut once.
#pragma once

#include "cam/strokes.h"

namespace ravelin {

// Leaves out each stroke that lies along its whole length, within tolerance::meeting and within a
// tenth of its length, on one that stays, and whose ends meet no stroke of their own nearer than
// its ends. Strokes that lie on each other, either way round and through others, are decided on
// together, in whatever order the file lists them: the one that all the others may give way to
// stays; else the longer, or else the one that lies farther left and then lower, both to the last
// digit of the G-code, or else the one of the lower row. A dimension's stroke yields to any other.
// Returns how many were left out.
int leave_out_copies(std::vector<stroke>& strokes);

} // namespace ravelin
