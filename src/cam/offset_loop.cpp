#include "cam/offset_loop.h"

#include "cam/point_in_polygon.h"
#include "geometry/tolerances.h"

#include <array>

namespace ravelin {
namespace {

// Two slices that were cut at one crossing end this close together.
constexpr double stitch_reach = 3 * tolerance::coincidence;

// Where the tool fits to a hair, rounding decides what crosses what. A tool that is smaller or
// larger by this much settles it.
constexpr double hair = tolerance::tight_fit * 2 / 3;

// A smaller loop is a spot, which no controller takes for a path.
constexpr double shortest_loop = 0.02;

// An arc of a stretch that the tool passes by is measured in this many steps.
constexpr int arc_steps = 16;

// The middle of a part that the tool passes by is sought in this many steps from either end.
constexpr int middle_steps = 64;

// Halfway down a part is its middle where its walls are at least this share as far apart as
// anywhere, and it keeps this share of the room that the line down the middle finds anywhere
// from the walls and the tool, and more than tolerance::touching.
constexpr double off_the_walls = 0.25;

// Halving the radius of a ball this often finds it to a millionth of the tool's.
constexpr int ball_steps = 20;

// In degrees: walls that turn the outline round by this much between them run side by side.
constexpr double side_by_side = 179;

// The tool fits beside an edge where every edge keeps its radius from it, but for the noise of a
// distance. The path is made of the pieces where it fits, and what it passes by is measured by
// the same reach: a part that the tool misses by more is named.
double fitting_reach(double radius) { return radius - tolerance::distance_noise; }

// Only a scribble that crosses itself all over leaves more.
constexpr size_t most_slices_per_piece = 20;

// The pieces before they are cut. Edge i gives place 2i, and the corner at its end place 2i + 1.
struct raw_offset {
    std::vector<edge> shapes;
    std::vector<size_t> places;
};

struct slice {
    size_t piece;
    double from;
    double to;
    edge shape;
};

point beside(const edge& piece, point p, double by) {
    return p + left_normal(piece.heading_at(p)) * by;
}

// Nothing for an arc that the offset consumes.
std::optional<edge> moved_left(const edge& piece, double by) {
    edge moved = piece;
    moved.start = beside(piece, piece.start, by);
    moved.end = beside(piece, piece.end, by);
    if (!piece.is_arc())
        return moved;
    moved.radius += piece.sweep > 0 ? -by : by;
    return moved.radius > tolerance::distance_noise ? std::optional(moved) : std::nullopt;
}

// Where the outline doubles back, only the bends of its edges tell a spike from a crack. Right at
// the tip they may even cross by a hair.
bool is_spike(const edge& before, const edge& after) {
    const double step = std::min(before.length(), after.length()) / 2;
    const point behind = before.point_at(1 - step / before.length());
    return side_of({before.end, behind}, after.point_at(step / after.length())) >=
           -tolerance::rounding;
}

// Nothing where the moved edges meet or overlap.
std::optional<edge> round_corner(const edge& before, const edge& after, double radius) {
    const point from = beside(before, before.end, radius);
    const point to = beside(after, after.start, radius);
    if (distance(from, to) <= tolerance::coincidence)
        return std::nullopt;
    const double right_turn = turn_between(angle_of(to - after.start), angle_of(from - before.end));
    const bool doubles_back = std::abs(right_turn - 180) < 10;
    if (doubles_back ? !is_spike(before, after) : right_turn > 180)
        return std::nullopt;
    return edge{from, to, before.end, radius, -right_turn};
}

raw_offset offset_each_edge(const std::vector<edge>& loop, double radius) {
    raw_offset raw;
    const auto add = [&](const std::optional<edge>& shape, size_t place) {
        if (!shape)
            return;
        raw.shapes.push_back(*shape);
        raw.places.push_back(place);
    };
    for (size_t i = 0; i < loop.size(); ++i) {
        add(moved_left(loop[i], radius), 2 * i);
        add(round_corner(loop[i], loop[(i + 1) % loop.size()], radius), 2 * i + 1);
    }
    return raw;
}

std::vector<slice> clear_slices(const raw_offset& raw, const edge_index& outline, double radius) {
    constexpr double off_centre =
        0.45; // in a symmetric part the very middle may be a special place
    const edge_index pieces(raw.shapes);
    std::vector<slice> slices;
    for (size_t piece = 0; piece < raw.shapes.size(); ++piece) {
        const std::vector<double> cuts = pieces.cuts_of(raw.shapes[piece]);
        for (size_t i = 1; i < cuts.size(); ++i) {
            const edge shape = raw.shapes[piece].part(cuts[i - 1], cuts[i]);
            if (shape.length() > tolerance::distance_noise &&
                outline.is_clear(shape.point_at(off_centre), fitting_reach(radius)))
                slices.push_back({piece, cuts[i - 1], cuts[i], shape});
        }
        if (slices.size() > most_slices_per_piece * raw.shapes.size())
            return {};
    }
    return slices;
}

// The slices of the loop through the longest one, in order; none if there is no such loop. A path
// only ever moves on along the outline, and skips as little as it can. A slice that dips below the
// radius by less than the noise leads into a dead end, from which the search backs out.
std::vector<size_t> stitch(const std::vector<slice>& slices) {
    const size_t count = slices.size();
    if (count == 0)
        return {};
    std::vector<box> starts(count);
    size_t first = 0;
    for (size_t i = 0; i < count; ++i) {
        starts[i] = {slices[i].shape.start, slices[i].shape.start};
        if (slices[i].shape.length() > slices[first].shape.length())
            first = i;
    }
    const box_tree tree(starts);

    // Counted from the first slice, which comes again as number `count`.
    std::vector<size_t> steps{0};
    std::vector<bool> is_dead_end(count + 1);
    while (!steps.empty() && steps.back() != count) {
        const point end = slices[(first + steps.back()) % count].shape.end;
        size_t next = count + 1;
        search_near(tree, {end, end}, stitch_reach, [&](size_t index) {
            const size_t step = (index + count - first - 1) % count + 1;
            if (step > steps.back() && !is_dead_end[step])
                next = std::min(next, step);
        });
        if (next <= count) {
            steps.push_back(next);
        } else {
            is_dead_end[steps.back()] = true;
            steps.pop_back();
        }
    }
    if (!steps.empty())
        steps.pop_back();
    for (size_t& step : steps)
        step = (first + step) % count;
    std::sort(steps.begin(), steps.end());
    return steps;
}

// Slices of one piece that follow each other become one again.
std::vector<slice> rejoined(const std::vector<slice>& slices, const std::vector<size_t>& loop,
                            const raw_offset& raw) {
    std::vector<slice> joined;
    for (const size_t index : loop) {
        const slice& next = slices[index];
        const edge& whole = raw.shapes[next.piece];
        if (joined.empty() || joined.back().piece != next.piece ||
            (next.from - joined.back().to) * whole.length() > stitch_reach) {
            joined.push_back(next);
            continue;
        }
        joined.back().to = next.to;
        joined.back().shape = whole.part(joined.back().from, next.to);
    }
    return joined;
}

std::vector<path_piece> with_corners_marked(const std::vector<slice>& loop, const raw_offset& raw,
                                            const std::vector<edge>& outline) {
    const size_t count = loop.size();
    const auto place = [&](size_t i) { return raw.places[loop[i % count].piece]; };
    const auto is_whole_corner = [&](size_t i) {
        return place(i) % 2 == 1 && place(i + count - 1) + 1 == place(i) &&
               place(i + 1) == (place(i) + 1) % (2 * outline.size());
    };
    // Such tiny edges stand for the tip of a curve, which is round.
    const auto is_tiny = [&](size_t i) { return outline[place(i) / 2].length() < tolerance::seam; };
    std::vector<path_piece> path(count);
    for (size_t i = 0; i < count; ++i)
        path[i] = {loop[i].shape, is_whole_corner(i) && !(is_tiny(i) && is_tiny(i + 1)), {}};
    return path;
}

// How far along its edges from a corner a tool that rolls round it touches them: within its
// radius of a corner no sharper than a right angle, and farther as the corner grows sharper, to
// the whole of the walls that close in to a sharp V. Where it only just fits, up to
// tolerance::tight_fit farther. The edges leave the corner in those directions.
double corner_reach(double radius, point one_way, point other_way) {
    const double half_angle = std::acos(std::clamp(dot(one_way, other_way), -1.0, 1.0)) / 2;
    if (half_angle <= 0)
        return HUGE_VAL;
    return radius / std::tan(std::min(half_angle, to_radians(45))) + tolerance::tight_fit;
}

// How far along the edge from its start it comes nearest to p.
double nearest_along(const edge& shape, point p) {
    if (const double t = shape.parameter_of(p); t >= 0 && t <= 1)
        return t * shape.length();
    return distance(shape.start, p) <= distance(shape.end, p) ? 0 : shape.length();
}

// Whether the tool beside edge `own` of the outline, centred there, finds no room for itself. An
// edge that meets `own` makes a corner with it, such as the tip of a horn whose edges cross, which
// the tool rolls round: where it comes nearest to the tool within corner_reach of that corner, it
// may come up to tolerance::tight_fit into the tool. Where it comes nearest farther on, having
// bent back, it counts as any edge.
bool has_no_room(const edge_index& outline, size_t own, point centre, double radius) {
    const size_t count = outline.edges().size();
    const double reach = fitting_reach(radius);
    const edge& mine = outline.edges()[own];
    bool crowded = false;
    outline.for_each_near_while(box{centre, centre}, reach, [&](int index) {
        const auto other = static_cast<size_t>(index);
        const edge& shape = outline.edges()[other];
        const bool starts_at_own = other == (own + 1) % count;
        const bool ends_at_own = (other + 1) % count == own;
        bool at_the_corner = false;
        if (starts_at_own) {
            const double reach_along =
                corner_reach(radius, -mine.heading_at(mine.end), shape.heading_at(shape.start));
            at_the_corner = nearest_along(shape, centre) <= reach_along;
        } else if (ends_at_own) {
            const double reach_along =
                corner_reach(radius, mine.heading_at(mine.start), -shape.heading_at(shape.end));
            at_the_corner = shape.length() - nearest_along(shape, centre) <= reach_along;
        }
        crowded = distance(shape, centre) < (at_the_corner ? radius - tolerance::tight_fit : reach);
        return !crowded;
    });
    return crowded;
}

// How far the tool on the path on either side stays from the edges at most, measured inside each
// edge, in a few places along an arc, and only where the tool does not fit beside them. The
// stretch runs on from edge `first` of the outline.
template <class Uncut>
double most_left_of(const std::vector<edge>& stretch, size_t first, const edge_index& outline,
                    double radius, Uncut uncut) {
    const size_t count = outline.edges().size();
    double most = 0;
    for (size_t i = 0; i < stretch.size(); ++i) {
        const edge& piece = stretch[i];
        const int steps = piece.is_arc() ? arc_steps : 1;
        for (int step = 0; step < steps; ++step) {
            const point p = piece.point_at((step + 0.5) / steps);
            if (const double left = uncut(p);
                left > most &&
                has_no_room(outline, (first + i) % count, beside(piece, p, radius), radius))
                most = left;
        }
    }
    return most;
}

// In degrees, positive to the left of travel, where the scrap is.
double turn_at(const edge& before, const edge& after) {
    const point from = before.heading_at(before.end);
    const point to = after.heading_at(after.start);
    return to_degrees(std::atan2(cross(from, to), dot(from, to)));
}

// A turn of the outline, at a corner or on the way from the last place to this one.
struct turn_to {
    double degrees;
    point at;
    bool is_corner;
};

// The most that the outline turns towards the scrap along a part of the stretch between two places
// where the tool touches it, from the edge before it to the one after it. The tool touches the
// corners that it rolls round, and wherever it leaves nothing to speak of and comes nearer there
// than on either side.
template <class Uncut>
double turn_along(const std::vector<edge>& stretch, const edge& before, const edge& after,
                  Uncut uncut) {
    std::vector<turn_to> turns;
    for (size_t i = 0; i < stretch.size(); ++i) {
        turns.push_back(
            {turn_at(i > 0 ? stretch[i - 1] : before, stretch[i]), stretch[i].start, true});
        const int steps = stretch[i].is_arc() ? arc_steps : 2;
        for (int step = 1; step <= steps; ++step)
            turns.push_back(
                {stretch[i].sweep / steps, stretch[i].point_at(double(step) / steps), false});
    }
    turns.push_back({turn_at(stretch.back(), after), stretch.back().end, true});

    std::vector<double> left(turns.size());
    std::transform(turns.begin(), turns.end(), left.begin(),
                   [&](const turn_to& turn) { return uncut(turn.at); });
    const auto is_touched = [&](size_t i) {
        return left[i] <= tolerance::touching && (i == 0 || left[i] <= left[i - 1]) &&
               (i + 1 == left.size() || left[i] <= left[i + 1]);
    };
    double most = 0;
    double ending_here = 0;
    for (size_t i = 0; i < turns.size(); ++i) {
        const bool touched = is_touched(i);
        ending_here =
            touched && turns[i].is_corner ? 0 : std::max(ending_here + turns[i].degrees, 0.0);
        most = std::max(most, ending_here);
        if (touched)
            ending_here = 0;
    }
    return most;
}

// The point of the chain that lies that far along it from its start.
point along(const std::vector<edge>& chain, double length) {
    for (const edge& piece : chain) {
        if (length <= piece.length())
            return piece.point_at(piece.length() > 0 ? length / piece.length() : 0);
        length -= piece.length();
    }
    return chain.back().end;
}

// A place down the middle of a part, and how far apart the points of the walls lie that it is the
// middle of.
struct across {
    point middle;
    double width;
};

// The place halfway along the line through the middles, by its length.
across halfway_along(const std::vector<across>& line) {
    double length = 0;
    for (size_t k = 1; k < line.size(); ++k)
        length += distance(line[k - 1].middle, line[k].middle);
    double to_go = length / 2;
    for (size_t k = 1; k < line.size(); ++k) {
        const double step = distance(line[k - 1].middle, line[k].middle);
        if (to_go <= step && step > 0) {
            const double t = to_go / step;
            return {line[k - 1].middle + (line[k].middle - line[k - 1].middle) * t,
                    line[k - 1].width + (line[k].width - line[k - 1].width) * t};
        }
        to_go -= step;
    }
    return line.back();
}

struct ball {
    point centre;
    double radius;
};

// The largest ball in what the tool leaves that touches the wall at p, found by halving: the balls
// that touch a wall at one point from one side lie inside each other. Where the tool does not fit,
// no ball is as large as the tool.
template <class Room>
ball widest_ball_at(const edge& wall, point p, double radius, Room room) {
    double fits = 0;
    double too_wide = radius;
    for (int step = 0; step < ball_steps; ++step) {
        const double tried = (fits + too_wide) / 2;
        (room(beside(wall, p, tried)) >= tried - tolerance::coincidence ? fits : too_wide) = tried;
    }
    return {beside(wall, p, fits), fits};
}

// The centre of the largest ball in what the tool leaves of a part, which keeps farthest from its
// walls and from the tool. Where many balls are as large, as along a slot, it is the one nearest to
// the middle of their centres.
template <class Room, class Left>
std::optional<point> roomiest_place(const std::vector<edge>& stretch, double total, double radius,
                                    Room room, Left is_left) {
    std::vector<ball> balls;
    for (const edge& wall : stretch) {
        const int steps = 1 + static_cast<int>(2 * middle_steps * wall.length() / total);
        for (int step = 0; step < steps; ++step)
            if (const ball found =
                    widest_ball_at(wall, wall.point_at((step + 0.5) / steps), radius, room);
                found.radius > 0 && is_left(found.centre))
                balls.push_back(found);
    }
    if (balls.empty())
        return std::nullopt;
    const double widest = std::max_element(balls.begin(), balls.end(), [](ball a, ball b) {
                              return a.radius < b.radius;
                          })->radius;
    const auto is_widest = [&](ball each) {
        return each.radius >= widest - tolerance::coincidence;
    };
    point sum{};
    int count = 0;
    for (const ball each : balls) {
        if (is_widest(each)) {
            sum = sum + each.centre;
            ++count;
        }
    }
    const point middle = sum * (1.0 / count);
    std::optional<point> nearest;
    for (const ball each : balls)
        if (is_widest(each) &&
            (!nearest || distance(each.centre, middle) < distance(*nearest, middle)))
            nearest = each.centre;
    return nearest;
}

// A place inside a part that the path passes by, between its walls: each point of the stretch is
// paired with the one as far from the other end, and the middles of the pairs make a line from
// the mouth to the far end, which runs down the middle of a straight slot. The place lies halfway
// along it, where the walls are about as far apart as anywhere and it keeps about as far from
// them and the tool as the line does anywhere. Where the tool reaches in so far, or the line cuts
// across a bend of the walls or runs into a crack, the place is the middle of what the tool
// leaves.
template <class Uncut, class Left>
point between_the_walls(const std::vector<edge>& stretch, const edge_index& outline, double radius,
                        Uncut uncut, Left is_left) {
    double total = 0;
    for (const edge& piece : stretch)
        total += piece.length();
    const auto room = [&](point p) { return std::min(outline.clearance(p, radius), uncut(p)); };
    std::vector<across> middles;
    double widest = 0;
    double most_room = 0;
    for (int step = 0; step <= middle_steps; ++step) {
        const double from_either_end = total / 2 * step / middle_steps;
        const point a = along(stretch, from_either_end);
        const point b = along(stretch, total - from_either_end);
        middles.push_back({midpoint(a, b), distance(a, b)});
        widest = std::max(widest, middles.back().width);
        most_room = std::max(most_room, room(middles.back().middle));
    }
    const across halfway = halfway_along(middles);
    if (const double room_halfway = room(halfway.middle);
        halfway.width >= off_the_walls * widest && room_halfway > tolerance::touching &&
        room_halfway >= off_the_walls * most_room && is_left(halfway.middle))
        return halfway.middle;
    return roomiest_place(stretch, total, radius, room, is_left).value_or(halfway.middle);
}

// The path as one closed loop, to tell what lies within it. Its pieces meet only to within the
// stitch reach, and a ray that passes between two ends would cross neither piece, so a line
// bridges each such step. A part that runs along the ray has its middle on the very line where
// the pieces on either side of its mouth meet.
edge_index closed_loop(const std::vector<slice>& loop) {
    std::vector<edge> shapes;
    shapes.reserve(2 * loop.size());
    for (size_t i = 0; i < loop.size(); ++i) {
        shapes.push_back(loop[i].shape);
        if (const point next = loop[(i + 1) % loop.size()].shape.start; next != shapes.back().end)
            shapes.push_back({shapes.back().end, next});
    }
    return edge_index(std::move(shapes));
}

// What the path passes by between two of its pieces: the edges that no piece comes from, and the
// rest of an edge that the path leaves or comes to partway along, as of the walls of a notch that
// narrows below the tool. The tool runs along `into` up to the stretch and along `out_of` from it,
// and the first edge of the stretch lies on the outline's edge `first`.
struct passed_by {
    std::vector<edge> stretch;
    size_t first;
    edge into;
    edge out_of;
};

// Nothing where the path passes by no whole edge, as at an inner corner between two edges.
std::optional<passed_by> stretch_between(const slice& leaving, const slice& coming,
                                         const raw_offset& raw, const std::vector<edge>& outline) {
    const size_t edges = outline.size();
    const size_t from = raw.places[leaving.piece];
    const size_t to = raw.places[coming.piece];
    // A piece round a corner comes from the edge on its side of the corner.
    const size_t before = from / 2;
    const size_t after = (to + 1) / 2 % edges;
    if (from == to || (before + 1) % edges == after)
        return std::nullopt;
    passed_by passed{{}, (before + 1) % edges, outline[before], outline[after]};
    // A moved edge and its edge of the outline share their parameters. The path comes to the end
    // of an edge where it comes within the stitch reach of it.
    if (const double rest = (1 - leaving.to) * passed.into.length();
        from % 2 == 0 && rest > stitch_reach) {
        passed.stretch.push_back(passed.into.part(leaving.to, 1));
        passed.into = passed.into.part(0, leaving.to);
        passed.first = before;
    }
    for (size_t k = (before + 1) % edges; k != after; k = (k + 1) % edges)
        passed.stretch.push_back(outline[k]);
    if (const double rest = coming.from * passed.out_of.length();
        to % 2 == 0 && rest > stitch_reach) {
        passed.stretch.push_back(passed.out_of.part(0, coming.from));
        passed.out_of = passed.out_of.part(coming.from, 1);
    }
    return passed;
}

// A stretch of the outline that no piece of the path comes from is where the tool does not fit.
// Where its walls close in on each other, however sharply, it is an inner corner, and what the
// tool leaves there is the corner's rounding, which any round tool leaves. Where they run side by
// side, or further apart, the stretch is a part of its own, such as a slot or a notch, which the
// path passes by.
void mark_narrow_parts(std::vector<path_piece>& path, const std::vector<slice>& loop,
                       const raw_offset& raw, const edge_index& outline, double radius) {
    const size_t count = loop.size();
    // What the tool leaves of a part lies between the outline and the path.
    std::optional<edge_index> path_loop;
    for (size_t i = 0; count > 1 && i < count; ++i) {
        const std::optional<passed_by> passed =
            stretch_between(loop[i], loop[(i + 1) % count], raw, outline.edges());
        if (!passed)
            continue;
        const std::array<edge, 2> on_either_side{loop[i].shape, loop[(i + 1) % count].shape};
        const auto uncut = [&](point p) {
            return std::min(distance(on_either_side[0], p), distance(on_either_side[1], p)) -
                   radius;
        };
        const auto is_left = [&](point p) {
            if (!path_loop)
                path_loop.emplace(closed_loop(loop));
            return uncut(p) > 0 && pip(outline, p) != pip(*path_loop, p);
        };
        if (turn_along(passed->stretch, passed->into, passed->out_of, uncut) >= side_by_side &&
            most_left_of(passed->stretch, passed->first, outline, radius, uncut) >
                tolerance::touching)
            path[(i + 1) % count].passes_by =
                between_the_walls(passed->stretch, outline, radius, uncut, is_left);
    }
}

// Whether the loop passes every place where the tool fits.
bool leaves_nothing_out(const std::vector<slice>& slices, const std::vector<size_t>& loop) {
    if (loop.size() == slices.size())
        return true;
    std::vector<edge> shapes(loop.size());
    std::transform(loop.begin(), loop.end(), shapes.begin(),
                   [&](size_t index) { return slices[index].shape; });
    const edge_index path(std::move(shapes));
    return std::none_of(slices.begin(), slices.end(), [&](const slice& each) {
        return path.is_clear(each.shape.point_at(0.5), tolerance::seam);
    });
}

offset_result try_offset(const edge_index& outline, double radius) {
    const raw_offset raw = offset_each_edge(outline.edges(), radius);
    const std::vector<slice> slices = clear_slices(raw, outline, radius);
    double length = 0;
    for (const slice& each : slices)
        length += each.shape.length();
    if (length < shortest_loop)
        return offset_failure::no_room;

    const std::vector<size_t> loop = stitch(slices);
    if (loop.empty() || !leaves_nothing_out(slices, loop))
        return offset_failure::several_paths;
    const std::vector<slice> pieces = rejoined(slices, loop, raw);
    for (const slice& each : pieces)
        if (!outline.is_clear(each.shape, radius - tolerance::tight_fit))
            return offset_failure::several_paths;
    std::vector<path_piece> path = with_corners_marked(pieces, raw, outline.edges());
    mark_narrow_parts(path, pieces, raw, outline, radius);
    return path;
}

bool crosses_itself(const edge_index& outline) {
    return std::any_of(outline.edges().begin(), outline.edges().end(), [&](const edge& piece) {
        const std::vector<double> cuts = outline.cuts_of(piece);
        return std::any_of(cuts.begin(), cuts.end(), [&](double t) {
            return !piece.is_full_turn() &&
                   std::min(t, 1 - t) * piece.length() > tolerance::meeting;
        });
    });
}

} // namespace

offset_result offset_loop(const edge_index& outline, double radius) {
    offset_result result = offset_failure::no_area;
    if (std::abs(clockwise_area(outline.edges())) > tolerance::resolution * tolerance::resolution) {
        result = try_offset(outline, radius);
        for (const double other : {std::max(radius - hair, 0.0), radius + hair})
            if (std::holds_alternative<offset_failure>(result))
                if (auto retry = try_offset(outline, other);
                    !std::holds_alternative<offset_failure>(retry))
                    result = std::move(retry);
    }
    if (std::holds_alternative<offset_failure>(result) && crosses_itself(outline))
        return offset_failure::crosses_itself;
    return result;
}

} // namespace ravelin
