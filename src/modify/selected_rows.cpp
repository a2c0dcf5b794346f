/*
 * Runs a transform over the selected committed rows, either onto themselves or into preview rows
 * that one commit() then adds. The question about the originals returns at once while neither Y
 * nor N is taken, so its tool has to keep calling it.
 */
#include "modify/selected_rows.h"

#include "model/row_operations.h"
#include "model/tool_protocol.h"

namespace ravelin {

void transform_selected(const row_transform& transform) {
    for (const cad_object row : committed_rows())
        if (row.selected())
            transform(row.id(), row.id());
}

double largest_selected_number() {
    double largest = 0;
    for (const cad_object row : committed_rows())
        for (int column = 0; row.selected() && column < double_columns; ++column)
            largest = std::max(largest, std::abs(row.double_column(column)));
    return largest;
}

bool is_usable_transform(double amount, double farthest) {
    return amount != 0 && std::isfinite(farthest);
}

void append_transformed_copies(const row_transform& transform) {
    if (!has_room_for(count_selected_rows()))
        return;
    // Three selected rows fill preview rows 0, 1 and 2, and commit(3) then adds them together.
    int copies = 0;
    for (const cad_object row : committed_rows())
        if (row.selected())
            transform(row.id(), preview_row(copies++).id());
    commit(copies);
}

void ask_to_replace_originals(const QString& mode, const row_transform& transform,
                              const std::function<bool()>& is_usable) {
    prompt(mode, "delete orginal objects? press " + hotkey("y ") + " or " + hotkey(" n"));
    const bool replace = take_key(Qt::Key_Y);
    if (!replace && !take_key(Qt::Key_N))
        return;
    // Tested only after the answer, so the values that hold at that moment count; an unusable
    // transformation still ends the tool.
    if (is_usable()) {
        if (replace)
            transform_selected(transform);
        else
            append_transformed_copies(transform);
    }
    finish_tool(mode);
}

} // namespace ravelin
