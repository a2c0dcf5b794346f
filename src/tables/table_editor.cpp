/*
 * Carries records between a table file and a QTableWidget and edits rows in the widget. Loading
 * and moving build their cells in insert_record(), while saving and moving read them in
 * record_of(), so a moved row passes through the same text form as a saved one. Only save_table()
 * writes the file.
 */
#include "tables/table_editor.h"

#include <QTableWidget>

#include <set>

namespace ravelin {
namespace {

QTableWidgetItem* value_cell(const QVariant& value) {
    auto* cell = new QTableWidgetItem;
    cell->setData(Qt::EditRole, value);
    return cell;
}

// A state other than unchecked and checked gives a cell without a box.
QTableWidgetItem* check_cell(int state) {
    auto* cell = new QTableWidgetItem;
    if (state == Qt::Unchecked || state == Qt::Checked)
        cell->setCheckState(static_cast<Qt::CheckState>(state));
    return cell;
}

// A check value that is no number reads as 0 and gives an unchecked box; a 1 gives a cell without
// a box.
QTableWidgetItem* loaded_cell(const table_column& column, const std::optional<QString>& value) {
    if (!value)
        return value_cell(column.placeholder);
    return column.kind == cell_kind::check ? check_cell(value->toInt()) : value_cell(*value);
}

} // namespace

table_editor::table_editor(QTableWidget& table, const table_format& format)
    : table_(table), format_(format) {
    table_.setAlternatingRowColors(true);
    load_table();
}

void table_editor::load_table() {
    table_.setRowCount(0);
    for (const table_record& record : read_table(format_))
        insert_record(table_.rowCount(), record);
}

bool table_editor::save_table() const {
    // A tool button takes no focus, so a cell may still be open for editing. Taking the focus from
    // its editor commits what was typed.
    table_.setFocus();

    std::vector<table_record> records(table_.rowCount());
    for (int row = 0; row < table_.rowCount(); ++row)
        records[row] = record_of(row);
    return write_table(format_, records);
}

void table_editor::append_row() { insert_defaults(table_.rowCount()); }

void table_editor::insert_row() {
    const auto selected = table_.selectedItems();
    if (!selected.isEmpty())
        insert_defaults(selected.first()->row());
}

void table_editor::delete_rows() {
    // Removing a row shifts those below it: with 1 and 3 selected, taking 1 first would turn 3
    // into 2. The set also merges several selected cells of one row.
    std::set<int, std::greater<>> bottom_up;
    for (const QTableWidgetItem* cell : table_.selectedItems())
        bottom_up.insert(cell->row());
    for (const int row : bottom_up)
        table_.removeRow(row);
}

void table_editor::move_current_row(int by) {
    const int from = table_.currentRow();
    const int to = from + by;
    // Without a current row, from is -1 and a move down gives 0, which is in range, so from needs
    // its own check.
    if (table_.selectedItems().isEmpty() || from < 0 || to < 0 || to >= table_.rowCount())
        return;
    table_.setFocus(); // as in save_table()
    // Read before removeRow() deletes the cells. Afterwards to fits both directions: row 2 moved
    // down goes in at 3, behind the row that slid up to 2.
    const table_record record = record_of(from);
    table_.removeRow(from);
    insert_record(to, record);
    // The moved row stays current and selected, so that pressing the button again moves it on.
    table_.setCurrentCell(to, 0, QItemSelectionModel::ClearAndSelect);
}

table_record table_editor::record_of(int row) const {
    table_record record;
    int index = 0;
    for (const table_column& column : format_.columns) {
        // Relies on an item in each column, which insert_record() and insert_defaults() provide.
        const QTableWidgetItem* cell = table_.item(row, index++);
        record.emplace_back(column.kind == cell_kind::check ? QString::number(cell->checkState())
                                                            : cell->text());
    }
    return record;
}

void table_editor::insert_record(int row, const table_record& record) {
    table_.insertRow(row);
    for (size_t i = 0; i < record.size(); ++i)
        table_.setItem(row, static_cast<int>(i), loaded_cell(format_.columns[i], record[i]));
}

void table_editor::insert_defaults(int row) {
    table_.insertRow(row);
    int index = 0;
    for (const table_column& column : format_.columns)
        table_.setItem(row, index++,
                       column.kind == cell_kind::check ? check_cell(Qt::Unchecked)
                                                       : value_cell(column.row_default));
}

} // namespace ravelin
