// What ends a CAM run that cannot be finished: too many rows, or too much searching.
#pragma once

#include "geometry/box_tree.h"

#include <stdexcept>

namespace ravelin {

// Whoever starts the stages catches this and tells the user its text.
struct cam_refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Refuses more rows than the CAM arrays hold.
void require_cam_rows(size_t count);

// The stages look only at what lies near by, but in a heap of thousands of objects, or in thousands
// of rings one inside the other, everything does.
// So a run has an allowance, some seconds' worth, counted in box tests.
void renew_effort();
void spend_effort(long long box_tests);

// box_tree::search(), paid from the allowance.
template <class Visit>
void search_near(const box_tree& tree, const box& area, const double& reach, Visit visit) {
    constexpr long long cost_of_a_visit = 10;
    long long visits = 0;
    const int tested = tree.search(area, reach, [&](int index) {
        ++visits;
        visit(index);
    });
    spend_effort(tested + visits * cost_of_a_visit);
}

} // namespace ravelin
