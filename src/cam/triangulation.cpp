/*
 * Fills the area between an outline and its holes with triangles, stored as three successive
 * vertices each. Contours are first reduced to rings of points, which GEOS joins into a polygon
 * and triangulates. The vertices are then appended to a shared array at triangle_counter, which
 * nothing here resets, so successive fills add up. For a whole drawing, the nesting depths decide
 * which contours are filled and which are cut out.
 */
#include "cam/triangulation.h"

#include "cam/polytree.h"
#include "geometry/tolerances.h"

#include <geos_c.h>

#include <functional>
#include <iostream>
#include <memory>

namespace ravelin {
namespace {

constexpr int points_per_arc = 24;

// The points of a round outline span a little less than those of a round hole.
constexpr double outline_turn = 360 * 0.995;

std::vector<point> ring_points(const contour& ring, double circle_turn) {
    std::vector<point> points;
    const auto add = [&](point p) {
        if (points.empty() || distance(points.back(), p) > tolerance::seam)
            points.push_back(p);
    };
    for (const cam_object row : ring.rows()) {
        const edge piece = edge_of(row);
        // A line adds just its start, as its end is the start of the next piece. An arc adds both
        // ends, in 23 steps. A circle stops one step short of its turn: a hole gets points at 0,
        // 15, up to 345 degrees, an outline at steps of 14.925 degrees.
        for (int i = 0; i < (piece.is_arc() ? points_per_arc : 1); ++i)
            add(row.type() == type_circle
                    ? flat(row.as_circle().point_at(circle_turn * i / points_per_arc))
                    : piece.point_at(i / (points_per_arc - 1.0)));
    }
    // make_ring() closes the ring itself, so a last point that falls on the first would be a
    // duplicate. The ring needs at least one row, or there is no point to compare.
    if (distance(points.back(), points.front()) <= tolerance::seam)
        points.pop_back();
    return points;
}

class triangulator {
public:
    // Each ring has at least three points; the first is the outline.
    std::vector<point> triangles_between(const std::vector<std::vector<point>>& rings) const {
        std::vector<GEOSGeometry*> made(rings.size());
        std::transform(rings.begin(), rings.end(), made.begin(),
                       [&](const std::vector<point>& points) { return make_ring(points); });
        // The polygon takes over the rings, so they are not freed separately. With no holes the
        // pointer is one past the end, and the count of 0 keeps it from being read.
        const geometry polygon =
            own(GEOSGeom_createPolygon_r(geos(), made.front(), made.data() + 1, made.size() - 1));
        // GEOS answers 1 for valid, 0 for invalid and 2 for an error, so rings that cross each
        // other, for example, give no triangles.
        if (!polygon || GEOSisValid_r(geos(), polygon.get()) != 1)
            return {};
        const geometry mesh = own(GEOSConstrainedDelaunayTriangulation_r(geos(), polygon.get()));

        std::vector<point> vertices;
        for (int i = 0; mesh && i < GEOSGetNumGeometries_r(geos(), mesh.get()); ++i) {
            const GEOSCoordSequence* corners = GEOSGeom_getCoordSeq_r(
                geos(), GEOSGetExteriorRing_r(geos(), GEOSGetGeometryN_r(geos(), mesh.get(), i)));
            // The ring of a triangle has four coordinates, the last repeating the first, so three
            // are read.
            for (int corner = 0; corner < 3; ++corner) {
                point& p = vertices.emplace_back();
                GEOSCoordSeq_getXY_r(geos(), corners, corner, &p.x, &p.y);
            }
        }
        return vertices;
    }

private:
    using geometry = std::unique_ptr<GEOSGeometry, std::function<void(GEOSGeometry*)>>;

    GEOSContextHandle_t geos() const { return context_.get(); }

    // The deleter holds `this`, so a geometry must not outlive its triangulator.
    geometry own(GEOSGeometry* made) const {
        return {made, [this](GEOSGeometry* done) { GEOSGeom_destroy_r(geos(), done); }};
    }

    GEOSGeometry* make_ring(const std::vector<point>& points) const {
        GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(geos(), points.size() + 1, 2);
        // The index wraps round at the end: with three points, the fourth coordinate is point 0
        // again, as GEOS requires a closed ring.
        for (size_t i = 0; i <= points.size(); ++i) {
            const point p = points[i % points.size()];
            GEOSCoordSeq_setXY_r(geos(), sequence, i, p.x, p.y);
        }
        return GEOSGeom_createLinearRing_r(geos(), sequence);
    }

    std::unique_ptr<GEOSContextHandle_HS, void (*)(GEOSContextHandle_t)> context_{GEOS_init_r(),
                                                                                  GEOS_finish_r};
};

void fill(const std::vector<contour>& contours, int outline, const QVector<int>& holes) {
    std::vector<std::vector<point>> rings;
    const auto add_ring = [&](int number, double circle_turn) {
        if (number < 1 || number > static_cast<int>(contours.size()) ||
            !contours[number - 1].is_closed())
            return;
        if (auto points = ring_points(contours[number - 1], circle_turn); points.size() >= 3)
            rings.push_back(std::move(points));
    };
    // The outline goes in first and is checked before any hole is added; otherwise the first hole
    // would take its place and be filled. A hole that yields no usable ring is merely skipped.
    add_ring(outline, outline_turn);
    if (rings.empty())
        return;
    for (const int hole : holes)
        add_ring(hole, 360);

    const std::vector<point> vertices = triangulator().triangles_between(rings);
    // A fill that does not fit in the array is dropped whole, so no half-filled shape appears.
    if (triangle_counter + vertices.size() > array_rows)
        return;
    for (const point p : vertices) {
        const triangle_vertex vertex(triangle_counter++);
        vertex.set_position(p);
        vertex.set_color_code(current_gui_color);
    }
}

} // namespace

void triangulation(int outline, const QVector<int>& holes, bool with_outline, bool with_holes) {
    if (with_outline)
        fill(cam_contours(), outline, with_holes ? holes : QVector<int>());
}

void polytree_triangulation() {
    // The CAM rows come from a finished run, so nesting them again stays within a run's allowance.
    const contour_map map;
    renew_effort();
    const std::vector<nested_contour> nesting = nest_contours(map);
    // Even depths are outlines. The contents list contours at every level, so only those one
    // deeper are cut out: with A around B around C, A is filled around B, and C gets a fill of its
    // own at depth 2.
    for (int depth = 0; depth < deepest_nesting; depth += 2) {
        for (size_t place = 0; place < nesting.size(); ++place) {
            if (nesting[place].depth != depth)
                continue;
            QVector<int> holes;
            for (const int number : nesting[place].contents)
                if (nesting[number - 1].depth == depth + 1)
                    holes.append(number);
            fill(map.contours(), map.contours()[place].id(), holes);
        }
    }
    std::cout << ' ' << std::endl;
}

} // namespace ravelin
