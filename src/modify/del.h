// The delete tool.
#pragma once

namespace ravelin {

// Enter removes what is selected and closes the gaps in the arrays.
void del();

} // namespace ravelin
