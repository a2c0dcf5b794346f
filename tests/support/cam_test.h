// The fixture of the tests that produce G-code.
#pragma once

#include "support/gcode_judge.h"
#include "support/window_test.h"

namespace ravelin {

class cam_test : public window_test {
protected:
    // With a tool 2 wide, and the CAM panel as it starts: a lead-in of 5.
    cam_test() { use_tool(2); }

    // Power 100, start height 3, cut height 1, plunge speed 500.
    void use_tool(double diameter, const QString& cutspeed = "1500");
    void use_tool(const QString& diameter, const QString& cutspeed = "1500");
    void use_lead_in(double length);

    // Presses "produce gcode" and returns the preview file.
    QString produce();

    // Produces, and judges the result. Each figure of the drawing is given with one of its rows.
    // Whatever else was drawn gives the open contours and the remark that cutting_job expects.
    QStringList faults_in_cutting(const part& figures, const std::vector<int>& rows,
                                  int open_contours = 0, const QString& remark = {});

    // The same with several rows of each figure, where some may be passed over: the figure is the
    // contour of the first of them that is in one.
    QStringList faults_in_cutting_any_row(const part& figures,
                                          const std::vector<std::vector<int>>& rows,
                                          int open_contours = 0, const QString& remark = {});

private:
    double diameter_ = 0;
};

} // namespace ravelin
