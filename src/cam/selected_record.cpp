/*
 * Walks the table in file order and overwrites the targets from checked records; a field without a
 * value keeps what its target held. Records need at least targets.size() + 1 fields.
 */
#include "cam/selected_record.h"

namespace ravelin {

bool read_selected_record(const table_format& format, const std::vector<QString*>& targets) {
    bool any_is_checked = false;
    for (const table_record& record : read_table(format)) {
        if (record.front().value_or("").toInt() != Qt::Checked)
            continue;
        any_is_checked = true;
        for (size_t i = 0; i < targets.size(); ++i)
            if (targets[i])
                *targets[i] = record[i + 1].value_or(*targets[i]);
    }
    return any_is_checked;
}

} // namespace ravelin
