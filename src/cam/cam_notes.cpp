#include "cam/cam_notes.h"

namespace ravelin {

void cam_notes::add(int contour_number, const QString& remark) {
    contours_by_remark_[remark].append(QString::number(contour_number));
}

QString cam_notes::html() const {
    QStringList notes = general_;
    for (auto entry = contours_by_remark_.begin(); entry != contours_by_remark_.end(); ++entry)
        notes.append((entry->size() == 1 ? "contour " : "contours ") + entry->join(", ") +
                     (entry.key().startsWith(':') ? "" : " ") + entry.key());
    if (notes.isEmpty())
        return {};
    return "<font color=#c00000>" + notes.join("; ").toHtmlEscaped() + "</font>";
}

} // namespace ravelin
