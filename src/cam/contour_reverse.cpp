/*
 * Finds the contours whose sense does not suit their colour and turns them within their own range
 * of CAM rows. Row order, end points and sense flags have to change together, or the rows would no
 * longer run head to tail.
 */
#include "cam/contour_reverse.h"

#include "cam/cam_rows.h"
#include "model/row_operations.h"

#include <QSet>

namespace ravelin {
namespace {

void reverse_row(cam_object row) {
    const segment ends = row.as_segment();
    row.set_start_point(ends.end);
    row.set_end_point(ends.start);
    const bool contour_was_cw = row.contour_cw();
    row.set_contour_cw(row.contour_ccw());
    row.set_contour_ccw(contour_was_cw);
    const bool arc_was_cw = row.arc_cw();
    row.set_arc_cw(row.arc_ccw());
    row.set_arc_ccw(arc_was_cw);
}

} // namespace

QList<int> contours_to_reverse() {
    QList<int> numbers;
    for (const contour& each : cam_contours()) {
        const cam_object row = each.front();
        // A contour with neither flag set is never listed.
        if (has_color(row, outline_color) ? row.contour_ccw() : row.contour_cw())
            numbers.append(each.id());
    }
    return numbers;
}

void contour_reverse(const QList<int>& numbers) {
    // As a set, a number given twice still turns its contour once.
    const QSet<int> wanted(numbers.begin(), numbers.end());
    for (const contour& each : cam_contours()) {
        if (!wanted.contains(each.id()))
            continue;
        // With first 10 and last 14, rows 10 and 13 change places, then 11 and 12. The middle row
        // of an odd count stays put but is still reversed below.
        for (int low = each.first, high = each.last - 1; low < high; ++low, --high)
            swap_cam_array(low, high);
        for (const cam_object row : each.rows())
            reverse_row(row);
    }
}

} // namespace ravelin
