/*
 * Checks that the snap chain gives the same outcome over the rows near the cursor as over every
 * row. A seed fills the shared drawing, snap switches and cursor at random, run_over sends the
 * chain over a given list of rows, and a chain_outcome keeps what it returned, changed and drew.
 * The chain writes to that shared state, so the case is set up anew from its seed before the
 * second run. Two further tests pin down by hand which rows count as near.
 */
#include "display/gl.h"
#include "display/row_vertices.h"
#include "snap/snap_chain.h"
#include "support/window_test.h"

#include <random>

namespace ravelin {
namespace {

// Everything that one run of the snap chain leaves behind.
struct chain_outcome {
    point snapped;
    int select_id;
    std::vector<std::string> rows; // hover and angles included
    std::vector<GLfloat> markers;  // the vertices drawn, as GL's feedback gives them

    // The match is exact, with no tolerance, so even a change in the last digit of a point counts
    // as a difference. The height is compared on its own beside the distance.
    bool operator==(const chain_outcome& other) const {
        return distance(snapped, other.snapped) == 0 && snapped.z == other.snapped.z &&
               select_id == other.select_id && rows == other.rows && markers == other.markers;
    }
};

class SnapCandidates : public window_test {
protected:
    // A small, crowded drawing of every kind of row, many of them within reach of each other, with
    // random snap switches, cursor, reach and pick, all from the seed.
    void set_up_case(unsigned seed) {
        // The seed alone fixes the case, and each draw moves the generator on. A draw added or
        // left out changes everything drawn after it, but alike for both runs of a seed.
        std::mt19937 random(seed);
        const auto uniform = [&](double low, double high) {
            return std::uniform_real_distribution<double>(low, high)(random);
        };
        const auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
        // Braces evaluate their parts from left to right, so x, y and z take their draws in a
        // fixed order. One point in five, on average, gets a height between -3 and 3.
        const auto somewhere = [&] {
            return point{uniform(-20, 20), uniform(-20, 20), chance(0.8) ? 0 : uniform(-3, 3)};
        };

        // The loop below also fills the row at cad_counter itself, one past those the cursor is
        // placed on further down. With a count of 0 there is still that one row.
        cad_counter = std::uniform_int_distribution<int>(0, 40)(random);
        for (int id = 0; id <= cad_counter; ++id) {
            const cad_object row(id);
            row.clear();
            const object_type types[] = {type_empty,   type_line,   type_circle,  type_arc,
                                         type_ellipse, type_bezier, type_hermite, type_text};
            // The index range 0 to 7 has to follow the eight entries of the list above.
            const object_type type = types[std::uniform_int_distribution<int>(0, 7)(random)];
            if (chance(0.1)) { // at the origin, as a deleted row is
                row.set_type(type);
                continue;
            }
            // This comes before the setters of each type, which then overwrite the points they
            // need. The columns that a type does not use keep random points, and neither run may
            // be misled by them.
            row.map_points([&](point) { return somewhere(); }); // as a file may hold them
            row.set_type(type);
            row.set_hovered(chance(0.3));
            const point center = somewhere();
            // About one radius in twenty is negative, so that the two runs have to agree on such
            // rows too.
            const double radius = chance(0.05) ? -uniform(0, 10) : uniform(0, 15);
            switch (type) {
            case type_line:
                row.set_segment({center, center + point{uniform(-15, 15), uniform(-15, 15)}});
                break;
            case type_circle:
            case type_arc:
                row.set_circle({center, radius});
                if (type == type_arc)
                    row.set_arc({row.as_circle(), chance(0.4) ? 0 : uniform(0, 360),
                                 chance(0.1) ? 360 : uniform(0, 360)});
                break;
            case type_ellipse: {
                const double a = uniform(0, 15), b = uniform(0, 15), tilt = uniform(0, 360);
                // The foci lie this far from the center: half axes of 5 and 3 give the root of 25
                // - 9, which is 4. The absolute value keeps the root real when b is the longer
                // one.
                const double off_center = std::sqrt(std::abs(a * a - b * b));
                row.set_center(center);
                row.set_radius_a(a);
                row.set_radius_b(b);
                row.set_angle_start(tilt);
                row.set_focus_1(center + polar(off_center, tilt));
                row.set_focus_2(center - polar(off_center, tilt));
                row.set_major_axis_length(2 * std::max(a, b));
                break;
            }
            case type_bezier:
            case type_hermite:
                row.set_cubic({center, somewhere(), somewhere(), somewhere()});
                break;
            default:
                break;
            }
        }

        for (bool* mode : {&mode_endpoint, &mode_midpoint, &mode_centerpoint, &mode_perpendicular,
                           &mode_snap_circle_4p, &mode_tangent, &mode_nearest,
                           &mode_snap_intersection, &mode_cubic_hermite_spline})
            *mode = chance(0.5);
        mode_cad = chance(0.9);
        snap_dist = uniform(0.2, 4);
        // The earlier pick is drawn from 0 to 40 whatever cad_counter is, so it may name a row
        // beyond the drawing.
        select_id = chance(0.5) ? no_row : std::uniform_int_distribution<int>(0, 40)(random);

        // Often right at a point or on the curve of a row, so that the snaps have something to
        // find.
        point cursor = somewhere();
        // Without the check for a count above 0, the range of the row below would run from 0 to
        // -1, which the distribution does not allow.
        if (cad_counter > 0 && chance(0.7)) {
            const cad_object row(std::uniform_int_distribution<int>(0, cad_counter - 1)(random));
            // The five points appended below keep this list from being empty, whatever
            // row_vertices gives for the type. The offset added to the chosen point is at most
            // snap_dist along each axis, so the cursor falls both within reach and, towards the
            // corners, up to 1.41 times as far away.
            std::vector<point> on_row = row_vertices(row);
            on_row.insert(on_row.end(), {row.start_point(), row.center(), row.quadrant_top(),
                                         row.center() + polar(row.radius_a(), uniform(0, 360)),
                                         midpoint(row.start_point(), row.end_point())});
            const int pick = std::uniform_int_distribution<int>(0, int(on_row.size()) - 1)(random);
            cursor = on_row[pick] + point{uniform(-1, 1), uniform(-1, 1)} * snap_dist;
        }
        mouse_cad_pos = cursor;
        variant = static_cast<snap_variant>(std::uniform_int_distribution<int>(0, 3)(random));
    }

    // Runs the chain in GL's feedback mode, where vertices are written to a buffer instead of
    // being drawn. The view's context has to be current first, and the buffer has to be given
    // before the mode is entered. Vertices outside the volume set by glOrtho are clipped and would
    // be missing from the markers.
    chain_outcome run_over(const snap_candidates& rows) {
        view().makeCurrent();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-60, 60, -60, 60, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        std::vector<GLfloat> feedback(1 << 16);
        glFeedbackBuffer(static_cast<GLsizei>(feedback.size()), GL_3D, feedback.data());
        glRenderMode(GL_FEEDBACK);
        const point snapped = run_snap_chain(variant, rows);
        // Leaving feedback mode returns the number of values written, or a negative number if the
        // buffer was too small. An overflow therefore gives an empty list of markers.
        feedback.resize(std::max(0, glRenderMode(GL_RENDER)));
        return {snapped, select_id, drawing(), feedback};
    }

    // Drawn by set_up_case and read by run_over, so both runs of a seed use the same one.
    snap_variant variant = snap_variant::drawing;
};

TEST_F(SnapCandidates, TheChainFindsOverTheCandidatesWhatItFindsOverEveryRow) {
    int snapped = 0, picked = 0, marked = 0;
    for (unsigned seed = 0; seed < 3000; ++seed) {
        set_up_case(seed);
        const point cursor = mouse_cad_pos;
        const chain_outcome over_every_row = run_over(every_committed_row());
        // The first run may have changed the hover, the pick and the rows, so the same seed
        // restores them.
        set_up_case(seed);
        const chain_outcome over_candidates = run_over(snap_candidates_near_cursor());
        ASSERT_TRUE(over_candidates == over_every_row)
            << "seed " << seed << ": " << over_candidates.snapped << " for "
            << over_every_row.snapped << ", pick " << over_candidates.select_id << " for "
            << over_every_row.select_id;
        snapped += distance(over_every_row.snapped, cursor) > 0;
        picked += over_every_row.select_id != no_row;
        marked += !over_every_row.markers.empty();
    }
    // The cases find something often enough to show a difference.
    EXPECT_GT(snapped, 1000);
    EXPECT_GT(picked, 500);
    EXPECT_GT(marked, 1000);
}

// Row 3 ends 45 short of the cursor in x, yet it is a candidate: its extension passes 0.5 away,
// within the reach of 1. Row 1 spans the cursor's x but lies 50 above it. The circle of row 4
// comes to x = 5.5, also 0.5 away, while that of row 2 gets no nearer than 40.
TEST_F(SnapCandidates, FarRowsAreNoCandidates) {
    snap_dist = 1;
    mouse_cad_pos = point{5, 5}; // clear of the unused columns, which hold the origin
    add_line({100, 100}, {110, 100});
    add_line({2, 55}, {8, 55});
    add_circle({55, 5}, 10);
    add_line({-50, 5.5}, {-40, 5.5});
    add_circle({35, 5}, 29.5);
    add_curve(type_bezier, {{-100, 5}, {-100, 15}, {-90, 15}, {-90, 5}});
    EXPECT_THAT(snap_candidates_near_cursor().ids, testing::ElementsAre(3, 4));
}

// The box of the four points ends at x = 10, so the first cursor is 1.25 outside it, five times
// the reach, and still on the curve. The second is 1.25 beyond the curve and finds nothing.
TEST_F(SnapCandidates, ASplineIsOneWhereItBulgesOutOfTheBoxOfItsPoints) {
    snap_dist = 0.25;
    add_curve(type_hermite, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}); // reaches x = 11.25 at y = 5
    mouse_cad_pos = point{11.25, 5};
    EXPECT_THAT(snap_candidates_near_cursor().ids, testing::ElementsAre(0));
    mouse_cad_pos = point{12.5, 5};
    EXPECT_THAT(snap_candidates_near_cursor().ids, testing::IsEmpty());
}

} // namespace
} // namespace ravelin
