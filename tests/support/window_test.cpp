/*
 * Reads the committed rows into texts or ids that tests can compare, and leaves the rows as they
 * were.
 */
#include "support/window_test.h"

#include <sstream>

namespace ravelin {

std::vector<std::string> drawing() {
    std::vector<std::string> rows;
    for (const cad_object row : committed_rows()) {
        // The drawing pass writes its mark whenever it gets round to it.
        const int mark = row.draw_mark();
        // Zeroed for the reading and put back below, so that two states differing only in this
        // mark compare equal.
        row.set_draw_mark(0);
        std::ostringstream text;
        // The default of six digits would hide small shifts in large coordinates.
        text.precision(12);
        for (int column = 0; column < int_columns; ++column)
            if (row.int_column(column) != 0)
                text << 'i' << column << '=' << row.int_column(column) << ' ';
        for (int column = 0; column < double_columns; ++column)
            if (row.double_column(column) != 0)
                text << 'd' << column << '=' << row.double_column(column) << ' ';
        rows.push_back(text.str() + row.text().toStdString());
        row.set_draw_mark(mark);
    }
    return rows;
}

std::vector<int> rows_where(bool (row_view::*mark)() const) {
    std::vector<int> ids;
    for (const cad_object row : committed_rows())
        if ((row.*mark)())
            ids.push_back(row.id());
    return ids;
}

} // namespace ravelin
