#include "io/rvd_file.h"

#include "geometry/tolerances.h"
#include "io/text_lines.h"
#include "model/files.h"
#include "model/tool_protocol.h"
#include "model/undo.h"

#include <tuple>

namespace ravelin {
namespace {

constexpr int stored_int_columns = 29;
constexpr int lines_per_record = stored_int_columns + 1 + double_columns;

void write_record(cad_object row, std::string& text) {
    for (int column = 0; column < stored_int_columns; ++column)
        append_line(text, row.int_column(column));
    append_line(text, row.text().toLocal8Bit().toStdString());
    for (int column = 0; column < double_columns; ++column)
        append_line(text, row.double_column(column));
}

// The angles of an arc that is almost closed can round together. Its mid point, on the far side of
// the centre, still tells it from an arc of no length.
void restore_closed_arc(cad_object row) {
    const circular_arc bow = row.as_arc();
    if (bow.sweep() <= tolerance::saved_angle &&
        dot(row.mid_point() - bow.center, bow.middle() - bow.center) < 0)
        row.set_angle_end(bow.angle_start + 360);
}

void read_record(line_reader& lines, cad_object row) {
    for (int column = 0; column < stored_int_columns; ++column)
        row.set_int_column(column, integer_in(lines.next()));
    if (const std::string_view text = lines.next(); !text.empty())
        row.set_text(QString::fromLocal8Bit(text.data(), text.size()));
    for (int column = 0; column < double_columns; ++column)
        row.set_double_column(column, number_in(lines.next()));
    if (row.type() == type_arc)
        restore_closed_arc(row);
}

// True when there are rows to add and all of them fit. Only then is the undo snapshot taken, and
// that many empty rows wait from `cad_counter` on.
bool begin_appending(int rows) {
    if (rows == 0 || !has_room_for(rows))
        return false;
    update_undo_array();
    clear_preview_rows();
    // "new file" leaves the texts in their rows, also beyond the preview rows.
    for (int i = preview_rows; i < rows; ++i)
        preview_row(i).set_text({});
    return true;
}

// A last record counts however short it is.
int count_records(std::string_view text) {
    if (text.empty())
        return 0;
    const int lines_before_last = std::count(text.begin(), text.end() - 1, '\n');
    return lines_before_last / lines_per_record + 1;
}

} // namespace

void write_rvd(const QString& path) {
    // One growing buffer would at times be in memory twice.
    constexpr int rows_per_block = 256;
    QByteArrayList blocks;
    for (int first = 0; first < cad_counter; first += rows_per_block) {
        std::string text;
        for (int row = first; row < std::min(first + rows_per_block, cad_counter); ++row)
            write_record(cad_object(row), text);
        blocks.append(QByteArray::fromStdString(text));
    }
    std::ignore = write_file_in_blocks(path, blocks); // it tells its own failure
}

void read_rvd(const QString& path) {
    const auto content = read_file(path);
    if (!content)
        return;
    const std::string_view text = text_of(*content);
    const int records = count_records(text);
    if (!begin_appending(records))
        return;
    line_reader lines(text);
    for (int i = 0; i < records; ++i)
        read_record(lines, preview_row(i));
    commit(records);
}

} // namespace ravelin
