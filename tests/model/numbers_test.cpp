#include "model/numbers.h"
#include "support/matchers.h"

namespace ravelin {
namespace {

TEST(Numbers, WhatIsNoFiniteNumberReadsAsZero) {
    EXPECT_EQ(to_number(" -1.5e1 "), -15);
    for (const char* text : {"", "abc", "1,5", "nan", "inf", "-inf", "1e999"})
        EXPECT_EQ(to_number(text), 0) << text;
}

TEST(Numbers, TypedCoordinates) {
    const std::pair<const char*, point> cases[] = {
        {"10,20,5", {10, 20, 5}}, {"1,2,3 9", {1, 2, 3}}, {"10,20", {10, 20, 0}},  {"7", {7, 7, 7}},
        {"1,2,3,4", {1, 2, 0}},   {"", {0, 0, 0}},        {"nan,inf,2", {0, 0, 2}}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(to_point(text), expected) << text;
}

} // namespace
} // namespace ravelin
