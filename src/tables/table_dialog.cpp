/*
 * Hands the buttons of a table form to one table_editor and then calls the hooks of the derived
 * dialog, which must have called edit_table() first, as editor_ is empty until then.
 */
#include "tables/table_dialog.h"

#include "model/status_line.h"

namespace ravelin {

void table_dialog::load_table() { editor_->load_table(); }

bool table_dialog::save_table() {
    // Cleared before the write, since afterwards it would wipe the failure of this save.
    clear_failures();
    return editor_->save_table();
}

void table_dialog::edit_table(QTableWidget& table, const table_format& format) {
    editor_.emplace(table, format);
}

void table_dialog::on_pushButton_new_clicked() {
    editor_->append_row();
    after_new();
}

void table_dialog::on_pushButton_delete_clicked() { editor_->delete_rows(); }

void table_dialog::on_pushButton_load_clicked() {
    load_table();
    after_load();
}

void table_dialog::on_pushButton_save_clicked() {
    if (save_table())
        after_save();
}

void table_dialog::on_toolButton_move_up_clicked() { editor_->move_current_row(-1); }

void table_dialog::on_toolButton_move_down_clicked() { editor_->move_current_row(1); }

} // namespace ravelin
