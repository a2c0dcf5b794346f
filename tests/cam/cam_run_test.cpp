// The CAM rows that each stage of a run leaves behind.
#include "cam/cam_rows.h"
#include "support/cam_test.h"

namespace ravelin {
namespace {

using CamRun = cam_test;

// A plate of 100 by 50 drawn counter-clockwise from the origin, cut with a tool 2 wide.
TEST_F(CamRun, ThePlateIsTurnedOffsetJoinedAndLedInto) {
    draw_part({rectangle_of({0, 0}, {100, 50})});
    produce();
    ASSERT_EQ(cam_counter, 9);

    const std::vector<std::pair<point, point>> copies{
        {{0, 0}, {0, 50}}, {{0, 50}, {100, 50}}, {{100, 50}, {100, 0}}, {{100, 0}, {0, 0}}};
    const std::vector<std::pair<point, point>> path{{{-1, -1}, {-1, 51}},
                                                    {{-1, 51}, {101, 51}},
                                                    {{101, 51}, {101, -1}},
                                                    {{101, -1}, {-1, -1}},
                                                    {{-6, -1}, {-1, -1}}};
    for (int i = 0; i < cam_counter; ++i) {
        SCOPED_TRACE(i);
        const cam_object row(i);
        const auto& [from, to] = i < 4 ? copies[i] : path[i - 4];
        EXPECT_EQ(row.type(), type_line);
        EXPECT_THAT(row.as_segment(), runs(from, to));
        EXPECT_EQ(row.contour_id(), 1);
        EXPECT_EQ(row.nesting_depth(), 0);
        EXPECT_TRUE(row.contour_cw());
        EXPECT_FALSE(row.contour_ccw());
        EXPECT_TRUE(has_color(row, i < 4 ? outline_color : tool_path_color));
        EXPECT_EQ(row.lead_in_flag(), i == 8);
    }
    // Measured before the turn, counter-clockwise.
    EXPECT_EQ(cam_object(0).contour_area(), -5000);
}

} // namespace
} // namespace ravelin
