// What every reader does before it adds a file's objects to the drawing.
#pragma once

#include "model/tool_protocol.h"
#include "model/undo.h"

namespace ravelin {

// True when there are rows to add and all of them fit. Only then is the undo snapshot taken. The
// reader may now fill that many empty rows from `cad_counter` on, and commits them.
[[nodiscard]] inline bool begin_appending(int rows) {
    if (rows == 0 || !has_room_for(rows))
        return false;
    update_undo_array();
    clear_preview_rows();
    // "new file" leaves the texts in their rows, also beyond the preview rows.
    for (int i = preview_rows; i < rows; ++i)
        preview_row(i).set_text({});
    return true;
}

} // namespace ravelin
