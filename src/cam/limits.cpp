/*
 * Holds one budget of box tests that all searches share. It stays spent after a refusal, so
 * renew_effort() must come before the next run.
 */
#include "cam/limits.h"

#include "model/variables.h"

namespace ravelin {
namespace {

constexpr long long allowance = 600'000'000;
long long effort_left = allowance;

} // namespace

void require_cam_rows(size_t count) {
    if (count > array_rows)
        throw cam_refusal("the contours and their tool paths do not fit into " +
                          std::to_string(array_rows) + " rows");
}

void renew_effort() { effort_left = allowance; }

void spend_effort(long long box_tests) {
    effort_left -= box_tests;
    // Spending the very last test still passes.
    if (effort_left < 0)
        throw cam_refusal("too many objects lie over or inside one another");
}

} // namespace ravelin
