/*
 * Prepares a tool file and the lead-in, has the window produce its G-code and hands the result to
 * broken_promises. The tool's diameter is remembered when the file is written, because the judge
 * needs its radius later. So a tool has to be set before a cut is judged.
 */
#include "support/cam_test.h"

#include <QLineEdit>

namespace ravelin {

// With 17 significant digits a double survives the way through text unchanged.
void cam_test::use_tool(double diameter, const QString& cutspeed) {
    use_tool(QString::number(diameter, 'g', 17), cutspeed);
}

void cam_test::use_tool(const QString& diameter, const QString& cutspeed) {
    // Read back from the text, so that the judge works with the number that is in the file.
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
    std::vector<std::vector<int>> rows_of_figures;
    for (const int row : rows)
        rows_of_figures.push_back({row});
    return faults_in_cutting_any_row(figures, rows_of_figures, open_contours, remark);
}

QStringList cam_test::faults_in_cutting_any_row(const part& figures,
                                                const std::vector<std::vector<int>>& rows,
                                                int open_contours, const QString& remark) {
    // Production comes first, so that the contour numbers and the status line read below belong to
    // this run.
    const QString program = produce();
    cutting_job job{figures, {}, diameter_ / 2, leadin.toDouble(), open_contours, remark};
    for (const std::vector<int>& of_figure : rows) {
        // Takes the first row that has a contour number. A figure with none of its rows in a
        // contour is passed on as 0.
        const auto in_one = std::find_if(of_figure.begin(), of_figure.end(),
                                         [](int row) { return cad_object(row).contour_id() != 0; });
        job.contours.push_back(in_one == of_figure.end() ? 0 : cad_object(*in_one).contour_id());
    }
    return broken_promises(job, program, status_line());
}

} // namespace ravelin
