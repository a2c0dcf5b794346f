#include "support/cam_test.h"

#include <QLineEdit>

namespace ravelin {

void cam_test::use_tool(double diameter, const QString& cutspeed) {
    use_tool(QString::number(diameter, 'g', 17), cutspeed);
}

void cam_test::use_tool(const QString& diameter, const QString& cutspeed) {
    diameter_ = diameter.toDouble();
    put_file("tools.txt", QString("select\n2\ndescription\ntorch\ndiameter\n%1\npower - rpm\n100\n"
                                  "cutspeed\n%2\nstart delay\n0\nstart height\n3\ncut height\n1\n"
                                  "end delay\n0\nplunge speed\n500\n\n")
                              .arg(diameter, cutspeed)
                              .toUtf8());
}

void cam_test::use_lead_in(double length) {
    child<QLineEdit>(window(), "lineEdit_lead_in").setText(QString::number(length));
}

QString cam_test::produce() {
    push_button("toolButton_produce_gcode");
    return file_text("gcode_preview.txt");
}

QStringList cam_test::faults_in_cutting(const part& figures, const std::vector<int>& rows,
                                        int open_contours, const QString& remark) {
    const QString program = produce();
    cutting_job job{figures, {}, diameter_ / 2, leadin, open_contours, remark};
    for (const int row : rows)
        job.contours.push_back(cad_object(row).contour_id());
    return broken_promises(job, program, status_line());
}

} // namespace ravelin
