// Turns contours so that the scrap lies to the left of travel: outlines clockwise, holes
// counter-clockwise.
#pragma once

#include <QList>

namespace ravelin {

// The numbers of the contours that run against their colour.
QList<int> contours_to_reverse();

// Reverses the order of the rows of those contours, and each of their rows.
void contour_reverse(const QList<int>& numbers);

} // namespace ravelin
