// What a CAM run has to tell its user. It stays empty when all went well.
#pragma once

#include <QMap>
#include <QStringList>

#include <vector>

namespace ravelin {

class cam_notes {
public:
    void add(const QString& text) { general_.append(text); }

    // Contours with the same remark are named together. A remark that begins with a colon
    // follows the numbers without a space.
    void add(int contour_number, const QString& remark);

    // The general notes, then the remarks by their lowest contour number, so that the user can go
    // through the contours in order.
    QString html() const;

private:
    QStringList general_;
    QMap<QString, std::vector<int>> contours_by_remark_;
};

} // namespace ravelin
