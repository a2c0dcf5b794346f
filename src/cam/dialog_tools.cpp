/*
 * Edits the tool table and copies the checked tool into the global cutting values. The dialog
 * works on the widget, while the globals are filled from the saved file, so the table must be
 * written before they are read.
 */
#include "cam/dialog_tools.h"

#include "cam/selected_record.h"
#include "model/variables.h"
#include "ui_dialog_tools.h"

namespace ravelin {
namespace {

// A column added, removed or moved here needs the same change in the list of load_selected_data,
// where the first global belongs to the description and the ninth to the plunge speed.
const table_format tool_table{"tools.txt",
                              "",
                              {check_column("select"),
                               {"description", "name", "name"},
                               {"diameter", 0.0, 0.0},
                               {"power - rpm", 0.0, 0.0},
                               {"cutspeed", 0.0, 0.0},
                               {"start delay", 0.0, 0.0},
                               {"start height", 0.0, 0.0},
                               {"cut height", 0.0, 0.0},
                               {"end delay", 0.0, 0.0},
                               {"plunge speed", 0.0, 0.0}}};

} // namespace

Dialog_tools::Dialog_tools(QWidget* parent)
    : table_dialog(parent), ui(std::make_unique<Ui_Dialog_tools>()) {
    ui->setupUi(this);
    ui->tableWidget->setColumnWidth(description_column, description_width);
    edit_table(*ui->tableWidget, tool_table);
}

Dialog_tools::~Dialog_tools() = default;

bool Dialog_tools::load_selected_data() {
    // The result is passed on for callers that need to know it; save and close ignores it and
    // closes either way.
    return read_selected_record(tool_table,
                                {&extern_tool_description, &extern_diameter, &extern_power_rpm,
                                 &extern_cutspeed, &extern_start_delay, &extern_start_height,
                                 &extern_cut_height, &extern_end_delay, &extern_plunge_speed});
}

void Dialog_tools::on_pushButton_insert_clicked() { editor().insert_row(); }

void Dialog_tools::on_pushButton_save_and_close_clicked() {
    // A failed save keeps the dialog open, so the entries can still be corrected.
    if (!save_table())
        return;
    load_selected_data();
    close();
}

} // namespace ravelin
