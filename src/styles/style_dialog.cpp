/*
 * Raises update_mainwindow once a save has succeeded; after a failed one the dialog stays open and
 * the flag untouched.
 */
#include "styles/style_dialog.h"

#include "model/variables.h"

namespace ravelin {

void style_dialog::after_save() { update_mainwindow = true; }

void style_dialog::on_pushButton_insert_new_clicked() { editor().insert_row(); }

void style_dialog::on_toolButton_save_and_close_clicked() {
    if (!save_table())
        return;
    update_mainwindow = true;
    close();
}

} // namespace ravelin
