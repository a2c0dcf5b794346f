/*
 * Holds a single snapshot of the committed rows, which each update overwrites, so a restore goes
 * back to the latest one only.
 */
#include "model/undo.h"

#include "model/row_operations.h"
#include "model/rows.h"

#include <cstring>

namespace ravelin {
namespace {

template <class Row>
void copy_rows(const Row (&from)[array_rows], Row (&to)[array_rows], int count) {
    std::memcpy(to, from, count * sizeof(Row));
}

} // namespace

void update_undo_array() {
    undo_counter = cad_counter;
    copy_rows(int_cad_array, int_undo_array, undo_counter);
    copy_rows(double_cad_array, double_undo_array, undo_counter);
    std::copy_n(string_cad_array, undo_counter, string_undo_array);
}

void restore_undo_array() {
    // Needs the old cad_counter: with 5 rows saved and 8 now, rows 5 to 7 and the preview rows are
    // emptied.
    for (const cad_object row : row_range<cad_object>(undo_counter, cad_counter + preview_rows))
        row.clear();
    cad_counter = undo_counter;
    copy_rows(int_undo_array, int_cad_array, undo_counter);
    copy_rows(double_undo_array, double_cad_array, undo_counter);
    std::copy_n(string_undo_array, undo_counter, string_cad_array);
    // The saved integer columns bring their old marks back with them.
    no_highlight();
}

} // namespace ravelin
