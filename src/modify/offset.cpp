#include "modify/offset.h"

#include "model/row_operations.h"
#include "model/tool_protocol.h"
#include "modify/selected_rows.h"
#include "snap/selection_phase.h"
#include "snap/snap_chain.h"

#include <vector>

namespace ravelin {
namespace {

// Nothing for a side point on the rim, or when no radius would be left.
std::optional<circle> parallel_rim(cad_object row, point side, double by) {
    const double from_center = distance(row.center(), side);
    const double radius = row.radius_a() + (from_center > row.radius_a() ? by : -by);
    if (from_center == row.radius_a() || radius <= 0 || !std::isfinite(radius))
        return std::nullopt;
    return circle{flat(row.center()), radius};
}

// The side of a line's parallel, as a turn from the line's direction: 90 to the left, -90 to the
// right. A side point in line with the segment tells no side, so the side of the last line offset
// holds; before the first there is none.
std::optional<double> turn_to_side(const segment& line, point side, double last_turn) {
    if (const double left = side_of(line, side); left != 0)
        return left > 0 ? 90 : -90;
    if (last_turn == 0)
        return std::nullopt;
    return last_turn;
}

// Nothing when the parallel lies too far out for finite numbers.
std::optional<segment> parallel_line(const segment& line, point along, double turn, double by,
                                     double height) {
    const point shift = rotated(along, turn) * by;
    const segment parallel{at_height(line.start + shift, height),
                           at_height(line.end + shift, height)};
    if (!is_finite(parallel.start) || !is_finite(parallel.end))
        return std::nullopt;
    return parallel;
}

void add_parallel_round(cad_object source, const circle& rim, double height) {
    const cad_object row = begin_object(source.type());
    if (source.type() == type_circle) {
        row.set_circle({at_height(rim.center, height), rim.radius});
        row.set_center(rim.center);
    } else {
        row.set_arc({rim, source.angle_start(), source.angle_end()});
        row.set_start_point(rim.point_at(angle_of(source.start_point() - rim.center)));
        row.set_end_point(rim.point_at(angle_of(source.end_point() - rim.center)));
    }
    commit(1);
}

// A parallel at no distance would lie on its original. Whatever moves no number further than the
// distance stays finite.
bool is_usable_offset(double by) {
    return is_usable_transform(by, largest_selected_number() + std::abs(by));
}

// All of them, or none when they do not fit. False, with nothing made, when the side point tells
// no side of a line.
bool add_parallels(point side, double by) {
    struct parallel {
        cad_object source;
        std::optional<segment> line;
        std::optional<circle> rim;
    };
    std::vector<parallel> parallels;
    double turn = offset_turn;
    for (const cad_object row : committed_rows()) {
        parallel next{row, {}, {}};
        if (row.selected() && row.type() == type_line) {
            const segment line = row.as_segment();
            if (const auto along = unit(line.direction())) {
                const auto to_side = turn_to_side(line, side, turn);
                if (!to_side)
                    return false;
                turn = *to_side;
                next.line = parallel_line(line, *along, turn, by, side.z);
            }
        } else if (row.selected() && row.is_round()) {
            next.rim = parallel_rim(row, side, by);
        }
        if (next.line || next.rim)
            parallels.push_back(next);
    }
    if (!has_room_for(static_cast<long long>(parallels.size())))
        return true;

    offset_turn = turn;
    for (const auto& [source, line, rim] : parallels) {
        if (line) {
            begin_object(type_line).set_segment(*line);
            commit(1);
        } else if (rim) {
            add_parallel_round(source, *rim, side.z);
        }
    }
    return true;
}

} // namespace

void offset() {
    const point at = run_snap_chain(snap_variant::selecting);
    entry_focus = true;
    continue_selecting();
    if (is_selecting() && count_selected_rows() > 0)
        click = await_base;

    if (is_selecting()) {
        prompt("offset", "input offset distance, select object");
    } else if (click == await_base) {
        prompt("offset", "click offset side");
    } else if (!is_usable_offset(double_user_input) || add_parallels(at, double_user_input)) {
        finish_tool("offset");
    } else {
        click = await_base; // the press told no side: the tool asks again
    }
}

} // namespace ravelin
