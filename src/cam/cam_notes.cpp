/*
 * Collects contour numbers under each remark and joins everything into one escaped, coloured line.
 */
#include "cam/cam_notes.h"

#include <algorithm>

namespace ravelin {

void cam_notes::add(int contour_number, const QString& remark) {
    contours_by_remark_[remark].push_back(contour_number);
}

QString cam_notes::html() const {
    // A contour with two remarks has them in the order of their text.
    std::vector<std::pair<std::vector<int>, QString>> groups;
    // An entry exists only once add() has put a number in it, so front() is valid in the sort
    // below, and after sorting it is the lowest number. Remark A on 5 and 2 and remark B on 3 give
    // "contours 2, 5 A; contour 3 B".
    for (auto entry = contours_by_remark_.begin(); entry != contours_by_remark_.end(); ++entry) {
        groups.emplace_back(entry.value(), entry.key());
        std::sort(groups.back().first.begin(), groups.back().first.end());
    }
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        return a.first.front() < b.first.front();
    });
    QStringList notes = general_;
    for (const auto& [contours, remark] : groups) {
        QStringList numbers;
        for (const int number : contours)
            numbers.append(QString::number(number));
        notes.append((numbers.size() == 1 ? "contour " : "contours ") + numbers.join(", ") +
                     (remark.startsWith(':') ? "" : " ") + remark);
    }
    if (notes.isEmpty())
        return {};
    // Escaping comes before the tag is added, so the remarks show literally while the colour still
    // works.
    return "<font color=#c00000>" + notes.join("; ").toHtmlEscaped() + "</font>";
}

} // namespace ravelin
