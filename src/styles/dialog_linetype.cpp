/*
 * Lets the user edit the line types of "linetype.txt" and loads them into three shared lists, in
 * which the same index means the same record.
 */
#include "styles/dialog_linetype.h"

#include "model/numbers.h"
#include "model/variables.h"
#include "ui_dialog_linetype.h"

namespace ravelin {
namespace {

enum { scale_column, pattern_column, comment_column };
const table_format linetype_table{
    "linetype.txt", " ", {{"scale", 0.0, 0.0}, {"pattern", "", ""}, {"comment", "", ""}}};

} // namespace

Dialog_linetype::Dialog_linetype(QWidget* parent)
    : style_dialog(parent), ui(std::make_unique<Ui_Dialog_linetype>()) {
    ui->setupUi(this);
    ui->tableWidget->setColumnWidth(pattern_column, 200);
    edit_table(*ui->tableWidget, linetype_table);
}

Dialog_linetype::~Dialog_linetype() = default;

void Dialog_linetype::extern_toolbar_load() {
    // Cleared first, so that loading again replaces the entries instead of adding to them.
    linetype_scale_list.clear();
    linetype_pattern_list.clear();
    linetype_comment_list.clear();
    for (const table_record& record : read_table(linetype_table)) {
        linetype_scale_list.append(to_number(record[scale_column].value_or("")));
        linetype_pattern_list.append(record[pattern_column].value_or(""));
        linetype_comment_list.append(record[comment_column].value_or(""));
    }
}

// Reads the decimal digits as binary ones, from the last to the first: 1011 gives 1 + 2 + 0 + 8 =
// 11, and 0 gives 0. A `qint64` has at most 19 digits, so the sum fits an int.
int Dialog_linetype::binaryToDecimal(qint64 digits) {
    int sum = 0;
    for (int weight = 1; digits != 0; weight *= 2, digits /= 10)
        sum += static_cast<int>(digits % 10) * weight;
    return sum;
}

} // namespace ravelin
