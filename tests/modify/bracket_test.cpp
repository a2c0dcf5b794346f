#include "support/drafting_test.h"

namespace ravelin {
namespace {

using Bracket = drafting_test;

// A plate drawn from start to end with clicks and the insert box only, as a new user would.
TEST_F(Bracket, IsDrawnWithClicksAndTypedSizes) {
    use("rectangular", "", {{0, 0}, {120, 80}});

    use("fillet", "10", {{10, 0}, {0, 10}});
    press(Qt::Key_Return); // back to the radius, which the box still holds
    click_all({{110, 0}, {120, 10}});
    press(Qt::Key_Escape);
    use("chamfer", "8", {{110, 80}, {120, 70}});

    use("2p_circle", "", {});
    press(Qt::Key_R);
    type("6");
    click_at({20, 60});
    select_for("copy", {{26, 60}});
    click_all({{20, 60}, {60, 60}});
    select_for("mirror", {{26, 60}, {66, 60}});
    click_all({{0, 40}, {120, 40}});
    press(Qt::Key_N);

    // The slot: two long lines, round ends, and the lines trimmed where the ends begin.
    use("line", "", {{28, 35}, {92, 35}});
    use("line", "", {{28, 45}, {92, 45}});
    use("arc", "", {{40, 45}, {35, 40}, {40, 35}});
    use("arc", "", {{80, 35}, {85, 40}, {80, 45}});
    const int slot = cad_counter - 4;
    use("trim", "", {{35, 40}, {30, 35}});
    use("trim", "", {{35, 40}, {30, 45}});
    use("trim", "", {{85, 40}, {90, 35}});
    use("trim", "", {{85, 40}, {90, 45}});

    ASSERT_EQ(cad_counter, 4 + 2 + 1 + 4 + 4);
    expect_line(0, {10, 0}, {110, 0});
    expect_line(2, {0, 10}, {0, 80});
    expect_line(1, {0, 80}, {112, 80});
    expect_line(3, {120, 10}, {120, 72});
    expect_arc(4, {{10, 10}, 10}, 180, 90);
    expect_arc(5, {{110, 10}, 10}, 270, 90);
    expect_line(6, {112, 80}, {120, 72});
    for (const auto& [row, center] :
         {std::pair{7, point{20, 60}}, {8, {60, 60}}, {9, {20, 20}}, {10, {60, 20}}})
        expect_circle(row, center, 6);
    expect_line(slot, {40, 35}, {80, 35});
    expect_line(slot + 1, {40, 45}, {80, 45});
    expect_arc(slot + 2, {{40, 40}, 5}, 90, 180);
    expect_arc(slot + 3, {{80, 40}, 5}, 270, 180);
}

} // namespace

} // namespace ravelin
