// The dimension tool. A dimension is a handful of ordinary rows; one of them, the carrier, also
// holds what the number is measured from.
#pragma once

namespace ravelin {

// One dimension of the kind that `dimension_type` names. Only the step can tell whether a press
// has hit anything, so it takes the undo snapshot itself.
void dimension();

} // namespace ravelin
