// The program's own drawing file. It has no header, only 90 lines for each row: int columns 0 to
// 28, the text, and the 60 double columns with 6 significant digits.
#pragma once

#include <QString>

namespace ravelin {

// Writes every committed row, the deleted ones too.
void write_rvd(const QString& path);

// Adds the file's rows to the drawing, all or none. No value is checked: a line that is no number,
// or that the last record lacks, reads as 0.
void read_rvd(const QString& path);

} // namespace ravelin
