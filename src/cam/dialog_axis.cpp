/*
 * Edits the base and head tables of the axes and copies the checked record of each into global
 * variables. The base table uses the editor and hooks of the parent dialog, while the head table
 * has a second editor and therefore its own load and save handlers. The globals are read from the
 * files, so edits reach them only after a save.
 */
#include "cam/dialog_axis.h"

#include "cam/selected_record.h"
#include "model/status_line.h"
#include "model/variables.h"
#include "ui_dialog_axis.h"

namespace ravelin {
namespace {

// The order of the columns after the check column must match the list of globals in
// load_selected_data, which pairs them by position.
const table_format base_table{"axis_base.txt",
                              "",
                              {check_column("select"),
                               {"description", "name", "name"},
                               {"x axis", "", ""},
                               {"y axis", "", ""},
                               {"x home pos", 0.0, 0.0},
                               {"y home pos", 0.0, 0.0}}};

const table_format head_table{"axis_head.txt",
                              "",
                              {check_column("select"),
                               {"description", "name", "name"},
                               {"z axis", "", ""},
                               {"z travelheight", 0.0, 0.0},
                               {"z home pos", 0.0, 0.0},
                               {"x offset", 0.0, 0.0},
                               {"y offset", 0.0, 0.0},
                               {"z offset", 0.0, 0.0}}};

} // namespace

Dialog_axis::Dialog_axis(QWidget* parent)
    : table_dialog(parent), ui(std::make_unique<Ui_Dialog_axis>()) {
    // This creates the table widgets, so it has to come before the column widths and both editors,
    // which refer to them.
    ui->setupUi(this);
    for (QTableWidget* table : {ui->tableWidget, ui->tableWidget_2})
        table->setColumnWidth(description_column, description_width);
    edit_table(*ui->tableWidget, base_table);
    head_ = std::make_unique<table_editor>(*ui->tableWidget_2, head_table);
}

// Defined here because the header only declares Ui_Dialog_axis, and the unique_ptr needs the full
// type to delete it.
Dialog_axis::~Dialog_axis() = default;

void Dialog_axis::load_selected_data() {
    read_selected_record(base_table, {&extern_axis_base_description, &extern_x_axis_sign,
                                      &extern_y_axis_sign, &extern_x_home_pos, &extern_y_home_pos});
}

void Dialog_axis::load_selected_data2() {
    read_selected_record(head_table, {&extern_axis_head_description, &extern_z_axis_sign,
                                      &extern_z_travelheight, &extern_z_home_pos, &extern_x_offset,
                                      &extern_y_offset, &extern_z_offset});
}

// The after_load hook refreshes only the globals of the base, so those of the head are read here.
void Dialog_axis::on_pushButton_load_2_clicked() {
    load_table2();
    load_selected_data2();
}

void Dialog_axis::on_pushButton_save_2_clicked() {
    clear_failures();
    if (save_table2())
        load_selected_data2();
}

void Dialog_axis::on_pushButton_save_and_close_clicked() {
    // Both saves run before either result is tested, so a failure in the base table does not keep
    // the head table from being saved. The globals are then read again in either case, and the
    // dialog stays open unless both succeeded.
    const bool base_is_saved = save_table();
    const bool head_is_saved = save_table2();
    load_selected_data();
    load_selected_data2();
    if (base_is_saved && head_is_saved)
        close();
}

} // namespace ravelin
