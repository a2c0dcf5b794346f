/*
 * Turns the committed drawing rows into contours, each a run of consecutive CAM rows in order of
 * travel. Old results are cleared first; then the drawing becomes strokes, copies are dropped,
 * overlapping pieces joined and the rest linked into chains. Each chain is written out edge by
 * edge and measured before the next one starts, so the rows of two contours never mix.
 */
#include "cam/contour_recognize.h"

#include "cam/cam_rows.h"
#include "cam/chains.h"
#include "cam/copies.h"
#include "cam/overlaps.h"
#include "model/row_operations.h"

namespace ravelin {
namespace {

// The ends of a curve fix its shape, and those of a dimension's line the side its number is on.
bool can_be_turned(cad_object row) {
    return (row.type() == type_line || row.type() == type_arc) &&
           row.dimension_code() == dimension_none;
}

// A line or arc travelled backwards has its ends swapped, so its start neighbour is the row before
// it. Any other row keeps its ends and swaps the neighbours instead: travelled backwards between
// rows 4 and 7, it gets 7 at its start and 4 at its end.
void note_in_drawing(cad_object row, bool is_backwards, int row_before, int row_after) {
    if (is_backwards && can_be_turned(row)) {
        const segment ends = row.as_segment();
        row.set_start_point(ends.end);
        row.set_end_point(ends.start);
    } else if (is_backwards) {
        std::swap(row_before, row_after);
    }
    row.set_start_neighbor(row_before);
    row.set_end_neighbor(row_after);
}

void copy_edges(cad_object source, const std::vector<edge>& edges, bool is_closed) {
    for (const edge& piece : edges) {
        const cam_object row = append_cam_row();
        copy_cad_to_cam_array(source.id(), row.id());
        // A curve may come as several edges, each with a CAM row of its own, so a copied type that
        // is no longer true of a straight piece is replaced.
        if (!piece.is_arc())
            row.set_type(type_line);
        row.clear_cam_columns();
        row.set_hovered(false);
        row.set_color_rgba(outline_color);
        row.set_contour_open(!is_closed);
        set_edge(row, piece);
    }
}

contour copy_chain(const chain& links, const std::vector<stroke>& strokes, int number) {
    const int count = static_cast<int>(links.entries.size());
    const auto row_at = [&](int place) {
        if (place < 0 || place >= count)
            if (!links.is_closed || count == 1)
                return no_row;
        // A closed chain wraps round: with 4 entries, place -1 gives (-1 + 4) % 4 = 3 and place 4
        // gives 0. A closed chain of one entry gets no neighbour rather than itself.
        return strokes[stroke_of(links.entries[(place + count) % count])].row;
    };
    // The counter before and after the loop bounds the contour, with the last row excluded, so
    // nothing else may append CAM rows in between.
    const int first = cam_counter;
    for (int place = 0; place < count; ++place) {
        const stroke& shape = strokes[stroke_of(links.entries[place])];
        const bool is_backwards = !is_start(links.entries[place]);
        const cad_object row(shape.row);
        row.set_contour_id(number);
        note_in_drawing(row, is_backwards, row_at(place - 1), row_at(place + 1));
        // The edges are the stroke's own and do not follow the turning of the drawing row, so they
        // are reversed separately.
        copy_edges(row, is_backwards ? reversed(shape.edges) : shape.edges, links.is_closed);
    }
    return {first, cam_counter};
}

// That of the polygon of its start points, which only decides at which end it is begun.
double open_area(const contour& open) {
    double twice = 0;
    for (const cam_object row : open.rows()) {
        const point from = row.start_point();
        const point to =
            cam_object(row.id() + 1 < open.last ? row.id() + 1 : open.first).start_point();
        // Positive means clockwise with y upwards: (0,0), (0,1), (1,1) add 0, 2 and -1, which
        // gives an area of 0.5. One or two rows always give 0.
        twice += (from.y + to.y) * (to.x - from.x);
    }
    return twice / 2;
}

// A circle has no sense until its nesting gives it one.
void measure(const contour& found) {
    if (found.front().type() == type_circle)
        return;
    const double area = found.is_closed() ? clockwise_area(found.edges()) : open_area(found);
    for (const cam_object row : found.rows()) {
        row.set_contour_area(area);
        // An area of exactly 0 leaves both flags off, so the contour has no sense.
        row.set_contour_cw(area > 0);
        row.set_contour_ccw(area < 0);
    }
}

} // namespace

void contour_recognize(cam_notes& notes) {
    empty_cam_array();
    for (const cad_object row : committed_rows()) {
        row.set_selected(false);
        row.set_start_neighbor(no_row);
        row.set_end_neighbor(no_row);
        // Numbering starts at 1, so a row that ends up in no contour keeps 0.
        row.set_contour_id(0);
    }
    std::vector<stroke> strokes = drawing_strokes(notes);
    if (const int copies = leave_out_copies(strokes); copies == 1)
        notes.add("1 object lies on another and is passed over");
    else if (copies > 1)
        notes.add(QString::number(copies) + " objects lie on others and are passed over");
    join_overlapping_pieces(strokes);
    int number = 0;
    for (const chain& links : find_chains(strokes))
        measure(copy_chain(links, strokes, ++number));
}

} // namespace ravelin
