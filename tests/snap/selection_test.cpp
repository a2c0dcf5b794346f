#include "model/row_operations.h"
#include "snap/selection.h"
#include "support/window_test.h"

namespace ravelin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Selection : public window_test {
protected:
    // A press, served by one step of the selection as a selecting tool would run it.
    void press_at(point where, void (*step)(bool) = window_select) {
        move_to(where);
        step(true);
        ++select_click;
        step(true);
    }

    void drag(point from, point to, void (*step)(bool) = window_select) {
        press_at(from, step);
        press_at(to, step);
    }

    static std::vector<int> selected() { return rows_where(&cad_object::selected); }
};

TEST_F(Selection, APickSelectsAndWithShiftDeselects) {
    add_line({0, 0}, {100, 0});
    add_circle({0, 100}, 20);
    add_curve(type_bezier, {{0, 50}, {30, 50}, {60, 50}, {90, 50}});
    press_at({50, 2});
    press_at({21, 100});
    EXPECT_THAT(selected(), ElementsAre(0, 1));
    hold(Qt::Key_Shift);
    press_at({50, 0});
    release(Qt::Key_Shift);
    EXPECT_THAT(selected(), ElementsAre(1));

    start("action_snap_nearest"); // without which a Bézier curve cannot be picked
    press_at({45, 50});
    EXPECT_THAT(selected(), ElementsAre(1, 2));
}

// What shows hovered under the cursor is what a press there picks, and an ellipse is found on its
// outline whatever its axes.
TEST_F(Selection, APressPicksWhatShowsHovered) {
    const std::vector<point> ellipses[] = {
        {{-80, 60}, {-40, 60}, {-60, 80}},    // a circle
        {{-10, 50}, {10, 50}, {0, 80}},       // taller than its base line
        {{60, 40}, {60, 60}, {90, 50}},       // the same, turned
        {{-60, -60}, {-20, -20}, {-47, -33}}, // wider, turned
        {{20, -40}, {80, -40}, {50, -30}},    // wider
    };
    for (const auto& clicks : ellipses) {
        start("action_ellipse");
        for (const point p : clicks)
            click_at(p);
    }
    add_arc({0, -100}, 30, 0, 90);

    // The cursor goes along the path and the press comes at its end.
    const struct {
        std::vector<point> path;
        std::vector<int> picked;
    } cases[] = {
        {{{-46, 74}}, {0}},   {{{-60, 40.5}}, {0}},
        {{{0, 80.5}}, {1}},   {{{7, 71}}, {1}},
        {{{10.5, 50}}, {1}},  {{{29.5, 50}}, {2}},
        {{{39, 57}}, {2}},    {{{-47, -33}}, {3}},
        {{{80.5, -40}}, {4}}, {{{79.5, -40.5}}, {4}},
        {{{21, -79}}, {5}},   {{{21, -79}, {-5, -70.5}}, {}}, // on the arc's circle only
        {{{0, 0}}, {}},
    };
    for (const auto& [path, picked] : cases) {
        SCOPED_TRACE(path.back());
        start("action_copy");
        for (const point p : path)
            move_to(p);
        EXPECT_EQ(rows_where(&cad_object::hovered), picked);
        click_at(path.back());
        EXPECT_EQ(selected(), picked);
        EXPECT_EQ(select_click, picked.empty() ? 2 : 0); // or a window opens
        press(Qt::Key_Escape);
    }
}

TEST_F(Selection, TheDirectionOfTheRectangleDecidesWhatItTakes) {
    add_line({20, 20}, {80, 20});   // inside
    add_line({50, 50}, {150, 50});  // one end inside
    add_line({-50, 70}, {150, 70}); // passing through
    add_circle({50, -10}, 20);      // its top inside
    add_text({30, 30}, "text");
    add_curve(type_hermite, {{-90, 0}, {20, 40}, {40, 40}, {200, 0}});

    const struct {
        point from, to;
        std::vector<int> taken;
    } cases[] = {{{0, 100}, {100, 0}, {0, 4, 5}},
                 {{100, 0}, {0, 100}, {0, 1, 3, 5}},
                 {{0, 0}, {100, 100}, {}},
                 {{100, 100}, {0, 0}, {}}};
    for (const auto& [from, to, taken] : cases) {
        no_selection();
        drag(from, to);
        EXPECT_EQ(selected(), taken) << from;
    }
}

TEST_F(Selection, TheRectangleIsDashedAndStandsOutOnEitherBackground) {
    for (const bool on_white : {false, true}) {
        if (on_white)
            start("action_background_color");
        start("action_copy");
        click_at({-40, 40});
        move_to({40, -40});
        const QColor rectangle = on_white ? Qt::black : Qt::white;
        EXPECT_EQ(pixels_near({0, 40}, rectangle, 8), 8) << on_white;
        EXPECT_EQ(pixels_near({-40, 0}, rectangle, 8), 8) << on_white;
        press(Qt::Key_Escape);
    }
}

TEST_F(Selection, StretchMarksOneEndAndSelectsOnceItHasBoth) {
    add_line({0, 0}, {100, 0});
    add_text({0, 5}, "text");
    drag({-20, 20}, {20, -20}, window_select_stretch);
    EXPECT_THAT(rows_where(&cad_object::stretch_start), ElementsAre(0));
    EXPECT_THAT(selected(), IsEmpty());

    drag({80, 20}, {120, -20}, window_select_stretch);
    EXPECT_THAT(selected(), ElementsAre(0));
    EXPECT_FALSE(cad_object(0).stretch_start() || cad_object(0).stretch_end());
}

} // namespace
} // namespace ravelin
