#include "cam/cam_notes.h"

#include <algorithm>

namespace ravelin {

void cam_notes::add(int contour_number, const QString& remark) {
    const auto same = std::find_if(groups_.begin(), groups_.end(), [&](const remark_group& group) {
        return group.remark == remark;
    });
    (same == groups_.end() ? groups_.emplace_back(remark_group{remark, {}}) : *same)
        .contours.push_back(contour_number);
}

QString cam_notes::html() const {
    std::vector<remark_group> groups = groups_;
    for (remark_group& group : groups)
        std::sort(group.contours.begin(), group.contours.end());
    std::stable_sort(groups.begin(), groups.end(),
                     [](const remark_group& a, const remark_group& b) {
                         return a.contours.front() < b.contours.front();
                     });
    QStringList notes = general_;
    for (const remark_group& group : groups) {
        QStringList numbers;
        for (const int number : group.contours)
            numbers.append(QString::number(number));
        notes.append((numbers.size() == 1 ? "contour " : "contours ") + numbers.join(", ") +
                     (group.remark.startsWith(':') ? "" : " ") + group.remark);
    }
    if (notes.isEmpty())
        return {};
    return "<font color=#c00000>" + notes.join("; ").toHtmlEscaped() + "</font>";
}

} // namespace ravelin
