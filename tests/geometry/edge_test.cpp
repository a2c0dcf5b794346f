/*
 * Checks distances between straight and curved edges, in both orders and with one edge reversed,
 * and the counting of ray crossings that tells inside from outside.
 */
#include "geometry/edge.h"
#include "support/matchers.h"

namespace ravelin {
namespace {

const edge upper_half{{10, 0}, {-10, 0}, {}, 10, 180};

TEST(Edges, ComeNearestAtAnEndAtACrossingOrSquareToBoth) {
    // The fourth arc hangs from (4, 20) down to (0, 16), 6 above the top of the half circle at (0,
    // 10).
    const std::pair<edge, double> cases[] = {
        {{{-20, 13}, {20, 13}}, 3},
        {{{-20, -13}, {20, -13}}, 13}, // beside the half that is not there
        {{{0, 0}, {0, 30}}, 0},
        {arc_about({0, 20}, {4, 20}, -180), 6},
        {arc_about({0, 3}, {5, 3}, 180), 2},
        {arc_about({}, {0, 7}, 45), 3},
    };
    for (const auto& [other, expected] : cases) {
        EXPECT_NEAR(distance(upper_half, other), expected, 1e-9) << other.start;
        EXPECT_NEAR(distance(other, upper_half.reversed()), expected, 1e-9) << other.start;
    }
}

TEST(Edges, ARayThroughVerticesAndAlongTangentsStillTellsInside) {
    const std::vector<edge> disc{upper_half, {{-10, 0}, {10, 0}, {}, 10, 180}};
    for (const auto& loop : {disc, reversed(disc), {arc_about({}, {0, 10}, -360)}}) {
        // At y = 0 the ray meets the joints of the two halves, and at y = 10 and -10 it touches
        // the rim.
        for (const point p : {point{0, 0}, {-20, 0}, {-20, 10}, {-20, -10}, {0, 9.99}, {8, -8}}) {
            int crossings = 0;
            for (const edge& piece : loop)
                crossings += ray_crossings(piece, p);
            EXPECT_EQ(crossings % 2 == 1, length(p) < 10) << p;
        }
    }
}

} // namespace
} // namespace ravelin
