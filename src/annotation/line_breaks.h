// A stored text is one line, as the native file needs it: the token "new_line" stands for each of
// its line breaks.
#pragma once

#include <QString>

namespace ravelin {

// Whatever breaks a line in Unicode becomes the token; CR LF counts once.
QString with_break_tokens(QString typed);

// Each token becomes "\n".
QString with_line_breaks(QString stored);

} // namespace ravelin
