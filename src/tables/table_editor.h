// Edits one table file in a table widget. The edits live in the widget until they are saved.
#pragma once

#include "tables/table_file.h"

class QTableWidget;

namespace ravelin {

class table_editor {
public:
    // Loads the file into the widget. The format must outlive the editor.
    table_editor(QTableWidget& table, const table_format& format);

    void load_table();
    [[nodiscard]] bool save_table() const;

    void append_row();

    // These do nothing without a selected cell.
    void insert_row();             // above the first selected cell
    void delete_rows();            // every row with a selected cell
    void move_current_row(int by); // -1 is up, 1 is down

private:
    table_record record_of(int row) const;
    void insert_record(int row, const table_record& record);
    void insert_defaults(int row);

    QTableWidget& table_;
    const table_format& format_;
};

} // namespace ravelin
