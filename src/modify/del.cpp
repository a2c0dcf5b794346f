/*
 * Empties the selected rows once Enter comes, then closes the gaps.
 */
#include "modify/del.h"

#include "model/row_operations.h"
#include "model/tool_protocol.h"
#include "snap/selection_phase.h"

namespace ravelin {

void del() {
    begin_selecting_step("delete");
    if (!take_enter())
        return;
    for (const cad_object row : committed_rows())
        if (row.selected())
            emtpy_current_cad_counter(row.id());
    // Only after the loop, because closing gaps renumbers rows still to be visited.
    purge_array();
    finish_tool("delete");
}

} // namespace ravelin
