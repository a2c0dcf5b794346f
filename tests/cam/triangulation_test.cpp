/*
 * Measures the solid fill by the area and number of its triangles. They share one table, three
 * vertices to a triangle, and triangle_counter counts vertices. Contours come from produce(), so
 * it runs before either triangulation call.
 */
#include "cam/triangulation.h"
#include "support/cam_test.h"

namespace ravelin {
namespace {

using SolidFill = cam_test;

double filled_area() {
    double area = 0;
    for (int row = 0; row < triangle_counter; row += 3) {
        const auto corner = [&](int i) { return triangle_vertex(row + i).position(); };
        area += std::abs(cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        EXPECT_EQ(triangle_vertex(row).color_code(), 7);
    }
    return area;
}

TEST_F(SolidFill, CoversThePartsButNotTheirHoles) {
    draw_part({rectangle_of({0, 0}, {100, 100}), rectangle_of({10, 10}, {90, 90}),
               polygon_of({{20, 20}, {80, 20}, {80, 50, 180}, {20, 50}}), circle_of({50, 40}, 10),
               polygon_of({{200, 0}, {240, 30}, {240, 0}, {200, 20}})}); // crosses itself
    add_line({2, 2}, {8, 2});
    produce();
    polytree_triangulation();
    // Arcs are filled as chords, 23 for the bulge and 24 for the circle. The open line and the
    // self-crossing part add no area.
    const double half_disc = 23 * 30 * 30 * std::sin(pi / 23) / 2;
    const double hole = 24 * 10 * 10 * std::sin(pi / 12) / 2;
    EXPECT_NEAR(filled_area(), 100 * 100 - 80 * 80 + 60 * 30 + half_disc - hole, 1e-6);

    push_button("toolButton_clear_gcode");
    EXPECT_EQ(triangle_counter, 0);
    produce();
    // Eight corners and one hole give 8 + 2 - 2 = 8 triangles; id 99 adds none.
    triangulation(cad_object(0).contour_id(), {cad_object(4).contour_id(), 99}, true, true);
    EXPECT_EQ(triangle_counter, 3 * 8);
    // One triangle still fits but the rectangle needs two, so the counter must not move.
    triangle_counter = array_rows - 3;
    triangulation(cad_object(0).contour_id(), {}, true, true);
    EXPECT_EQ(triangle_counter, array_rows - 3);
}

} // namespace
} // namespace ravelin
