// What chamfer, fillet, extend and trim share: they pick two objects, `id_1` and `id_2`.
#pragma once

#include <QString>

namespace ravelin {

// The values of `click`.
enum { await_first_pick, first_picked, await_second_pick, second_picked };

// These hover the object under the cursor and return its row, or `no_row`.
int line_under_cursor();
int line_or_round_under_cursor(); // also moves the snap point onto an arc or a circle

// Like prompt(), but the bold part ends with the name of the mode.
void pick_prompt(const QString& mode, const QString& html);

} // namespace ravelin
