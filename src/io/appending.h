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
    return true;
}

} // namespace ravelin
