#include "support/gcode_judge.h"

#include <QRegularExpression>
#include <geos_c.h>

#include <map>
#include <memory>

namespace ravelin {

const QRegularExpression& named_place() {
    static const QRegularExpression place(R"(\(([-+.e\d]+), ([-+.e\d]+)\))");
    return place;
}

std::vector<point> places_in(const QString& text) {
    std::vector<point> places;
    for (auto each = named_place().globalMatch(text); each.hasNext();) {
        const auto at = each.next();
        places.push_back({at.captured(1).toDouble(), at.captured(2).toDouble()});
    }
    return places;
}

namespace {

constexpr double accuracy = 0.02;

// ---- The machine ----

std::map<QChar, double> words_of(const QString& line) {
    static const QRegularExpression plain(R"(^[A-Z]-?\d+(\.\d+)?$)");
    std::map<QChar, double> words;
    for (const QString& word : line.split(' ')) {
        if (!plain.match(word).hasMatch() || word.mid(1) == "-0.000")
            throw std::runtime_error("bad word in " + line.toStdString());
        words[word[0]] = word.mid(1).toDouble();
    }
    return words;
}

// An arc that ends where it starts is a full circle.
void add_arc_points(std::vector<point>& points, point center, point end, bool is_clockwise) {
    const point start = points.back();
    const double radius = distance(center, start);
    if (radius < 0.002 || std::abs(distance(center, end) - radius) > 0.005)
        throw std::runtime_error("an arc ends off its circle");
    const double sense = is_clockwise ? -1 : 1;
    double sweep = sense * (angle_of(end - center) - angle_of(start - center));
    if (sweep <= 0)
        sweep += 360;
    const int steps = 1 + static_cast<int>(to_radians(sweep) * std::sqrt(radius / 0.008));
    for (int step = 1; step < steps; ++step)
        points.push_back(rotated(start, sense * sweep * step / steps, center));
}

// ---- The measures ----

GEOSContextHandle_t geos() {
    static GEOSContextHandle_t context = GEOS_init_r();
    return context;
}

using geometry = std::shared_ptr<GEOSGeometry>;

geometry own(GEOSGeometry* made) {
    if (!made)
        throw std::runtime_error("GEOS failed");
    return {made, [](GEOSGeometry* done) { GEOSGeom_destroy_r(geos(), done); }};
}

GEOSCoordSequence* sequence_of(const std::vector<point>& points) {
    GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(geos(), points.size(), 2);
    for (size_t i = 0; i < points.size(); ++i)
        GEOSCoordSeq_setXY_r(geos(), sequence, i, points[i].x, points[i].y);
    return sequence;
}

geometry spot(point p) { return own(GEOSGeom_createPointFromXY_r(geos(), p.x, p.y)); }

geometry polyline(const std::vector<point>& points) {
    if (points.size() == 2 && points[0] == points[1])
        return spot(points[0]);
    return own(GEOSGeom_createLineString_r(geos(), sequence_of(points)));
}

geometry lines_of(const std::vector<std::vector<point>>& polylines) {
    std::vector<GEOSGeometry*> lines;
    for (const std::vector<point>& points : polylines)
        lines.push_back(GEOSGeom_createLineString_r(geos(), sequence_of(points)));
    return own(GEOSGeom_createCollection_r(geos(), GEOS_MULTILINESTRING, lines.data(),
                                           static_cast<unsigned>(lines.size())));
}

geometry within_reach_of(const geometry& shape, double reach) {
    return own(GEOSBuffer_r(geos(), shape.get(), reach, 32));
}

// The part of the line that lies outside the area, if it is longer than the allowance; where it
// begins.
std::optional<point> first_outside(const std::vector<point>& line, const geometry& area,
                                   double allowance) {
    const geometry outside = own(GEOSDifference_r(geos(), polyline(line).get(), area.get()));
    double length = 0;
    GEOSLength_r(geos(), outside.get(), &length);
    if (length <= allowance)
        return std::nullopt;
    const GEOSGeometry* first = GEOSGetGeometryN_r(geos(), outside.get(), 0);
    point p;
    GEOSCoordSeq_getXY_r(geos(), GEOSGeom_getCoordSeq_r(geos(), first), 0, &p.x, &p.y);
    return p;
}

geometry area_within(const std::vector<point>& ring) {
    return own(GEOSGeom_createPolygon_r(
        geos(), GEOSGeom_createLinearRing_r(geos(), sequence_of(ring)), nullptr, 0));
}

class indexed {
public:
    explicit indexed(geometry shape)
        : shape_(std::move(shape)),
          index_(GEOSPrepare_r(geos(), shape_.get()), [](const GEOSPreparedGeometry* done) {
              GEOSPreparedGeom_destroy_r(geos(), done);
          }) {}

    const geometry& shape() const { return shape_; }

    double distance_to(const geometry& other) const {
        double result = -1;
        GEOSPreparedDistance_r(geos(), index_.get(), other.get(), &result);
        return result;
    }

    bool contains(point p) const {
        return GEOSPreparedContains_r(geos(), index_.get(), spot(p).get()) == 1;
    }

private:
    geometry shape_;
    std::shared_ptr<const GEOSPreparedGeometry> index_;
};

// The rings around the area grown by that much, or shrunk for a negative distance.
std::vector<std::vector<point>> rings_at(const geometry& area, double distance) {
    const geometry grown = own(GEOSBuffer_r(geos(), area.get(), distance, 32));
    const geometry boundary = own(GEOSBoundary_r(geos(), grown.get()));
    std::vector<std::vector<point>> rings;
    for (int i = 0;
         !GEOSisEmpty_r(geos(), grown.get()) && i < GEOSGetNumGeometries_r(geos(), boundary.get());
         ++i) {
        const GEOSGeometry* ring = GEOSGetGeometryN_r(geos(), boundary.get(), i);
        std::vector<point>& points = rings.emplace_back(GEOSGeomGetNumPoints_r(geos(), ring));
        for (size_t k = 0; k < points.size(); ++k)
            GEOSCoordSeq_getXY_r(geos(), GEOSGeom_getCoordSeq_r(geos(), ring), k, &points[k].x,
                                 &points[k].y);
    }
    return rings;
}

// ---- The promise ----

// How far a mitre may reach from its corner, in tool radii.
constexpr double mitre_reach = 10;

// A curve is cut as short lines, the last of which may lean away from its tangent by this much.
constexpr double curve_lean = 0.05;

double signed_area(const std::vector<point>& ring) {
    double twice = 0;
    for (size_t i = 1; i < ring.size(); ++i)
        twice += cross(ring[i - 1], ring[i]);
    return twice / 2;
}

struct outline {
    explicit outline(const figure& sides)
        : points(trace(sides)), corners(corners_of(sides, accuracy)), edge(polyline(points)),
          area(area_within(points)), turns_left(signed_area(points) > 0) {}

    bool has_corner_within(double reach, point p) const {
        return std::any_of(corners.begin(), corners.end(),
                           [&](const corner& c) { return distance(c.at, p) <= reach; });
    }

    double scrap_side() const { return depth % 2 == 0 ? 1 : -1; }

    // Whether p lies on a mitre: on the path beside one of a corner's sides, carried on past the
    // corner, but not too far.
    bool is_on_a_mitre(point p, double radius) const {
        return std::any_of(corners.begin(), corners.end(), [&](const corner& c) {
            return distance(c.at, p) <= mitre_reach * radius + accuracy &&
                   (is_beside(c.at, c.arriving, -1, p, radius) ||
                    is_beside(c.at, c.leaving, 1, p, radius));
        });
    }

    std::vector<point> points;
    std::vector<corner> corners;
    indexed edge;
    indexed area;
    bool turns_left; // counter-clockwise
    int depth = 0;

private:
    // Turn is -1 for the side that arrives at the corner and 1 for the one that leaves it.
    bool is_beside(point at, const carried_side& side, double turn, point p, double radius) const {
        const point scrap = left_normal(side.heading) * turn * (turns_left ? 1 : -1) * scrap_side();
        const double ahead = dot(p - at, side.heading);
        if (ahead < -accuracy)
            return false;
        if (side.center) {
            const double from_center = distance(at, *side.center);
            const double beside =
                from_center + (dot(scrap, at - *side.center) > 0 ? radius : -radius);
            return std::abs(distance(p, *side.center) - beside) <= accuracy;
        }
        const double off_line = std::abs(cross(side.heading, p - (at + scrap * radius)));
        return off_line <= accuracy + (side.is_curve ? curve_lean * ahead : 0);
    }
};

QString told(const char* what, point where) {
    return QString::asprintf("%s at (%.3f, %.3f)", what, where.x, where.y);
}

bool is_named(int contour, const QString& status) {
    return status.contains(
        QRegularExpression(QString(R"(\b%1\b[\d, ]* not cut: \w)").arg(contour)));
}

bool surely_has_a_path(const outline& figure, double radius) {
    const std::array tools{radius - accuracy, radius, radius + accuracy};
    return std::all_of(tools.begin(), tools.end(), [&](double tool) {
        return rings_at(figure.area.shape(), figure.scrap_side() * std::max(tool, 0.0)).size() == 1;
    });
}

QString fault_of_path(const outline& figure, const std::vector<point>& points, double radius) {
    const indexed path(polyline(points));
    if (points.front() != points.back())
        return told("the path is not closed", points.back());
    if (figure.edge.distance_to(path.shape()) < radius - accuracy)
        return "the path comes too near";
    if (radius > accuracy && figure.area.contains(points.front()) != (figure.scrap_side() < 0))
        return "the path is on the wrong side";

    double area = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        area += cross(points[i - 1] - points[0], points[i] - points[0]);
        for (const point p : {points[i], midpoint(points[i - 1], points[i])})
            if (figure.edge.distance_to(spot(p)) > radius + accuracy &&
                !figure.is_on_a_mitre(p, radius))
                return told("the path strays", p);
    }
    if (area * figure.scrap_side() > 0.1)
        return "the path runs the wrong way round";

    // A slightly larger tool, so that the places where it fits are beyond doubt. GEOS simplifies
    // an outline before it grows it, so each point's own distance is measured.
    for (const auto& ring :
         rings_at(figure.area.shape(), figure.scrap_side() * (radius + accuracy))) {
        for (const point p : ring) {
            const double off_edge = figure.edge.distance_to(spot(p));
            if (off_edge > radius + accuracy / 2 &&
                path.distance_to(spot(p)) > off_edge - radius + accuracy &&
                !figure.has_corner_within(off_edge + accuracy, p))
                return told("the path misses a place where the tool fits", p);
        }
    }
    return {};
}

// ---- Parts narrower than the tool ----

// A stretch of the edge that the tool does not reach, from where the tool touches the edge to
// where it touches it again: how far it lies beyond the tool at most, and the most that the edge
// turns towards the scrap between two of its places.
struct uncut_stretch {
    box bounds;
    double depth = 0;
    point deepest;
    double turn = 0;
    double sharpest_turn = 0; // at one place
    int corners = 0;          // ends of the figure's sides in it, so that it holds a whole side
};

// Walls that turn the edge round by this much in degrees between them run side by side, and
// what lies between them is a part of its own. Walls that close in more are a corner, and so
// are walls that meet in a point, however sharp.
constexpr double walls_side_by_side = 179;

// A small arc traced with few points seems to turn by a step or two less.
constexpr double walls_close_in = 150;

// Where the tool touches the edge, the program's three decimals blur the distance by this much.
constexpr double touch_noise = 0.002;

// Deeper than this, an uncut stretch between walls side by side is no doubt there.
constexpr double surely_uncut = 12 * accuracy;

// The edge is measured at points this far apart, or nearer.
constexpr double trace_step = 0.1;

std::vector<point> finely(const std::vector<point>& ring) {
    std::vector<point> points;
    for (size_t i = 1; i < ring.size(); ++i) {
        const int steps = 1 + static_cast<int>(distance(ring[i - 1], ring[i]) / trace_step);
        for (int k = 0; k < steps; ++k)
            points.push_back(ring[i - 1] + (ring[i] - ring[i - 1]) * (double(k) / steps));
    }
    return points;
}

double turn_at(point before, point at, point after) {
    const point in = at - before;
    const point out = after - at;
    return to_degrees(std::atan2(cross(in, out), dot(in, out)));
}

std::vector<uncut_stretch> uncut_stretches(const outline& figure, const indexed& path,
                                           double radius) {
    const std::vector<point> points = finely(figure.points);
    const size_t count = points.size();
    std::vector<double> beyond(count);
    for (size_t i = 0; i < count; ++i)
        beyond[i] = path.distance_to(spot(points[i])) - radius;
    const auto is_uncut = [&](size_t i) { return beyond[i % count] > accuracy; };
    size_t first = 0;
    while (first < count && is_uncut(first))
        ++first;
    if (first == count)
        return {};
    // The edge comes nearer to the tool up to where the tool touches it.
    const auto is_nearer = [&](size_t from, size_t to) {
        return beyond[to % count] < beyond[from % count] - touch_noise;
    };
    const double towards_scrap = (figure.turns_left ? -1 : 1) * figure.scrap_side();
    // Once round from a place that the tool reaches, counted from a turn on so that the stretch
    // before it can be followed back.
    std::vector<uncut_stretch> stretches;
    for (size_t i = first + count + 1; i <= first + 2 * count; ++i) {
        if (!is_uncut(i))
            continue;
        size_t begin = i;
        while (is_nearer(begin, begin - 1))
            --begin;
        while (is_uncut(i + 1))
            ++i;
        size_t end = i;
        while (is_nearer(end, end + 1))
            ++end;
        uncut_stretch& stretch = stretches.emplace_back();
        stretch.bounds = {points[begin % count], points[begin % count]};
        double turn_ending_here = 0;
        for (size_t k = begin; k <= end; ++k) {
            stretch.bounds.include(points[k % count]);
            if (beyond[k % count] > stretch.depth) {
                stretch.depth = beyond[k % count];
                stretch.deepest = points[k % count];
            }
            if (k == begin || k == end)
                continue;
            const double turn = towards_scrap * turn_at(points[(k - 1) % count], points[k % count],
                                                        points[(k + 1) % count]);
            turn_ending_here = std::max(0.0, turn_ending_here + turn);
            stretch.turn = std::max(stretch.turn, turn_ending_here);
            stretch.sharpest_turn = std::max(stretch.sharpest_turn, turn);
        }
        // The stretch may stop a step short of a corner that the tool touches.
        stretch.corners =
            std::count_if(figure.corners.begin(), figure.corners.end(), [&](const corner& c) {
                for (size_t k = begin; k <= end; ++k)
                    if (distance(c.at, points[k % count]) <= 2 * trace_step)
                        return true;
                return false;
            });
    }
    return stretches;
}

// The places that the status line names for that contour.
std::vector<point> named_narrow_parts(int contour, const QString& status) {
    static const QRegularExpression note(
        R"(contours? ([\d, ]+): (?:a part|parts) narrower than the tool (?:is|are) left uncut at ([^;]*))");
    std::vector<point> places;
    for (auto notes = note.globalMatch(status); notes.hasNext();) {
        const auto match = notes.next();
        if (match.captured(1).split(", ").contains(QString::number(contour))) {
            const std::vector<point> named = places_in(match.captured(2));
            places.insert(places.end(), named.begin(), named.end());
        }
    }
    return places;
}

// A named place lies this near what the tool leaves, after the note has rounded it.
constexpr double named_reach = 0.011;

// A place nearer the edge of what the tool leaves than this share of the part's half width, less
// named_reach, lies on a wall of it. The middle lies the half width in, and a place a tenth of the
// way there is plainly off the walls, in a wide part as in a narrow one: a place that rounding
// has moved off a wall keeps within named_reach of it.
constexpr double off_the_walls = 0.1;

// What the tool, on the path, leaves of the scrap between the path and the figure's edge.
geometry uncut_part(const outline& figure, const std::vector<point>& points, double radius) {
    const geometry within_path = own(GEOSMakeValid_r(geos(), area_within(points).get()));
    // An outline whose edges cross at a tip is no valid area as drawn.
    const geometry area = own(GEOSMakeValid_r(geos(), figure.area.shape().get()));
    const geometry between = own(GEOSSymDifference_r(geos(), area.get(), within_path.get()));
    return own(
        GEOSDifference_r(geos(), between.get(), within_reach_of(polyline(points), radius).get()));
}

// How far the place lies inside the piece of the area nearest to it, less than nothing outside,
// and the half width of that piece: the radius of the largest circle inside it.
struct depth_in_piece {
    double depth = -HUGE_VAL;
    double half_width = 0;
};

depth_in_piece depth_in(const geometry& area, point p) {
    const geometry place = spot(p);
    const GEOSGeometry* nearest = nullptr;
    double apart = HUGE_VAL;
    for (int i = 0; i < GEOSGetNumGeometries_r(geos(), area.get()); ++i) {
        const GEOSGeometry* piece = GEOSGetGeometryN_r(geos(), area.get(), i);
        double distance = HUGE_VAL;
        if (GEOSDistance_r(geos(), piece, place.get(), &distance) == 1 && distance < apart) {
            nearest = piece;
            apart = distance;
        }
    }
    if (!nearest || GEOSisEmpty_r(geos(), nearest))
        return {};
    depth_in_piece found;
    const geometry boundary = own(GEOSBoundary_r(geos(), nearest));
    GEOSDistance_r(geos(), boundary.get(), place.get(), &found.depth);
    if (GEOSContains_r(geos(), nearest, place.get()) != 1)
        found.depth = -apart;
    const geometry circle = own(GEOSMaximumInscribedCircle_r(geos(), nearest, accuracy / 20));
    GEOSLength_r(geos(), circle.get(), &found.half_width);
    return found;
}

// Only what the tool cannot reach between walls that run side by side is named, and all of it,
// each at a place inside what it leaves and off its walls.
QString fault_of_narrow_parts(const outline& figure, const std::vector<point>& points,
                              double radius, const std::vector<point>& named) {
    const indexed path(polyline(points));
    const std::vector<uncut_stretch> stretches = uncut_stretches(figure, path, radius);
    const auto names = [&](const uncut_stretch& stretch, point p) {
        return stretch.bounds.grown(radius + accuracy).contains(p);
    };
    // Where a slightly smaller tool would reach, the tool fits to a hair.
    std::optional<indexed> smaller_path;
    const auto is_out_of_reach = [&](point p) {
        if (!smaller_path) {
            geometry rings = own(GEOSGeom_createEmptyCollection_r(geos(), GEOS_GEOMETRYCOLLECTION));
            for (const auto& ring :
                 rings_at(figure.area.shape(), figure.scrap_side() * (radius - accuracy)))
                rings = own(GEOSUnion_r(geos(), rings.get(), polyline(ring).get()));
            smaller_path.emplace(rings);
        }
        return smaller_path->distance_to(spot(p)) > path.distance_to(spot(p)) - surely_uncut;
    };
    for (const uncut_stretch& stretch : stretches)
        if (stretch.depth > surely_uncut && stretch.corners >= 2 &&
            stretch.turn >= walls_side_by_side && stretch.sharpest_turn < walls_close_in &&
            is_out_of_reach(stretch.deepest) &&
            std::none_of(named.begin(), named.end(), [&](point p) { return names(stretch, p); }))
            return told("a part narrower than the tool is not named", stretch.bounds.center());
    for (const point p : named)
        if (std::none_of(stretches.begin(), stretches.end(), [&](const uncut_stretch& stretch) {
                return (stretch.turn >= walls_close_in || stretch.depth < surely_uncut) &&
                       names(stretch, p);
            }))
            return told("a narrow part is named where the tool leaves none", p);
    if (!named.empty()) {
        const geometry uncut = uncut_part(figure, points, radius);
        for (const point p : named) {
            const depth_in_piece in = depth_in(uncut, p);
            if (in.depth < -named_reach)
                return told("a narrow part is named outside what the tool leaves", p);
            if (in.depth < off_the_walls * in.half_width - named_reach)
                return told("a narrow part is named on a wall of what the tool leaves", p);
        }
    }
    return {};
}

bool is_in_scrap(const std::vector<outline>& figures, point p) {
    int around = 0;
    for (const outline& figure : figures)
        around += figure.area.contains(p);
    return around % 2 == 0;
}

// The usual lead-in comes square from the left of the path, or at 45 degrees onto a line that
// starts the path of a hole. It counts if it stays clear of every edge by more than the radius.
std::optional<point> usual_pierce(const cutting_job& job, const std::vector<outline>& figures,
                                  const burn& cut, int depth) {
    const point start = cut.points[1];
    const auto ahead = unit(cut.heading);
    if (job.lead_in <= 4 * accuracy || job.radius < accuracy || !ahead)
        return std::nullopt;
    const bool is_onto_a_line =
        cut.points.size() > 2 && distance(cut.points[2], start + cut.heading) < accuracy;
    const point way = rotated(*ahead, depth % 2 == 1 && is_onto_a_line ? 45 : 90);
    const point pierce = start + way * job.lead_in;
    const geometry clear_part = polyline({pierce, start + way * 2 * accuracy});
    if (!is_in_scrap(figures, pierce) ||
        std::any_of(figures.begin(), figures.end(), [&](const outline& figure) {
            return figure.edge.distance_to(clear_part) < job.radius + accuracy;
        }))
        return std::nullopt;
    return pierce;
}

QString fault_of_lead_in(const cutting_job& job, const std::vector<outline>& figures,
                         const burn& cut, int depth) {
    const point pierce = cut.points[0];
    const double drawn = distance(pierce, cut.points[1]);
    if (drawn > job.lead_in + accuracy)
        return told("the lead-in is too long", pierce);
    // The program's three decimals blur the heading of a short first move.
    const double blur = 2 * accuracy + job.lead_in * 0.002 / length(cut.heading);
    if (const auto usual = usual_pierce(job, figures, cut, depth);
        usual && distance(*usual, pierce) > blur)
        return told(drawn < job.lead_in - accuracy
                        ? "the lead-in is shortened where the usual one fits"
                        : "the lead-in is turned where the usual one fits",
                    pierce);
    const geometry lead_in = polyline({pierce, cut.points[1]});
    int around = 0;
    double room = HUGE_VAL;
    for (const outline& figure : figures) {
        if (figure.edge.distance_to(lead_in) < job.radius - accuracy)
            return told("the lead-in comes too near", pierce);
        around += figure.area.contains(pierce);
        room = std::min(room, figure.edge.distance_to(spot(pierce)));
    }
    return around % 2 == 1 && room > accuracy ? told("the pierce is in a part", pierce) : QString();
}

QString fault_of_figure(const cutting_job& job, const std::vector<outline>& figures, size_t index,
                        const std::vector<burn>& burns, const QString& status) {
    const auto is_its = [&](const burn& cut) { return cut.contour == job.contours[index]; };
    const auto cut = std::find_if(burns.begin(), burns.end(), is_its);
    if (is_named(job.contours[index], status) != (cut == burns.end()))
        return "it must be either cut or named";
    if (cut == burns.end())
        return surely_has_a_path(figures[index], job.radius) ? "refused: " + status : QString();
    if (std::count_if(burns.begin(), burns.end(), is_its) != 1 || !cut->is_closed ||
        cut->points.size() < 3 || cut->depth != figures[index].depth)
        return "it is not cut once, as a closed contour of its depth";
    const std::vector<point> path(cut->points.begin() + 1, cut->points.end());
    if (QString fault = fault_of_path(figures[index], path, job.radius); !fault.isEmpty())
        return fault;
    if (QString fault = fault_of_narrow_parts(figures[index], path, job.radius,
                                              named_narrow_parts(job.contours[index], status));
        !fault.isEmpty())
        return fault;
    return fault_of_lead_in(job, figures, *cut, figures[index].depth);
}

// Returns where the torch ends up.
point cut_along(burn& cut, point torch, std::map<QChar, double>& words) {
    const point end = words.count('X') ? point{words['X'], words['Y']} : torch;
    const point center = torch + point{words['I'], words['J']};
    const bool is_arc = words['G'] >= 2;
    if (cut.points.size() == 2)
        cut.heading =
            is_arc ? left_normal(torch - center) * (words['G'] == 2 ? -1 : 1) : end - torch;
    if (is_arc)
        add_arc_points(cut.points, center, end, words['G'] == 2);
    if (words.count('X') || is_arc)
        cut.points.push_back(end);
    return end;
}

} // namespace

std::vector<burn> read_burns(const QString& program) {
    static const QRegularExpression header(R"(^\((Open|Closded) .* : (\d+) Depth:(\d)\)$)");
    static const QRegularExpression move(R"(^G[0-3] )");
    std::vector<burn> burns;
    burn block;
    point torch;
    bool is_on = false;
    for (const QString& line : program.split('\n')) {
        if (const auto match = header.match(line); match.hasMatch()) {
            block = {match.captured(2).toInt(),
                     match.captured(3).toInt(),
                     match.captured(1) != "Open",
                     {},
                     {}};
        } else if (line.startsWith("M3 ")) {
            burns.push_back(block);
            burns.back().points = {torch};
            is_on = true;
        } else if (line.startsWith("M5")) {
            is_on = false;
        } else if (move.match(line).hasMatch()) {
            auto words = words_of(line);
            if ((words['G'] == 0) == is_on)
                throw std::runtime_error("the torch is in the wrong state at " +
                                         line.toStdString());
            if (is_on)
                torch = cut_along(burns.back(), torch, words);
            else if (words.count('X'))
                torch = {words['X'], words['Y']};
        }
    }
    return burns;
}

bool is_simple(const figure& sides) {
    return GEOSisValid_r(geos(), area_within(trace(sides)).get()) == 1;
}

double gap_between(const figure& a, const figure& b) {
    double gap = -1;
    GEOSDistance_r(geos(), polyline(trace(a)).get(), polyline(trace(b)).get(), &gap);
    return gap;
}

QStringList strays_from_the_lines(const std::vector<side>& lines, const std::vector<burn>& burns,
                                  double reach) {
    std::vector<std::vector<point>> drawn;
    for (const side& shape : lines)
        drawn.push_back(trace(shape));
    std::vector<std::vector<point>> burnt;
    for (const burn& cut : burns)
        if (cut.points.size() > 1)
            burnt.push_back(cut.points);

    QStringList faults;
    const geometry near_drawn = within_reach_of(lines_of(drawn), reach);
    for (const std::vector<point>& points : burnt)
        if (const auto off = first_outside(points, near_drawn, 0))
            faults.append(told("the torch burns off the lines", *off));
    const geometry near_burnt = within_reach_of(lines_of(burnt), reach);
    for (const std::vector<point>& points : drawn)
        if (const auto missed = first_outside(points, near_burnt, accuracy))
            faults.append(told("a line is not burnt", *missed));
    return faults;
}

QStringList broken_promises(const cutting_job& job, const QString& program, const QString& status) {
    std::vector<outline> figures(job.figures.begin(), job.figures.end());
    for (outline& inner : figures)
        for (const outline& outer : figures)
            inner.depth += &inner != &outer && outer.area.contains(inner.points.front());

    const std::vector<burn> burns = read_burns(program);
    QStringList faults;
    for (size_t i = 0; i < figures.size(); ++i)
        if (const QString fault = fault_of_figure(job, figures, i, burns, status); !fault.isEmpty())
            faults.append(QString("figure %1: %2").arg(i).arg(fault));
    if (!std::is_sorted(burns.begin(), burns.end(),
                        [](const burn& a, const burn& b) { return a.depth > b.depth; }))
        faults.append("an outer contour is cut before an inner one");
    const auto open_burns =
        std::count_if(burns.begin(), burns.end(), [](const burn& cut) { return !cut.is_closed; });
    const size_t closed_burns = burns.size() - open_burns;
    if (closed_burns > figures.size() || open_burns != job.open_contours)
        faults.append("more or less is cut than was drawn");
    // A tool of no width cuts every figure on its edge, which the status line must say.
    static const QRegularExpression no_width(R"( the diameter of the tool is [^;]*)");
    QString remarks = status.trimmed();
    if (job.radius <= 0 && remarks.remove(no_width) == status.trimmed())
        faults.append("a tool of no width is not told: " + status);
    // The parts narrower than the tool are judged with each figure.
    static const QRegularExpression narrow(
        R"((; )?contours? [\d, ]+: (a part|parts) narrower than the tool [^;]*)");
    remarks.remove(narrow);
    if (closed_burns == figures.size() &&
        remarks.trimmed() != ("mode cam " + QString(job.remark).remove(narrow)).trimmed())
        faults.append((job.remark.isEmpty() ? "needless remark: " : "wrong remark: ") + status);
    return faults;
}

} // namespace ravelin
