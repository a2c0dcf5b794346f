/*
 * Walks the contours once, and for each closed one builds its edges, offsets them and files
 * remarks under its number. The steps depend on their order: a circle's sense is written to its
 * row before the edges are read, since the sign of the sweep comes from there. offset_loop() works
 * on one side only, so the other side is reached by reversing the outline. A contour that fails
 * stays in the result with an empty path.
 */
#include "cam/auto_offset.h"

#include "model/numbers.h"

namespace ravelin {
namespace {

QString reason_for(offset_failure failure) {
    switch (failure) {
    case offset_failure::no_room:
        return "the tool does not fit inside";
    case offset_failure::several_paths:
        return "the tool cannot pass a narrow place";
    case offset_failure::crosses_itself:
        return "the outline crosses itself";
    case offset_failure::no_area:
        break;
    }
    return "the outline encloses nothing";
}

// A red circle runs clockwise, so its left is the outside; a circle of another colour runs
// counter-clockwise, with its left inside.
void give_sense_by_color(cam_object circle_row) {
    const bool is_outline = has_color(circle_row, outline_color);
    circle_row.set_arc_cw(is_outline);
    circle_row.set_contour_cw(is_outline);
    circle_row.set_arc_ccw(!is_outline);
    circle_row.set_contour_ccw(!is_outline);
}

// The right of a travel is the left of the opposite travel. The pieces come back running
// backwards, so both their order and each shape are reversed: C, B, A becomes A, B, C, along the
// original travel. A failure is returned unchanged.
offset_result offset_to_the_right(const edge_index& outline, double radius) {
    offset_result result = offset_loop(edge_index(reversed(outline.edges())), radius);
    if (auto* path = std::get_if<std::vector<path_piece>>(&result)) {
        std::reverse(path->begin(), path->end());
        for (path_piece& piece : *path)
            piece.shape = piece.shape.reversed();
    }
    return result;
}

// Where the path passes by parts of the outline that the tool does not fit into, from left to
// right, so that the order of the drawing does not change the note. Empty where there are none.
QString narrow_parts_remark(const std::vector<path_piece>& path) {
    std::vector<point> places;
    for (const path_piece& piece : path)
        if (piece.passes_by)
            places.push_back(*piece.passes_by);
    std::sort(places.begin(), places.end(),
              [](point a, point b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
    QStringList texts;
    for (const point p : places)
        texts.append(point_text(p));
    if (texts.isEmpty())
        return {};
    // The leading colon makes cam_notes::html() join it without a space: "contour 3: a part ...".
    if (texts.size() == 1)
        return ": a part narrower than the tool is left uncut at " + texts.front();
    return ": parts narrower than the tool are left uncut at " + texts.join(", ");
}

} // namespace

std::vector<offset_contour> auto_offset(double radius, cam_notes& notes) {
    std::vector<offset_contour> closed;
    for (const contour& each : cam_contours()) {
        if (!each.is_closed()) {
            // In this colour is_cut() counts the rows as cut, so they are listed in the tree.
            for (const cam_object row : each.rows())
                row.set_color_rgba(open_color);
            continue;
        }
        if (each.front().type() == type_circle)
            give_sense_by_color(each.front());

        closed.push_back({each, edge_index(each.edges()), {}});
        // Refers to the element just added, so it must not be used past the next push_back(),
        // which may move the elements.
        const edge_index& outline = closed.back().outline;
        offset_result result =
            radius >= 0 ? offset_loop(outline, radius) : offset_to_the_right(outline, -radius);
        // On failure the path stays empty, so the check for narrow parts below finds nothing and
        // adds no second remark.
        if (const auto* failure = std::get_if<offset_failure>(&result))
            notes.add(each.id(), "not cut: " + reason_for(*failure));
        else
            closed.back().path = std::get<std::vector<path_piece>>(std::move(result));
        if (const QString remark = narrow_parts_remark(closed.back().path); !remark.isEmpty())
            notes.add(each.id(), remark);
    }
    return closed;
}

} // namespace ravelin
