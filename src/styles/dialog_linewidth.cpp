/*
 * Edits the width table and reloads the width lists from it; both sides use linewidth_table, so
 * they agree on file and columns.
 */
#include "styles/dialog_linewidth.h"

#include "model/numbers.h"
#include "model/variables.h"
#include "ui_dialog_linewidth.h"

namespace ravelin {
namespace {

// These index a table_record, so they must follow the order of the columns in linewidth_table.
enum { width_column, comment_column };
const table_format linewidth_table{
    "linewidth.txt", " ", {{"linewidth", 0.0, 0.0}, {"comment", "", ""}}};

} // namespace

Dialog_linewidth::Dialog_linewidth(QWidget* parent)
    : style_dialog(parent), ui(std::make_unique<Ui_Dialog_linewidth>()) {
    ui->setupUi(this);
    edit_table(*ui->tableWidget, linewidth_table);
}

Dialog_linewidth::~Dialog_linewidth() = default;

void Dialog_linewidth::extern_toolbar_load() {
    // Both lists grow together, so one index names one record.
    linewidth_list.clear();
    linewidth_comment_list.clear();
    for (const table_record& record : read_table(linewidth_table)) {
        linewidth_list.append(to_number(record[width_column].value_or("")));
        linewidth_comment_list.append(record[comment_column].value_or(""));
    }
}

} // namespace ravelin
