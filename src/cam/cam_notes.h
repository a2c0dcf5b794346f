// What a CAM run has to tell its user. It stays empty when all went well.
#pragma once

#include <QMap>
#include <QStringList>

namespace ravelin {

class cam_notes {
public:
    void add(const QString& text) { general_.append(text); }

    // Contours with the same remark are named together. A remark that begins with a colon
    // follows the numbers without a space.
    void add(int contour_number, const QString& remark);

    QString html() const;

private:
    QStringList general_;
    QMap<QString, QStringList> contours_by_remark_;
};

} // namespace ravelin
