/*
 * Renders small drawings and counts the pixels of an expected colour, either around a point or
 * over a whole frame. Rows, styles, selection and mode flags are shared state that a test sets
 * before the frame is drawn. Pass functions such as origin() draw straight into the current GL
 * context, so they run between painting and reading back.
 */
#include "display/gl.h"
#include "display/markers.h"
#include "display/row_style.h"
#include "support/window_test.h"

namespace ravelin {
namespace {

class Drawing : public window_test {
protected:
    // The pixels of that colour that `draw` adds to a frame.
    int pixels_drawn_by(const std::function<void()>& draw, const QColor& color) {
        // The count covers the whole frame, including what paintGL itself draws in that colour.
        // Where that matters, the caller subtracts the count for an empty `draw`.
        view().makeCurrent();
        view().paintGL();
        draw();
        // Four bytes per pixel match GL_RGBA and leave no padding between rows. GL delivers the
        // bottom row first, which makes no difference to a count.
        QImage image(view().size(), QImage::Format_RGBX8888);
        glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == color.rgb();
        return count;
    }
};

TEST_F(Drawing, EveryKindOfRowIsDrawnWhereItLies) {
    add_circle({-200, 0}, 40);
    add_arc({-100, 0}, 40, 270, 90);
    add_arc({0, 0}, 40, 0, 360);
    add_ellipse({100, 0}, 40, 20).set_angle_start(90);
    // Halfway along, the height is (80 + 3 * 120 + 3 * 120 + 80) / 8 = 110, hence the probe at
    // (20, 110).
    add_curve(type_bezier, {{0, 80}, {0, 120}, {40, 120}, {40, 80}});
    // This curve joins its two inner points. With tangents (8, 8) and (8, -8) its middle is at
    // height 100 + 16 / 8 = 102, while (100, 86), close to the first point, stays empty.
    add_curve(type_hermite, {{100, 84}, {100, 100}, {116, 100}, {116, 84}});
    settle();
    for (const point on : {point{-240, 0}, {-60, 0}, {0, -40}, {100, 40}, {20, 110}, {108, 102}})
        EXPECT_GT(pixels_near(on, Qt::white), 0) << on;
    for (const point off : {point{-140, 0}, {140, 0}, {100, 86}})
        EXPECT_EQ(pixels_near(off, Qt::white), 0) << off;
}

TEST_F(Drawing, NeighbouringRowsKeepTheirOwnStyle) {
    // 0x000F sets 4 bits of 16, which at width 2 makes 8 pixels. The negative factor and width
    // have to draw like 1: a width of 2 left over from the row before would give 32.
    const struct {
        line_style style;
        bool selected;
        QColor on_black, on_white;
        int pixels; // of a stretch 16 pixels long
    } cases[] = {
        {{white}, false, Qt::white, Qt::black, 16},
        {{white}, true, Qt::white, Qt::black, 48},
        {{black, 0xAAAA}, false, Qt::white, Qt::black, 8},
        {{blue, 0x000F, 1, 2}, false, Qt::blue, Qt::blue, 8},
        {{blue, 0xffff, -3, -1}, false, Qt::blue, Qt::blue, 16},
    };
    for (const auto& each : cases) {
        // Before the row is added, cad_counter equals its index, so the check below finds it at
        // 20.25 * row.
        const double y = 20.25 * cad_counter;
        const cad_object row = add_line({-50, y}, {50, y});
        row.set_style(each.style);
        row.set_selected(each.selected);
    }
    for (const bool on_white : {false, true}) {
        int row = 0;
        for (const auto& each : cases) {
            const QColor& color = on_white ? each.on_white : each.on_black;
            EXPECT_EQ(pixels_near({0, 20.25 * row}, color, 8), each.pixels) << "row " << row;
            ++row;
        }
        start("action_background_color");
    }
}

TEST_F(Drawing, TheStyleOperationsFollowTheView) {
    add_line({-50, 0.25}, {50, 0.25}).set_style({{1, 0, 0}, 0x00FF, 1, 3});
    cam_object(0).set_style({{0, 1, 0}});
    const auto draw_above = [] {
        color(0);
        highlight(0);
        linetype(0);
        draw_vertices(GL_LINES, {{0, 50.25}, {80, 50.25}});
    };
    const int row_itself = pixels_drawn_by([] {}, Qt::red);
    // The 80 units span 160 pixels, as the solid green line shows below. 0x00FF keeps half of
    // them, and each is 3 pixels thick.
    EXPECT_EQ(pixels_drawn_by(draw_above, Qt::red) - row_itself, 80 * 3);
    std::swap(mode_cad, mode_cam);
    EXPECT_EQ(pixels_drawn_by(draw_above, Qt::green), 160);
}

TEST_F(Drawing, TheSolidFillShowsItsTriangles) {
    for (const point corner : {point{0, 0}, {50, 0}, {0, 50}})
        triangle_vertex(triangle_counter++).set_position(corner);
    solid_color_red = solid_color_alpha = 1;
    EXPECT_EQ(pixels_near({10, 10}, Qt::red), 0);
    mode_solid = true;
    EXPECT_EQ(pixels_near({10, 10}, Qt::red), 16);
}

TEST_F(Drawing, MarkersShowThePointsOfARow) {
    const cad_object bow = add_arc({0, 0}, 50, 0, 90);
    const auto squares = [&](const std::function<void()>& draw) {
        // The divisor grows with snap_dist and not with its square, as the length of an outline
        // does; rounding absorbs the odd pixel.
        return std::lround(pixels_drawn_by(draw, Qt::blue) / (16 * snap_dist));
    };
    EXPECT_EQ(squares([] { preview_selection(0); }), 0);
    bow.set_selected(true);
    EXPECT_EQ(squares([] { preview_selection(0); }), 3);
    EXPECT_EQ(squares([] { show_midpoint(0, 10, 10, 0); }), 1);
    EXPECT_EQ(squares([] { show_midpoint(0, 5000, 0, 0); }), 0);
    EXPECT_GT(pixels_drawn_by([] { draw_nearest(9, 9); }, Qt::blue), 20);
    EXPECT_GT(pixels_drawn_by(origin, Qt::green), 40);
}

} // namespace
} // namespace ravelin
