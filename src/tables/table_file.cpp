#include "tables/table_file.h"

#include "model/files.h"

#include <QFileInfo>
#include <QTextStream>

namespace ravelin {
namespace {

// A line is the label of every column whose label it contains.
std::vector<size_t> columns_labelled_by(const QString& line, const table_format& format) {
    std::vector<size_t> labelled;
    for (size_t column = 0; column < format.columns.size(); ++column)
        if (line.contains(format.columns[column].label))
            labelled.push_back(column);
    return labelled;
}

// The first column's labels count the records; the last column's value ends one.
std::vector<table_record> parse_table(const QByteArray& content, const table_format& format) {
    const size_t last_column = format.columns.size() - 1;
    const table_record no_values(format.columns.size());
    std::vector<table_record> records{no_values};
    size_t record_count = 0;

    QTextStream lines(content);
    lines.setCodec("UTF-8");
    for (bool first_line = true; !lines.atEnd(); first_line = false) {
        const std::vector<size_t> labelled = columns_labelled_by(lines.readLine(), format);
        if (labelled.empty())
            continue;
        record_count += labelled.front() == 0;
        if (lines.atEnd())
            break;
        const QString value = lines.readLine();
        const bool ends_record = labelled.back() == last_column;
        if (first_line && ends_record)
            continue; // the tail of a record that is not in the file
        for (const size_t column : labelled)
            records.back()[column] = value;
        if (ends_record)
            records.push_back(no_values);
    }
    records.resize(record_count, no_values);
    return records;
}

// A line break pasted into a cell would shift every line behind it.
QString as_one_line(QString value) { return value.replace('\n', ' ').replace('\r', ' '); }

} // namespace

std::vector<table_record> read_table(const table_format& format) {
    const QString path = in_working_directory(format.file_name);
    if (!QFileInfo::exists(path))
        return {};
    return parse_table(read_file(path).value_or(QByteArray()), format);
}

bool write_table(const table_format& format, const std::vector<table_record>& records) {
    QString content;
    for (const table_record& record : records) {
        for (size_t column = 0; column < format.columns.size(); ++column)
            content += format.columns[column].label + '\n' +
                       as_one_line(record[column].value_or(QString())) + '\n';
        content += format.record_end + '\n';
    }
    return write_file(in_working_directory(format.file_name), content.toUtf8());
}

} // namespace ravelin
