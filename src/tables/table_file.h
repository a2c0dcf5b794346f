// The table files in the working directory. A record is a label line and a value line for each
// column, and then a line that ends the record.
#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace ravelin {

enum class cell_kind { value, check };

struct table_column {
    QString label;        // in the file; the dialog's form has the header
    QVariant row_default; // in a new row; a number is edited as a number
    QVariant placeholder; // in a loaded row, where the file has no value
    cell_kind kind = cell_kind::value;
};

// A column of check boxes, stored as 0 and 2.
inline table_column check_column(const QString& label) { return {label, {}, 0, cell_kind::check}; }

struct table_format {
    QString file_name;
    QString record_end;
    std::vector<table_column> columns;
};

// One value for each column, or none where the file has none.
using table_record = std::vector<std::optional<QString>>;

// A missing file is an empty table.
std::vector<table_record> read_table(const table_format& format);

[[nodiscard]] bool write_table(const table_format& format,
                               const std::vector<table_record>& records);

} // namespace ravelin
