/*
 * Calls the copy, stretch, purge and selection functions directly on rows and checks the geometry
 * they leave. The copy functions read a source row and write a target row. The target may lie
 * beyond the counted rows, as a preview does, or be the source itself, which changes the object in
 * place. Purging closes the gaps that deleting leaves, in the drawing or in the cam rows,
 * depending on the view.
 */
#include "model/row_operations.h"
#include "support/window_test.h"

namespace ravelin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using RowOperations = window_test;

TEST_F(RowOperations, CopiesTransformEveryPointAndKeepTextAndStyle) {
    // Radii 5 and 4 put the focus 3 from the centre, at (6, 2).
    const cad_object source = add_ellipse({3, 2, 1}, 5, 4);
    source.set_angle_start(30);
    source.set_control_point_2({3, 2, 1});
    source.set_text("kept");
    source.set_line_width(7);
    // Row 1 lies behind the single counted row. Each call below fills it afresh from row 0, so the
    // steps do not add up.
    const cad_object copy(1);
    const auto expect_copy = [&](point center, point focus, double angle, double radius) {
        EXPECT_THAT(copy.center(), is_at(center));
        EXPECT_THAT(copy.control_point_2(), is_at(center));
        EXPECT_THAT(copy.focus_1(), is_at(focus));
        EXPECT_EQ(copy.angle_start(), angle);
        EXPECT_EQ(copy.radius_b(), radius);
        EXPECT_EQ(copy.text(), "kept");
        EXPECT_EQ(copy.line_width(), 7);
    };

    copy_move_array(0, 1, 10, 20, 30);
    expect_copy({13, 22, 31}, {16, 22}, 30, 4);
    copy_mirror_array(0, 1, 0, 0, 1, 0, 0);
    expect_copy({3, -2, 1}, {6, -2}, -30, 4);
    // A quarter turn about (1, 0) takes the centre (3, 2) to (-1, 2) and the angle from 30 to 120.
    copy_rotate_array(0, 1, 90, 1, 0);
    expect_copy({-1, 2, 1}, {-1, 5}, 120, 4);
    copy_scale_array(0, 1, 2, 1, 1, 0);
    expect_copy({5, 3, 2}, {11, 3}, 30, 8);
    // A negative factor turns the object by 180 degrees, so 30 becomes -150, but the radius stays
    // positive: 4 becomes 8, not -8.
    copy_scale_array(0, 1, -2, 0, 0, 0);
    expect_copy({-6, -4, -2}, {-12, -4}, -150, 8);
    // Two equal points give no mirror axis, and the copy stays unmoved and unturned.
    copy_mirror_array(0, 1, 5, 5, 5, 5, 0);
    expect_copy({3, 2, 1}, {6, 2}, 30, 4);
}

TEST_F(RowOperations, AFullTurnStaysOne) {
    const cad_object ring = add_arc({10, 0}, 5, 0, 360);
    settle();
    // Source and target are the same row, so the three changes build on each other. Start and end
    // angle must stay 360 degrees apart and not fall together to a sweep of 0.
    copy_rotate_array(0, 0, 33.3, 0, 0);
    copy_mirror_array(0, 0, 0, 0, 1, 1, 45);
    copy_scale_array(0, 0, -1, 0, 0, 0);
    EXPECT_TRUE(ring.as_arc().is_full_turn());
    EXPECT_THAT(ring.as_arc().point_at(ring.angle_start()), is_at(ring.start_point()));
}

TEST_F(RowOperations, ATurnedHorizontalDimensionGoesOnMeasuringTheSameLength) {
    const cad_object carrier = add_line({0, 50}, {30, 50});
    carrier.set_dimension_code(dimension_horizontal);
    // The measured point is 40 off to the side, but a horizontal dimension counts just the 30 in
    // x. Once turned, it must hold a point exactly 30 away in the turned direction, or it would
    // show a different length.
    carrier.set_dimension_p1({30, 40});
    const std::pair<double, dimension_kind> cases[] = {
        {30, dimension_non_ortho}, {90, dimension_vertical}, {180, dimension_horizontal}};
    for (const auto& [degrees, kind] : cases) {
        copy_rotate_array(0, 1, degrees, 7, 7);
        const cad_object turned(1);
        EXPECT_EQ(turned.dimension_code(), kind);
        EXPECT_THAT(turned.dimension_p1() - turned.dimension_p0(), is_at(polar(30, degrees)));
    }
}

TEST_F(RowOperations, StretchMovesTheNamedEnds) {
    const cad_object line = add_line({0, 0}, {10, 0});
    stretch_line_array(0, 0, "startpoint", 0, 2, 0);
    stretch_line_array(0, 0, "endpoint", 4, 0, 0);
    stretch_line_array(0, 0, "full_object", 0, 0, 1);
    // The names are matched with their case, so this call moves nothing. The end goes from 10 to
    // 14 through the call with 4 alone.
    stretch_line_array(0, 0, "Endpoint", 9, 9, 9);
    EXPECT_THAT(line.as_segment(), runs({0, 2, 1}, {14, 0, 1}));
    EXPECT_THAT(line.mid_point(), is_at({7, 1, 1}));
    EXPECT_THAT(line.dimension_p1(), is_at({4, 0}));

    const cad_object bow = add_arc({0, 0}, 5, 0, 180);
    stretch_arc_array(1, true, false, true, 5, 0, 0);
    EXPECT_THAT(bow.center(), is_at({2.5, 2.5}));
    EXPECT_THAT(bow.end_point(), is_at({-5, 0}));
}

TEST_F(RowOperations, PurgeClosesTheGapsAndMakesNoObjectOfThePreview) {
    for (const char* text : {"a", "gone", "gone", "b"})
        add_text({1, 1}, text).set_selected(text[0] == 'g');
    press(Qt::Key_Delete);
    // Deleting empties rows but keeps their places, so the count is still 4. Purging then moves
    // "b" from row 3 to row 1.
    EXPECT_EQ(cad_counter, 4);
    // An object begun in the preview lies right behind the counted rows. Purging must clear it and
    // not count it as a third object.
    begin_object(type_line);

    purge_array();
    EXPECT_EQ(cad_counter, 2);
    EXPECT_EQ(cad_object(1).text(), "b");
    for (const cad_object row : all_preview_rows()) {
        EXPECT_EQ(row.type(), type_empty);
        EXPECT_EQ(row.text(), "");
    }
}

TEST_F(RowOperations, InTheCamViewDeleteAndPurgeActOnTheCamRows) {
    for (const double x : {1, 2, 3}) {
        add_line({x, 0}, {x, 9}).set_selected(true);
        copy_cad_to_cam_array(cad_counter - 1, cam_counter++);
    }
    // The cam row starting at x = 3 moves to 13 and swaps places with row 1. When hovered row 0 is
    // deleted and the gap closed, it becomes row 0, still with its arc_i.
    cam_object(2).set_arc_i(4);
    copy_move_cam_array(2, 2, 10, 0, 0);
    swap_cam_array(1, 2);
    cam_object(0).set_hovered(true);
    // This switches to the cam view. The lines in the drawing are selected too, so a Delete that
    // acted on the wrong rows would show in the comparison below.
    std::swap(mode_cad, mode_cam);
    const auto before = drawing();

    press(Qt::Key_Delete);
    start("action_debug");
    EXPECT_EQ(cam_counter, 2);
    EXPECT_THAT(cam_object(0).start_point(), is_at({13, 0}));
    EXPECT_EQ(cam_object(0).arc_i(), 4);
    EXPECT_EQ(drawing(), before);
}

TEST_F(RowOperations, SelectionAndHoverAreClearedApart) {
    add_line({0, 0}, {1, 1}).set_hovered(true);
    add_line({0, 0}, {2, 1});
    select_all_cad_array();
    EXPECT_THAT(rows_where(&cad_object::selected), ElementsAre(0, 1));
    deselect_all_cad_array();
    EXPECT_THAT(rows_where(&cad_object::selected), IsEmpty());
    EXPECT_THAT(rows_where(&cad_object::hovered), ElementsAre(0));
    deselect_highlight_hovering();
    EXPECT_THAT(rows_where(&cad_object::hovered), IsEmpty());
}

} // namespace
} // namespace ravelin
