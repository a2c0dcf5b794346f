/*
 * Turns the offset paths of closed contours into rows of the program and remarks on what could not
 * be cut as drawn. An index over the edges of all closed contours is built first, and every later
 * question about neighbours, scrap and nesting goes to it. Each path has its corners joined, then
 * its start moved if it touches a neighbour, and then its rows appended; its lead-in is computed
 * from that final path but held back until the rows of all paths are in. The open contours are
 * looked at last, and get notes but no rows here.
 */
#include "cam/offset_intersection.h"

#include "cam/chains.h"
#include "cam/lead_in.h"
#include "cam/mitres.h"
#include "cam/point_in_polygon.h"
#include "geometry/tolerances.h"
#include "model/numbers.h"

#include <set>

namespace ravelin {
namespace {

// All closed contours together, cut or not.
class sheet {
public:
    // Keeps a reference to `closed` and pointers into it, so that vector must outlive the sheet
    // and must not grow or move meanwhile.
    sheet(const std::vector<offset_contour>& closed, double radius)
        : margin_(radius - tolerance::tight_fit), closed_(closed) {
        std::vector<edge> all;
        for (const offset_contour& each : closed) {
            all.insert(all.end(), each.outline.edges().begin(), each.outline.edges().end());
            // Resizing fills just the new places with this contour, which keeps owners_ in step
            // with the edges. With contours of 4 and 3 edges, places 0 to 3 name the first and 4
            // to 6 the second.
            owners_.resize(all.size(), &each);
            extents_.push_back(bounds(each.outline.edges()));
        }
        edges_ = edge_index(std::move(all));
        contours_ = box_tree(extents_);
    }

    const edge_index& edges() const { return edges_; }

    // The other contours that the tool touches on this path.
    std::set<const offset_contour*> touched_by(const std::vector<edge>& path,
                                               const offset_contour& own) const {
        // One tight_fit less than the margin that is_scrap asks for, so a path that runs past a
        // neighbour at just about the tool's radius doesn't count as touching it.
        return nearer_than(margin_ - tolerance::tight_fit, path, &own);
    }

    // The contours, other than its own, that come nearer to the path than that.
    std::set<const offset_contour*> nearer_than(double margin, const std::vector<edge>& path,
                                                const offset_contour* own = nullptr) const {
        std::set<const offset_contour*> near;
        for (const edge& piece : path)
            edges_.for_each_near(bounds(piece), margin, [&](int index) {
                // The search goes by boxes, so the true distance decides. It must be less than the
                // margin: with a margin of zero or below nothing is near.
                if (owners_[index] != own && distance(edges_.edges()[index], piece) < margin)
                    near.insert(owners_[index]);
            });
        return near;
    }

    // The contours that the shape lies inside, or touches from within.
    std::vector<const offset_contour*> around(const std::vector<edge>& shape) const {
        const box extent = bounds(shape);
        std::vector<const offset_contour*> found;
        search_near(contours_, extent, 0, [&](int place) {
            // The box is grown by a seam so that a shape touching the contour from within isn't
            // lost to rounding. The box test comes first, as it spares most contours the costlier
            // walk along their edges.
            if (extents_[place].grown(tolerance::seam).contains(extent) &&
                lies_within(shape, closed_[place].outline))
                found.push_back(&closed_[place]);
        });
        return found;
    }

    // The contours that lie inside the outline, or touch it from within.
    std::vector<const offset_contour*> within(const std::vector<edge>& outline) const {
        // Here the given outline is the container, so it is grown and indexed once and then serves
        // for each contour tested against it.
        const box room = bounds(outline).grown(tolerance::seam);
        const edge_index shape(outline);
        std::vector<const offset_contour*> found;
        search_near(contours_, room, 0, [&](int place) {
            if (room.contains(extents_[place]) &&
                lies_within(closed_[place].outline.edges(), shape))
                found.push_back(&closed_[place]);
        });
        return found;
    }

    // Whether the tool at that point of a path is clear of the parts that the path runs into.
    bool is_scrap(point p, int depth, const std::set<const offset_contour*>& touched) const {
        // The point must keep the margin from every closed contour, its own included, and then lie
        // in none of the touched outlines that are nested as deep as the path or deeper. A
        // shallower one doesn't count: the path of a hole at depth 1 lies inside the outline at
        // depth 0 anyway.
        return edges_.is_clear(p, margin_) &&
               std::none_of(touched.begin(), touched.end(), [&](const offset_contour* other) {
                   const cam_object row = other->source.front();
                   return has_color(row, outline_color) && row.nesting_depth() >= depth &&
                          pip(other->outline, p);
               });
    }

private:
    double margin_;
    const std::vector<offset_contour>& closed_;
    edge_index edges_;
    std::vector<const offset_contour*> owners_; // of each edge
    std::vector<box> extents_;                  // of each contour
    box_tree contours_;
};

// Makes the loop begin at parameter t of the piece at `index`, with the same course and direction.
// Of pieces 0 to 3, starting halfway along piece 2 gives the rest of 2, then 3, 0, 1 and the first
// half of 2: five pieces.
void start_at(std::vector<edge>& path, size_t index, double t) {
    std::rotate(path.begin(), path.begin() + index, path.end());
    const edge first = path.front();
    // A full circle is turned to its new start instead of split, so it stays one piece and is
    // still written as a circle.
    if (first.is_full_turn()) {
        path.front() = arc_about(first.center, first.point_at(t), first.sweep);
    } else if (t > 0) {
        // With t at 0 the rotation is enough, and a split would leave a piece of no length at the
        // end.
        path.front() = first.part(t, 1);
        path.push_back(first.part(0, t));
    }
}

template <class IsScrap>
bool move_start_into_scrap(std::vector<edge>& path, IsScrap is_scrap) {
    // Tries the start of every piece first, where nothing has to be split, then the middles, then
    // the quarter points. The first hit wins; without one the path is left untouched.
    for (const double t : {0.0, 0.5, 0.25, 0.75}) {
        for (size_t index = 0; index < path.size(); ++index) {
            if (is_scrap(path[index].point_at(t))) {
                start_at(path, index, t);
                return true;
            }
        }
    }
    return false;
}

cam_object append_blue_row(const edge& shape, cam_object source) {
    const cam_object row = append_cam_row();
    if (shape.is_arc())
        row.set_type(shape.is_full_turn() ? type_circle : type_arc);
    else
        row.set_type(type_line);
    set_edge(row, shape);
    // At most one of the two is set: a sweep of -90 is clockwise, 90 counterclockwise, and 0
    // neither. The contour's own direction below comes from the source row and may differ from
    // that of a single arc.
    row.set_arc_cw(shape.sweep < 0);
    row.set_arc_ccw(shape.sweep > 0);
    row.set_stipple_pattern(current_linetype);
    row.set_color_rgba(tool_path_color);
    row.set_contour_id(source.contour_id());
    row.set_contour_cw(source.contour_cw());
    row.set_contour_ccw(source.contour_ccw());
    return row;
}

void append_path(const std::vector<edge>& path, cam_object source) {
    for (const edge& piece : path) {
        const cam_object row = append_blue_row(piece, source);
        row.set_nesting_depth(source.nesting_depth());
        row.set_line_width(source.line_width());
    }
}

void append_lead_in(const edge& line, cam_object source) {
    const cam_object row = append_blue_row(line, source);
    row.set_draw_mark(1);
    row.set_lead_in_flag(true);
    // append_blue_row has just copied the contour's direction from the source, so for a circle it
    // is cleared again afterwards.
    if (source.type() == type_circle) {
        row.set_contour_cw(false);
        row.set_contour_ccw(false);
    }
}

// "contour 3", or "contours 3, 4".
QString contours_text(const std::set<int>& numbers) {
    QStringList each;
    for (const int number : numbers)
        each.append(QString::number(number));
    return QString("contour") + (each.size() > 1 ? "s " : " ") + each.join(", ");
}

int number_of(const offset_contour* closed) { return closed->source.id(); }

bool is_outline(const offset_contour* closed) {
    return has_color(closed->source.front(), outline_color);
}

// Closed across its gap, the open contour would turn each closed contour inside it from an outline
// into a hole, or back: so they are named with the gap.
QString what_the_gap_turns(const sheet& all, std::vector<edge> closure) {
    // `closure` is a copy, so the line across the gap doesn't get into the caller's edges, which
    // are still needed for the contours cut into.
    closure.push_back({closure.back().end, closure.front().start});
    std::set<int> outlines;
    std::set<int> holes;
    for (const offset_contour* closed : all.within(closure))
        (is_outline(closed) ? outlines : holes).insert(number_of(closed));
    QStringList clauses;
    const auto add = [&](const std::set<int>& numbers, const char* one, const char* several) {
        if (numbers.empty())
            return;
        // Outlines {3} and holes {4, 5} give ", so contour 3 inside it is cut as an outline and
        // contours 4, 5 as holes".
        const bool is_one = numbers.size() == 1;
        QString verb; // the first clause has one
        if (clauses.isEmpty())
            verb = is_one ? " inside it is cut" : " inside it are cut";
        clauses.append(contours_text(numbers) + verb + " as " + (is_one ? one : several));
    };
    add(outlines, "an outline", "outlines");
    add(holes, "a hole", "holes");
    return clauses.isEmpty() ? QString() : ", so " + clauses.join(" and ");
}

// The innermost contour around an open contour decides: where that is an outline, the open contour
// lies in the part's material, which the torch cuts into.
std::set<int> parts_around(const sheet& all, const std::vector<edge>& open) {
    const std::vector<const offset_contour*> around = all.around(open);
    // Stays at -1 where nothing lies around, and the result is empty. Inside an outline at depth 0
    // and a hole at depth 1 the hole is innermost, so the result is empty too.
    int innermost = -1;
    for (const offset_contour* closed : around)
        innermost = std::max(innermost, closed->source.front().nesting_depth());
    std::set<int> parts;
    for (const offset_contour* closed : around)
        if (closed->source.front().nesting_depth() == innermost && is_outline(closed))
            parts.insert(number_of(closed));
    return parts;
}

// An open contour is cut on its line, which the user may want for a slit, but may not know of.
void tell_open_contours(const sheet& all, double radius, cam_notes& notes) {
    // Nearer than the tool's radius, or for a tool of no width touching.
    const double margin = std::max(std::abs(radius) - tolerance::tight_fit, tolerance::resolution);
    for (const contour& open : cam_contours()) {
        if (open.is_closed())
            continue;
        const std::vector<edge> edges = open.edges();
        QString remark = "open, cut on the line";
        const point from = edges.back().end;
        const point to = edges.front().start;
        double length = 0;
        for (const edge& piece : edges)
            length += piece.length();
        // A gap below the resolution gets no remark, and neither does one that is too wide for the
        // contour to look closed.
        if (const double gap = distance(from, to);
            gap >= tolerance::resolution && looks_closed(from, to, length))
            remark += ", with a gap " + general_text(gap) + " wide at " +
                      point_text(midpoint(from, to)) + what_the_gap_turns(all, edges);
        std::set<int> cut_into = parts_around(all, edges);
        // No contour is passed as its own, so each closed one counts. The set names a contour once
        // even if it both surrounds the open one and comes near it.
        for (const offset_contour* closed : all.nearer_than(margin, edges))
            cut_into.insert(number_of(closed));
        if (!cut_into.empty())
            remark += ", cutting into " + contours_text(cut_into);
        notes.add(open.id(), remark);
    }
}

} // namespace

void offset_intersection(const std::vector<offset_contour>& closed, double radius,
                         double lead_in_length, cam_notes& notes) {
    const sheet all(closed, radius);
    std::vector<std::pair<edge, cam_object>> lead_ins;
    for (const offset_contour& each : closed) {
        if (each.path.empty())
            continue;
        // The first row stands for the whole contour: its number, direction, depth and line width
        // go to the new rows.
        const cam_object source = each.source.front();
        std::vector<edge> path = join_corners(each.path, all.edges());

        if (const auto touched = all.touched_by(path, each); !touched.empty()) {
            if (!move_start_into_scrap(path, [&](point p) {
                    return all.is_scrap(p, source.nesting_depth(), touched);
                })) {
                notes.add(source.contour_id(), "not cut: there is no scrap to pierce in");
                // The contour is dropped whole, with neither path rows nor a lead-in, but its
                // edges stay in the index and still count for the other paths.
                continue;
            }
            notes.add(source.contour_id(),
                      "cut into a neighbour: the gap is narrower than the tool");
        }
        append_path(path, source);
        const lead_in_rules rules{lead_in_length, radius, source.contour_ccw()};
        // Has to follow the move of the start, since the lead-in is worked out from the path as it
        // will be cut.
        lead_ins.emplace_back(lead_in(path, rules, all.edges()), source);
    }
    for (const auto& [line, source] : lead_ins)
        append_lead_in(line, source);
    tell_open_contours(all, radius, notes);
}

} // namespace ravelin
