// One level of undo: a copy of the committed drawing rows, with their texts and their number.
#pragma once

namespace ravelin {

// Takes the snapshot. Whatever is about to change the drawing calls this first.
void update_undo_array();

// Gives back exactly the objects of the snapshot, none of them selected or hovered.
void restore_undo_array();

} // namespace ravelin
