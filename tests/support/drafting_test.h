// The fixture of the draw and modify tools, and what their tests expect of a row.
#pragma once

#include "support/window_test.h"

#include <QLineEdit>

namespace ravelin {

class drafting_test : public window_test {
protected:
    void click_all(const std::vector<point>& points) {
        for (const point p : points)
            click_at(p);
    }

    // Starts a tool with an empty insert box, types into it and clicks.
    void use(const QString& tool, const QString& typed, const std::vector<point>& clicks) {
        child<QLineEdit>(window(), "lineEdit_insertbox").clear();
        start("action_" + tool);
        type(typed);
        click_all(clicks);
    }

    // Starts a tool, clicks a selection together and ends it with Enter.
    void select_for(const QString& tool, const std::vector<point>& clicks) {
        use(tool, "", clicks);
        press(Qt::Key_Return);
    }

    void select_all_for(const QString& tool) { select_for(tool, {{-190, 140}, {190, -140}}); }

    bool shows(point where) { return pixels_near(where, Qt::white) > 0; }
};

// A line with its mid point.
inline void expect_line(int id, point from, point to) {
    SCOPED_TRACE("row " + std::to_string(id));
    const cad_object row(id);
    EXPECT_EQ(row.type(), type_line);
    EXPECT_THAT(row.as_segment(), runs(from, to));
    EXPECT_THAT(row.mid_point(), is_at((from + to) / 2));
}

// A circle with its quadrant points.
inline void expect_circle(int id, point center, double radius) {
    SCOPED_TRACE("row " + std::to_string(id));
    const cad_object row(id);
    EXPECT_EQ(row.type(), type_circle);
    EXPECT_THAT(row.center(), is_at(center));
    EXPECT_NEAR(row.radius_a(), radius, 1e-6);
    EXPECT_THAT(row.quadrant_points(),
                testing::UnorderedElementsAre(
                    is_at(center - point{radius, 0}), is_at(center + point{radius, 0}),
                    is_at(center - point{0, radius}), is_at(center + point{0, radius})));
}

// An arc that runs `sweep` degrees counter-clockwise from an angle, with points to match.
inline void expect_arc(int id, const circle& rim, double from, double sweep) {
    SCOPED_TRACE("row " + std::to_string(id));
    const cad_object row(id);
    EXPECT_EQ(row.type(), type_arc);
    EXPECT_THAT(row.center(), is_at(rim.center));
    EXPECT_NEAR(row.radius_a(), rim.radius, 1e-6);
    EXPECT_NEAR(std::remainder(row.angle_start() - from, 360), 0, 1e-6);
    EXPECT_NEAR(row.as_arc().sweep(), sweep, 1e-6);
    EXPECT_THAT(row.mid_point(), is_at(rim.point_at(from + sweep / 2)));
    EXPECT_THAT((std::array{row.start_point(), row.end_point()}),
                testing::UnorderedElementsAre(is_at(rim.point_at(from)),
                                              is_at(rim.point_at(from + sweep))));
}

} // namespace ravelin
