/*
 * Runs the extend and trim tools with two clicks, first on the boundary and then on the object to
 * change, and compares the result with exact geometry. Boundaries reach beyond their drawn ends: a
 * line counts as endless and an arc as its full circle. For trimming, the second click tells which
 * piece goes; for extending a line or an arc up to a line, which end moves.
 */
#include "support/drafting_test.h"

namespace ravelin {
namespace {

using Boundaries = drafting_test;

// At a height of 30 this circle is crossed at x = -40 and x = 40, which gives the whole numbers in
// the tables.
constexpr circle rim{{0, 0}, 50};

TEST_F(Boundaries, LinesEndOnALineACircleOrAnArc) {
    const auto line = [] { add_line({40, 60}, {40, 100}); };
    const auto ring = [] { add_circle({0, 0}, 50); };
    // This arc covers 45 to 135 degrees, but its circle meets the height 30 at about 37 and 143
    // degrees. The cases at that height therefore end on the undrawn part.
    const auto bow = [] { add_arc({0, 0}, 50, 45, 135); };
    // A circle and an arc differ as boundaries. From x = -70 the line runs to the far side of the
    // circle at 40, but stops at the near side of the arc's circle at -40. A line that lies wholly
    // in the clicked piece shrinks to a point, while one inside a full circle stays unchanged.
    const struct {
        const char* tool;
        std::function<void()> add_boundary;
        segment before;
        std::vector<point> clicks;
        segment after;
    } cases[] = {
        {"extend", line, {{-80, 0, 3}, {0, 0, 3}}, {{40, 80}, {-70, 0}}, {{-80, 0, 3}, {40, 0, 3}}},
        {"extend", line, {{30, 0}, {100, 0}}, {{40, 80}, {90, 0}}, {{40, 0}, {100, 0}}},
        {"extend", ring, {{-99, 30}, {-70, 30}}, {{50, 0}, {-80, 30}}, {{-99, 30}, {40, 30}}},
        {"extend", bow, {{-99, 30}, {-70, 30}}, {{-30, 40}, {-80, 30}}, {{-99, 30}, {-40, 30}}},
        {"trim", line, {{0, 0}, {100, 0}}, {{40, 80}, {45, 0}}, {{0, 0}, {40, 0}}},
        {"trim", line, {{0, 0}, {100, 0}}, {{40, 80}, {10, 0}}, {{40, 0}, {100, 0}}},
        {"trim", line, {{0, 0}, {30, 0}}, {{40, 80}, {10, 0}}, {{40, 0}, {40, 0}}},
        // Only the clicked piece goes, also when the other end or the other crossing is nearer.
        {"trim", ring, {{-180, 30}, {45, 30}}, {{0, 50}, {-55, 30}}, {{-40, 30}, {45, 30}}},
        {"trim", ring, {{-90, 30}, {30, 30}}, {{0, 50}, {20, 30}}, {{-90, 30}, {-40, 30}}},
        {"trim", bow, {{-90, 30}, {30, 30}}, {{0, 50}, {20, 30}}, {{-90, 30}, {-40, 30}}},
        {"trim", bow, {{-90, 30}, {90, 30}}, {{0, 50}, {70, 30}}, {{-90, 30}, {40, 30}}},
        {"trim", bow, {{-90, 50}, {90, 50}}, {{30, 40}, {70, 50}}, {{-90, 50}, {0, 50}}},
        // Lines that stop short of the boundary.
        {"trim", ring, {{-99, 30}, {-70, 30}}, {{0, 50}, {-75, 30}}, {{-99, 30}, {-40, 30}}},
        {"trim", ring, {{-20, 0}, {20, 0}}, {{0, 50}, {10, 0}}, {{-20, 0}, {20, 0}}},
        {"trim", bow, {{-20, 0}, {20, 0}}, {{0, 50}, {10, 0}}, {{50, 0}, {50, 0}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.tool << ' ' << each.before);
        start("action_new_file");
        each.add_boundary();
        add_line(each.before.start, each.before.end);
        const auto before = drawing();
        // The boundary is row 0 and the line row 1, and no case may add a row. One undo must bring
        // back the line as it was.
        use(each.tool, "", each.clicks);
        EXPECT_EQ(cad_counter, 2);
        expect_line(1, each.after.start, each.after.end);
        start("action_undo");
        EXPECT_EQ(drawing(), before);
    }
}

TEST_F(Boundaries, ACircleSplitsALineThatIsClickedInsideIt) {
    add_circle({0, 0}, 50);
    add_line({90, 30}, {-90, 30}).set_line_width(3);
    // The click lies between both crossings, so the middle goes. Row 1 keeps the start, and the
    // rest becomes a new row with the same direction and line width.
    use("trim", "", {{0, 50}, {0, 30}});
    ASSERT_EQ(cad_counter, 3);
    expect_line(1, {90, 30}, {40, 30});
    expect_line(2, {-40, 30}, {-90, 30});
    EXPECT_EQ(cad_object(2).line_width(), 3);
}

TEST_F(Boundaries, AnArcKeepsItsSenseAndItsOtherEnd) {
    // The boundary line crosses the rim at its direction and opposite to it. For 30 degrees that
    // is 30 and 210: a click at 15 leaves 30 to 270, one at 250 leaves 0 to 210, and one between
    // the crossings changes nothing. In the last row the end would reach the arc's own start, so
    // nothing happens there either.
    const struct {
        const char* tool;
        double end; // of an arc that starts at 0
        double boundary_direction;
        double clicked;
        double from;
        double sweep;
    } cases[] = {
        {"trim", 270, 30, 15, 30, 240},    {"trim", 270, 30, 250, 0, 210},
        {"trim", 270, 30, 120, 0, 270},    {"trim", 270, 90, 45, 90, 180},
        {"trim", 170, 10, 160, 0, 10},     {"trim", 360, 30, 15, 30, 330},
        {"trim", 90, 120, 45, 0, 90},      {"extend", 90, 180, 80, 0, 180},
        {"extend", 200, 300, 190, 0, 300}, {"extend", 200, 300, 10, -60, 260},
        {"extend", 270, 0, 260, 0, 270},
    };
    for (const auto& each : cases) {
        for (const bool drawn_clockwise : {false, true}) {
            SCOPED_TRACE(testing::Message() << each.tool << ' ' << each.end << ' ' << each.clicked);
            start("action_new_file");
            // The line lies wholly outside the rim, from 70 to 110 from the centre, so just its
            // continuation meets the arc.
            add_line(polar(70, each.boundary_direction), polar(110, each.boundary_direction));
            const cad_object row = add_arc(rim.center, rim.radius, 0, each.end);
            // The stored end points are swapped while the angles stay. The outcome must be the
            // same, so the sense has to come from the angles.
            if (drawn_clockwise) {
                row.set_start_point(rim.point_at(each.end));
                row.set_end_point(rim.point_at(0));
            }
            use(each.tool, "", {polar(90, each.boundary_direction), rim.point_at(each.clicked)});
            expect_arc(1, rim, each.from, each.sweep);
        }
    }
}

TEST_F(Boundaries, ArcsEndOnArcs) {
    add_arc({-50, 0}, 50, 90, 270); // its circle crosses the other at 120 and 240 degrees
    add_arc(rim.center, rim.radius, -30, 90);
    // Both extend calls click the arc at the same place. The click on the upper half of the
    // boundary leads to the crossing at 120, the one on the lower half to 240, which moves the
    // start to -120.
    use("extend", "", {{-80, 40}, {50, 0}});
    expect_arc(1, rim, -30, 150);
    use("extend", "", {{-80, -40}, {50, 0}});
    expect_arc(1, rim, -120, 240);

    add_arc(rim.center - point{0, 50}, 50, 200, 340); // at 210 and 330 degrees
    // The arc now runs from -120 to 120. The crossing at 330, which is -30, cuts off the clicked
    // part before it and leaves 150 degrees.
    use("trim", "", {{0, -100}, {0, -50}});
    expect_arc(1, rim, -30, 150);
}

TEST_F(Boundaries, PicksThatCannotWorkChangeNothingAndKeepTheNearestSnap) {
    add_circle({0, 0}, 50);
    add_arc({50, 0}, 50, 0, 180);
    const auto unchanged_by = [&](const char* tool, const std::vector<point>& clicks) {
        const auto before = drawing();
        // A pick left over from earlier must not be used when a click finds no object.
        select_id = 1;
        use(tool, "", clicks);
        EXPECT_EQ(drawing(), before);
        EXPECT_THAT(status_line(), says("enter for repeat"));
    };
    // The tools must leave this snap switched on, also when a pick fails.
    mode_nearest = true;
    unchanged_by("trim", {{-50, 0}, {80, 40}});
    unchanged_by("extend", {{-50, 0}, {-90, 90}});
    add_line({-90, -80}, {90, -80});
    for (const char* tool : {"extend", "trim"}) {
        // These picks cannot work for three reasons: a full circle is the object to change, the
        // line misses the circle, or boundary and object are the same line.
        unchanged_by(tool, {{80, 40}, {-50, 0}});
        unchanged_by(tool, {{-50, 0}, {0, -80}});
        unchanged_by(tool, {{0, -80}, {0, -80}});
    }
    EXPECT_TRUE(mode_nearest);
}

} // namespace

} // namespace ravelin
