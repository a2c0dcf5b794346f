/*
 * Checks number parsing and coordinate output with tables of input and expected result. Whatever
 * gives no finite number becomes 0, so no caller meets nan or infinity.
 */
#include "model/numbers.h"
#include "support/matchers.h"

namespace ravelin {
namespace {

TEST(Numbers, WhatIsNoFiniteNumberReadsAsZero) {
    EXPECT_EQ(to_number(" -1.5e1 "), -15);
    for (const char* text : {"", "abc", "1,5", "nan", "inf", "-inf", "1e999"})
        EXPECT_EQ(to_number(text), 0) << text;
}

// A lone number fills all three coordinates, and a missing z is 0. In "1,2,3,4" the z is 0, just
// as "1,5" reads as 0 above, while the 9 after a blank is dropped.
TEST(Numbers, TypedCoordinates) {
    const std::pair<const char*, point> cases[] = {
        {"10,20,5", {10, 20, 5}}, {"1,2,3 9", {1, 2, 3}}, {"10,20", {10, 20, 0}},  {"7", {7, 7, 7}},
        {"1,2,3,4", {1, 2, 0}},   {"", {0, 0, 0}},        {"nan,inf,2", {0, 0, 2}}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(to_point(text), expected) << text;
}

TEST(Numbers, PlacesAreWrittenToTheThousandthHoweverFarOut) {
    const std::pair<point, const char*> cases[] = {{{1000010.75, 55}, "(1000010.75, 55)"},
                                                   {{-1234593.0044, 0.1}, "(-1234593.004, 0.1)"},
                                                   {{-0.0004, 0.0006}, "(0, 0.001)"},
                                                   {{-0.0006, 12.5}, "(-0.001, 12.5)"},
                                                   {{1e7, -1e7}, "(10000000, -10000000)"},
                                                   {{-0.0, 2.2}, "(0, 2.2)"},
                                                   {{4503599627370.49, 0}, "(4503599627370.49, 0)"},
                                                   {{4.6e12, -1e300}, "(4.6e+12, -1e+300)"}};
    for (const auto& [place, text] : cases)
        EXPECT_EQ(point_text(place), text) << text;
}

} // namespace
} // namespace ravelin
