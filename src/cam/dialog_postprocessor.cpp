/*
 * Edits the table of G-code words and copies the checked record from its file into global
 * variables. Most words go straight into their global, but the line number setting passes through
 * a local text first, because it is stored as a check state. Saving comes before reading, as the
 * globals take their values from the file and not from the widget.
 */
#include "cam/dialog_postprocessor.h"

#include "cam/selected_record.h"
#include "model/variables.h"
#include "ui_dialog_postprocessor.h"

namespace ravelin {
namespace {

const table_format postprocessor_table{"postprocessor.txt",
                                       "",
                                       {check_column("select"),
                                        {"description", "name", ""},
                                        check_column("display line nr"),
                                        {"gcode intro", "G21 G40 G90 G64P01 F1 S1", ""},
                                        {"gcode outro", "M30", ""},
                                        {"rapid move", "G0", ""},
                                        {"lineair move", "G1", ""},
                                        {"circle cw", "G2", ""},
                                        {"circle ccw", "G3", ""},
                                        {"quadratic spline", "G5.1", ""},
                                        {"spindle delay", "G4 P", 0.0},
                                        {"tool", "T", 0},
                                        {"feedrate", "F", 0.0}}};

constexpr int new_row_height = 50;

} // namespace

Dialog_postprocessor::Dialog_postprocessor(QWidget* parent)
    : table_dialog(parent), ui(std::make_unique<Ui_Dialog_postprocessor>()) {
    ui->setupUi(this);
    ui->tableWidget->setColumnWidth(description_column, description_width);
    edit_table(*ui->tableWidget, postprocessor_table);
}

Dialog_postprocessor::~Dialog_postprocessor() = default;

void Dialog_postprocessor::load_selected_data() {
    // This start value survives when no record is checked, and the test below then leaves
    // extern_display_line_nr alone. A stored 2 turns it on and 0 turns it off; text that is not a
    // number converts to 0 and so counts as off.
    QString line_numbers = QString::number(Qt::PartiallyChecked); // neither on nor off
    // The targets follow the table's columns from the description on. The two null entries hold
    // the places of the intro and outro, which have no global here; without them the rapid move
    // word would be paired with the intro column.
    read_selected_record(postprocessor_table,
                         {&extern_post_description, &line_numbers, nullptr, nullptr,
                          &extern_rapid_move_sign, &extern_lineair_move_sign,
                          &extern_circle_cw_sign, &extern_circle_ccw_sign,
                          &extern_quadratic_spline_sign, &extern_spindle_delay_sign,
                          &extern_tool_sign, &extern_feedrate_sign});
    if (const int state = line_numbers.toInt(); state == Qt::Unchecked || state == Qt::Checked)
        extern_display_line_nr = state == Qt::Checked;
}

void Dialog_postprocessor::after_new() {
    // Takes the new row to be the last one: with 4 rows, the height is set on row 3.
    ui->tableWidget->setRowHeight(ui->tableWidget->rowCount() - 1, new_row_height);
}

void Dialog_postprocessor::on_pushButton_insert_new_clicked() { editor().insert_row(); }

void Dialog_postprocessor::on_pushButton_save_and_close_clicked() {
    // After a failed save the dialog stays open with its entries, and the globals are not read
    // again here.
    if (!save_table())
        return;
    load_selected_data();
    close();
}

} // namespace ravelin
