// The tool, post-processor and axis tables each have records that are checked for use.
#pragma once

#include "tables/table_file.h"

namespace ravelin {

inline constexpr int description_column = 1;
inline constexpr int description_width = 175; // pixels

// Copies the fields of the file's checked records, a later one over an earlier, into the targets:
// one for each column after the check, or null. Returns whether any record is checked.
bool read_selected_record(const table_format& format, const std::vector<QString*>& targets);

} // namespace ravelin
