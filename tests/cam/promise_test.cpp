// Whatever is drawn, the program cuts it to size or says why not.
#include "io/rvd_file.h"
#include "support/cam_test.h"
#include "support/file_dialogs.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <numeric>
#include <set>

namespace ravelin {
namespace {

using testing::IsEmpty;

figure gear(int teeth, double root, double tip) {
    std::vector<vertex> vertices;
    const double pitch = 360.0 / teeth;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const auto add = [&](double radius, double at, double sweep) {
            const point p = polar(radius, (tooth + at) * pitch);
            vertices.push_back({p.x, p.y, sweep});
        };
        add(root, 0, 15);
        add(tip, 0.2, 0.25 * pitch);
        add(tip, 0.45, 15);
        add(root, 0.65, 0.35 * pitch);
    }
    return polygon_of(vertices);
}

figure regular_polygon(int corners, double radius, double inner_radius) {
    std::vector<vertex> vertices;
    for (int i = 0; i < corners; ++i) {
        const point p = polar(i % 2 == 0 ? radius : inner_radius, 360.0 * i / corners);
        vertices.push_back({p.x, p.y});
    }
    return polygon_of(vertices);
}

figure slot(point from, double length, double width) {
    return polygon_of({{from.x, from.y},
                       {from.x + length, from.y, 180},
                       {from.x + length, from.y + width},
                       {from.x, from.y + width, 180}});
}

// A round hole with a slot down from it, as for a key.
figure keyhole(double radius, double half_width, double depth) {
    const double y = -std::sqrt(radius * radius - half_width * half_width);
    const double sweep = 360 - 2 * to_degrees(std::asin(half_width / radius));
    return polygon_of(
        {{half_width, y, sweep}, {-half_width, y}, {-half_width, -depth}, {half_width, -depth}});
}

// Bays and capes of round edges, some of them tighter than the tool.
figure scallops(int count, double radius) {
    std::vector<vertex> vertices;
    for (int i = 0; i < count; ++i) {
        const point p = polar(radius, 360.0 * i / count);
        vertices.push_back({p.x, p.y, i % 2 ? -150.0 : 100.0});
    }
    return polygon_of(vertices);
}

// All of them can be cut with a tool 2 wide.
std::map<std::string, part> real_parts() {
    const figure plate = rectangle_of({-60, -60}, {60, 60});
    const figure crescent = polygon_of({{0, -20, 250}, {0, 20, -170}});
    const figure thin_ellipse = {{type_ellipse, {{0, 0}, {40, 0}, {0, 2}}}};
    const double flat = 360 - 2 * to_degrees(std::atan2(4, 3));
    return {
        {"plate at the origin", {rectangle_of({0, 0}, {100, 50}), circle_of({50, 25}, 10)}},
        {"bolt holes",
         {rectangle_of({0, 0}, {80, 40}, 5), circle_of({10, 10}, 3), circle_of({70, 10}, 2),
          circle_of({40, 20}, 1.1)}},
        {"slots",
         {plate, slot({0, 0}, 30, 6), slot({0, 10}, 30, 2.2), rectangle_of({0, 20}, {30, 23})}},
        {"fillets around the tool's radius",
         {plate, rectangle_of({0, 0}, {20, 10}, 0.4), rectangle_of({0, 15}, {20, 25}, 1),
          rectangle_of({0, 30}, {20, 40}, 1.01)}},
        {"small chamfer in a hole",
         {plate, polygon_of({{0.2, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0.2}})}},
        {"hexagon nut", {regular_polygon(6, 30, 30), regular_polygon(6, 8, 8)}},
        {"stars", {regular_polygon(14, 90, 20), regular_polygon(10, 15, 5)}},
        {"needle", {polygon_of({{0, 0}, {100, 2}, {0, 4}})}},
        {"gear", {gear(18, 30, 36), circle_of({}, 6)}},
        {"fine gear and ring gear", {gear(60, 40, 42), gear(12, 15, 20)}},
        {"crescent", {crescent}},
        {"crescent hole", {plate, crescent}},
        {"horn", {polygon_of({{0, 0, 180}, {40, 0, -180}, {20, 0, -180}})}},
        {"horn whose edges cross at the tip",
         {polygon_of({{0, 0, 180}, {10, 0, -180}, {2, 0, -186}})}},
        {"half disc and a circle of two arcs",
         {polygon_of({{-30, 0, 180}, {30, 0}}), polygon_of({{-5, -12, 180}, {5, -12, 180}})}},
        {"hole near the rim", {circle_of({}, 100), circle_of(polar(96.8, 5), 3)}},
        {"islands",
         {plate, circle_of({}, 50), rectangle_of({-30, -30}, {30, 30}, 4), circle_of({}, 25),
          regular_polygon(6, 21, 21), circle_of({}, 4)}},
        {"tightly spaced",
         {rectangle_of({0, 0}, {20, 20}), rectangle_of({22.1, 0}, {42, 20}),
          rectangle_of({0, 22.5}, {42, 40}), circle_of({54.5, 10}, 10),
          polygon_of({{-40, 5}, {-2.5, 10}, {-40, 15}})}},
        {"ellipses", {{{type_ellipse, {{0, 0}, {60, 0}, {0, 25}}}}, thin_ellipse}},
        {"thin ellipse", {thin_ellipse}},
        {"sides in pieces and tangent arcs",
         {polygon_of({{0, 0},
                      {30, 0},
                      {70, 0},
                      {100, 0},
                      {100, 25},
                      {100, 40, 90},
                      {90, 50},
                      {45, 50},
                      {0, 50}}),
          polygon_of({{10, 10}, {20, 10}, {30, 10, 180}, {30, 20}, {20, 20}, {10, 20, 180}})}},
        {"bracket with an inner corner sharp and one rounded finer than the tool",
         {polygon_of({{0, 0}, {60, 0}, {60, 10}, {10.5, 10, -90}, {10, 10.5}, {10, 60}, {0, 60}}),
          polygon_of({{3, 3}, {50, 3}, {50, 7}, {7, 7}, {7, 50}, {3, 50}})}},
        {"keyhole and D-shaped hole",
         {plate, keyhole(6, 2, 20), placed({polygon_of({{3, 4, flat}, {3, -4}})}, 0, {30, 30})[0]}},
        {"turned ellipse in a plate",
         {plate,
          {{type_ellipse, {{10, 5}, point{10, 5} + polar(30, 30), point{10, 5} + polar(8, 120)}}}}},
        {"sides bent by a hair",
         {polygon_of({{0, 0, 0.2}, {100, 0}, {100, 50, -0.01}, {0, 50, 0.002}})}},
        {"circles of many short lines", {regular_polygon(720, 10, 10), regular_polygon(360, 4, 4)}},
        {"scallops", {scallops(12, 30), circle_of({}, 5)}},
        {"splines",
         {{{type_line, {{-50, -40}, {70, -40}}},
           {type_bezier, {{70, -40}, {120, 90}, {-10, 10}, {-50, 60}}},
           {type_line, {{-50, 60}, {-50, -40}}}},
          spline_through({{-20, -20}, {20, -25}, {5, -5}, {15, 15}, {-25, 10}})}},
    };
}

// ---- Drawings as they come into a shop ----

// Each line of the figure stops short of its end by the gap, so that no corner is drawn closed.
figure with_corners_apart(figure sides, double gap) {
    for (side& shape : sides)
        shape.points[1] = shape.points[1] - unit(shape.points[1] - shape.points[0]).value() * gap;
    return sides;
}

struct shop_drawing {
    part shape;      // as it is to be cut
    part drawn;      // its figures as drawn, in the same order
    part again;      // drawn along what they have drawn
    double grid = 0; // to which the points of the objects drawn again are rounded, if any
};

part rounded_to(part figures, double grid) {
    for (figure& sides : figures)
        for (side& shape : sides)
            for (point& p : shape.points)
                p = {std::round(p.x / grid) * grid, std::round(p.y / grid) * grid};
    return figures;
}

shop_drawing moved(shop_drawing drawing, double degrees, point shift) {
    for (part* figures : {&drawing.shape, &drawing.drawn, &drawing.again})
        *figures = placed(*figures, degrees, shift);
    if (drawing.grid > 0)
        drawing.again = rounded_to(drawing.again, drawing.grid);
    return drawing;
}

// The figure that the objects drawn again lie along.
size_t figure_along(const figure& copy, const part& figures) {
    std::vector<double> gaps;
    for (const figure& sides : figures)
        gaps.push_back(gap_between(copy, sides));
    return std::min_element(gaps.begin(), gaps.end()) - gaps.begin();
}

// The figures, and then the objects drawn again; the same from the last object to the first, each
// turned round; or shuffled, each either way round.
enum class order { as_listed, reversed, shuffled };

// Lines and arcs can be drawn from either end; the points of other objects have their own places.
void turn_round(side& shape) {
    if (shape.type == type_line || shape.type == type_arc)
        std::reverse(shape.points.begin(), shape.points.end());
}

// What the status line says of the objects drawn again.
QString passed_over(const part& again) {
    size_t copies = 0;
    for (const figure& sides : again)
        copies += sides.size();
    if (copies == 0)
        return {};
    return copies == 1 ? "1 object lies on another and is passed over"
                       : QString::number(copies) + " objects lie on others and are passed over";
}

std::map<std::string, shop_drawing> shop_drawings() {
    const part plate{rectangle_of({0, 0}, {100, 50}), circle_of({50, 25}, 10)};
    const part rounded{rectangle_of({0, 0}, {100, 50}, 8), circle_of({50, 25}, 10)};
    const auto line = [](point from, point to) { return figure{{type_line, {from, to}}}; };
    const auto arc = [](point center, double radius, double from, double to) {
        return figure{{type_arc,
                       {center + polar(radius, from), center + polar(radius, (from + to) / 2),
                        center + polar(radius, to)}}};
    };
    const auto apart = [&](double gap) {
        return part{with_corners_apart(plate[0], gap), plate[1]};
    };
    const point off_the_grid{0.5, 0.5};
    return {
        {"a side drawn twice", {plate, plate, {line({100, 0}, {0, 0})}}},
        {"the hole drawn twice", {plate, plate, {plate[1]}}},
        {"the whole plate drawn twice", {plate, plate, plate}},
        {"a line inside a longer collinear one",
         {plate, plate, {line({20, 50}, {70, 50}), line({100, 0}, {100, 50})}}},
        {"an arc inside a circle and one inside an arc",
         {rounded, rounded, {arc({50, 25}, 10, 30, 200), arc({92, 8}, 8, -80, -10)}}},
        {"corners 0.3 mm apart", {plate, apart(0.3), {}}},
        {"corners 0.09 mm apart", {plate, apart(0.09), {}}},
        {"corners 0.3 mm apart off the millimetre grid",
         moved({plate, apart(0.3), {}}, 0, off_the_grid)},
        {"corners 0.09 mm apart off the millimetre grid",
         moved({plate, apart(0.09), {}}, 0, off_the_grid)},
        {"sides drawn 0.3 mm past the corners", {plate, apart(-0.3), {}}},
        {"sides drawn 0.9 mm past the corners off the millimetre grid",
         moved({plate, apart(-0.9), {}}, 0, off_the_grid)},
        {"a side drawn again 0.01 mm beside it", {plate, plate, {line({100, 0.01}, {0, 0.01})}}},
        {"a side drawn again with its ends 0.0004 mm off",
         {plate, plate, {line({100.0004, 0}, {0, -0.0004})}}},
        {"a side drawn again 0.02 mm longer at both ends",
         {plate, plate, {line({100.02, 0}, {-0.02, 0})}}},
        {"a corner arc drawn again with a radius 0.005 mm larger",
         {rounded, rounded, {arc({92, 8}, 8.005, -90, 0)}}},
        {"a turned outline pasted again with its points rounded to 3 decimals",
         moved({rounded, rounded, {rounded[0]}, 0.001}, 30, {})},
    };
}

class Promise : public cam_test {
protected:
    // A new drawing of the figures, perhaps shuffled, perhaps saved and opened again; one row of
    // each figure.
    std::vector<int> drawn(const part& figures, std::mt19937* shuffle = nullptr,
                           bool after_saving = false) {
        start("action_new_file");
        const std::vector<int> rows = draw_part(figures, shuffle);
        if (after_saving)
            save_and_open();
        return rows;
    }

    QStringList faults_of(const part& figures, std::mt19937* shuffle = nullptr,
                          bool after_saving = false) {
        return faults_in_cutting(figures, drawn(figures, shuffle, after_saving));
    }

    QStringList faults_of(const shop_drawing& drawing, order way, std::mt19937& random,
                          bool after_saving) {
        start("action_new_file");
        std::vector<std::pair<side, size_t>> objects;
        for (size_t i = 0; i < drawing.drawn.size(); ++i)
            for (const side& shape : drawing.drawn[i])
                objects.emplace_back(shape, i);
        for (const figure& copy : drawing.again) {
            const size_t along = figure_along(copy, drawing.drawn);
            for (const side& shape : copy)
                objects.emplace_back(shape, along);
        }
        if (way == order::reversed)
            std::reverse(objects.begin(), objects.end());
        if (way == order::shuffled)
            std::shuffle(objects.begin(), objects.end(), random);
        // Each figure with the rows of all its objects, and of those drawn again along it.
        std::vector<std::vector<int>> rows(drawing.drawn.size());
        for (auto& [shape, figure] : objects) {
            if (way == order::reversed || (way == order::shuffled && random() % 2 == 0))
                turn_round(shape);
            rows[figure].push_back(draw_part({{shape}}).front());
        }
        if (after_saving)
            save_and_open();
        return faults_in_cutting_any_row(drawing.shape, rows, 0, passed_over(drawing.again));
    }

    void save_and_open() {
        write_rvd("part.rvd");
        start("action_new_file");
        read_rvd("part.rvd");
    }
};

TEST_F(Promise, HoldsForRealPartsHoweverTheyAreDrawn) {
    std::mt19937 random(1);
    for (const auto& [name, figures] : real_parts()) {
        SCOPED_TRACE(name);
        const part far = placed(figures, 1 + random() % 359, {2345.678, -1234.567});
        for (const auto& [drawn, shuffle, saved] :
             {std::tuple(figures, false, false), std::tuple(figures, true, true),
              std::tuple(far, true, false), std::tuple(far, true, true)}) {
            EXPECT_THAT(faults_of(drawn, shuffle ? &random : nullptr, saved), IsEmpty()) << saved;
            EXPECT_EQ(status_line().trimmed(), "mode cam");
        }
    }
}

// As another program writes them, with four decimals: the lines, then the circles, then the arcs.
// Returns the rows that the figures' entities will take.
std::vector<std::vector<int>> write_dxf(const QString& name, const part& figures) {
    QString kinds[3];
    std::vector<std::vector<std::pair<int, int>>> places(figures.size());
    for (size_t i = 0; i < figures.size(); ++i) {
        for (const side& shape : figures[i]) {
            const std::vector<point>& p = shape.points;
            const int kind = shape.type == type_line ? 0 : shape.type == type_circle ? 1 : 2;
            QString& text = kinds[kind];
            places[i].emplace_back(kind, text.count("  0\n"));
            if (kind == 0)
                text += QString::asprintf(
                    "  0\nLINE\n  8\n0\n 10\n%.4f\n 20\n%.4f\n 11\n%.4f\n 21\n%.4f\n", p[0].x,
                    p[0].y, p[1].x, p[1].y);
            else if (kind == 1)
                text += QString::asprintf("  0\nCIRCLE\n  8\n0\n 10\n%.4f\n 20\n%.4f\n 40\n%.4f\n",
                                          p[0].x, p[0].y, distance(p[0], p[1]));
            else if (const auto bow = arc_through(p[0], p[1], p[2]))
                text += QString::asprintf("  0\nARC\n  8\n0\n 10\n%.4f\n 20\n%.4f\n 40\n%.4f\n "
                                          "50\n%.4f\n 51\n%.4f\n",
                                          bow->center.x, bow->center.y, bow->radius,
                                          bow->angle_start, bow->angle_end);
        }
    }
    put_file(name, ("  0\nSECTION\n  2\nENTITIES\n" + kinds[0] + kinds[1] + kinds[2] +
                    "  0\nENDSEC\n  0\nEOF\n")
                       .toUtf8());
    std::vector<std::vector<int>> rows(figures.size());
    for (size_t i = 0; i < figures.size(); ++i) {
        for (auto [kind, row] : places[i]) {
            for (int before = 0; before < kind; ++before)
                row += kinds[before].count("  0\n");
            rows[i].push_back(row);
        }
    }
    return rows;
}

TEST_F(Promise, HoldsForPartsOpenedFromDxfFiles) {
    std::mt19937 random(3);
    for (const auto& [name, figures] : real_parts()) {
        const bool has_curves = std::any_of(figures.begin(), figures.end(), [](const figure& f) {
            return std::any_of(f.begin(), f.end(), [](const side& shape) {
                return shape.type != type_line && shape.type != type_circle &&
                       shape.type != type_arc;
            });
        });
        if (has_curves)
            continue;
        SCOPED_TRACE(name);
        const part far = placed(figures, 1 + random() % 359, {1234.5678, 876.54321});
        start("action_new_file");
        const std::vector<std::vector<int>> rows = write_dxf("part.dxf", far);
        open_file(*this, "part.dxf", file_kind::dxf);
        EXPECT_THAT(faults_in_cutting_any_row(far, rows), IsEmpty());
        EXPECT_EQ(status_line().trimmed(), "mode cam");
    }
}

// Opens the figures from a DXF file, with the objects drawn again listed after them, or all of them
// from the last to the first. Returns the rows of each figure, with those drawn again along it.
std::vector<std::vector<int>> open_as_dxf(driver& user, const shop_drawing& drawing, order way) {
    part figures = drawing.drawn;
    figures.insert(figures.end(), drawing.again.begin(), drawing.again.end());
    if (way == order::reversed) {
        std::reverse(figures.begin(), figures.end());
        for (figure& sides : figures) {
            std::reverse(sides.begin(), sides.end());
            std::for_each(sides.begin(), sides.end(), turn_round);
        }
    }
    user.start("action_new_file");
    const std::vector<std::vector<int>> rows_of = write_dxf("part.dxf", figures);
    open_file(user, "part.dxf", file_kind::dxf);

    std::vector<std::vector<int>> rows(drawing.drawn.size());
    for (size_t i = 0; i < figures.size(); ++i) {
        const size_t listed = way == order::reversed ? figures.size() - 1 - i : i;
        const size_t along =
            listed < drawing.drawn.size()
                ? listed
                : figure_along(drawing.again[listed - drawing.drawn.size()], drawing.drawn);
        rows[along].insert(rows[along].end(), rows_of[i].begin(), rows_of[i].end());
    }
    return rows;
}

TEST_F(Promise, HoldsForDrawingsWithCopiesAndCornersAHairApart) {
    std::mt19937 random(4);
    for (const auto& [name, drawing] : shop_drawings()) {
        SCOPED_TRACE(name);
        const QString told = ("mode cam " + passed_over(drawing.again)).trimmed();
        const shop_drawing far = moved(drawing, 1 + random() % 359, {2345.678, -1234.567});
        for (const auto& [drawn, way, saved] :
             {std::tuple(drawing, order::as_listed, false),
              std::tuple(drawing, order::reversed, false),
              std::tuple(drawing, order::shuffled, true), std::tuple(far, order::shuffled, false),
              std::tuple(far, order::shuffled, true), std::tuple(far, order::reversed, true)}) {
            EXPECT_THAT(faults_of(drawn, way, random, saved), IsEmpty())
                << static_cast<int>(way) << saved;
            EXPECT_EQ(status_line().trimmed(), told);
        }
        const shop_drawing turned = moved(drawing, 1 + random() % 359, {1234.5678, 876.54321});
        for (const order way : {order::as_listed, order::reversed}) {
            const std::vector<std::vector<int>> rows = open_as_dxf(*this, turned, way);
            EXPECT_THAT(faults_in_cutting_any_row(turned.shape, rows, 0, passed_over(turned.again)),
                        IsEmpty())
                << "from DXF " << static_cast<int>(way);
        }
    }
}

TEST_F(Promise, HoldsForAPlateDrawnFilletedAndDrilledWithTheTools) {
    look_at({60, 40}, 4);
    const auto use = [&](const char* tool, const QString& typed, std::vector<point> clicks) {
        start(QString("action_") + tool);
        type(typed);
        for (const point p : clicks)
            click_at(p);
    };
    use("rectangular", "", {{0, 0}, {120, 80}});
    use("fillet", "8", {{60, 0}, {0, 40}});
    use("fillet", "8", {{120, 40}, {60, 0}});
    use("fillet", "8", {{60, 80}, {120, 40}});
    use("fillet", "8", {{0, 40}, {60, 80}});
    use("2p_circle", "", {});
    press(Qt::Key_D);
    type("6.6");
    click_at({15, 15});
    use("polygon", "6", {{80, 40}, {92, 40}});
    press(Qt::Key_Escape);
    ASSERT_EQ(cad_counter, 15);

    const figure hexagon = placed({regular_polygon(6, 12, 12)}, 0, {80, 40})[0];
    EXPECT_THAT(
        faults_in_cutting({rectangle_of({0, 0}, {120, 80}, 8), circle_of({15, 15}, 3.3), hexagon},
                          {0, 8, 9}),
        IsEmpty());
    EXPECT_EQ(status_line().trimmed(), "mode cam");
}

TEST_F(Promise, HoldsForTheSampleOnceItsDimensionsAreDeleted) {
    read_rvd(source_path("examples/flange.rvd"));
    look_at({}, 1);
    start("action_delete");
    for (const point corner : {point{270, 250}, {-270, 290}, {-75, 75}, {20, -20}})
        click_at(corner);
    press(Qt::Key_Return);

    part flange{circle_of({}, 240), circle_of({}, 80), slot({130, -20}, 60, 40)};
    for (const double angle : {90, 150, 30, 270, 330, 210})
        flange.push_back(circle_of(polar(200, angle), 18));
    EXPECT_THAT(faults_in_cutting(flange, {0, 1, 3, 2, 11, 12, 13, 14, 15}), IsEmpty());
    EXPECT_EQ(read_burns(produce()).size(), flange.size());
}

TEST_F(Promise, WhatHasNoPathIsNamedAndTheRestIsCut) {
    const figure dumbbell = polygon_of({{10, 10, -350}, {10, 11}, {20, 11, -350}, {20, 10}});
    const figure keyhole = polygon_of(
        {{200, 0}, {220, 0}, {220, 5, -350}, {221, 5}, {221, 0}, {240, 0}, {240, 40}, {200, 40}});
    EXPECT_THAT(faults_of({rectangle_of({-20, -20}, {100, 50}), circle_of({60, 20}, 0.9), dumbbell,
                           rectangle_of({70, 10}, {90, 11.5}), keyhole}),
                IsEmpty());
    EXPECT_EQ(status_line(), "mode cam contours 1, 4 not cut: the tool does not fit inside; "
                             "contours 3, 5 not cut: the tool cannot pass a narrow place");

    // The second outline is one line drawn three times.
    start("action_new_file");
    draw_part({polygon_of({{0, 0}, {40, 30}, {40, 0}, {0, 20}}),
               polygon_of({{60, 0}, {70, 0}, {90, 0}})});
    const std::vector<burn> burns = read_burns(produce());
    ASSERT_EQ(burns.size(), 1U);
    EXPECT_FALSE(burns[0].is_closed);
    EXPECT_EQ(status_line(), "mode cam 2 objects lie on others and are passed over; "
                             "contour 1 open, cut on the line; "
                             "contour 2 not cut: the outline crosses itself");
}

// ---- Parts narrower than the tool ----

// The figures, and for some of them the middles of their parts that are narrower than the tool.
struct narrow_parts {
    part figures;
    std::map<size_t, std::vector<point>> places;
};

std::map<std::string, narrow_parts> parts_with_narrow_places() {
    const double mouth = std::sqrt(100 - 0.8 * 0.8); // below the keyhole's centre
    const double v = 20 * std::tan(to_radians(10));  // half the mouth of a 20 degree V 20 deep
    const double flank = 30 * std::tan(to_radians(6));
    const figure notches_and_v = polygon_of({{0, 0},
                                             {100, 0},
                                             {100, 60},
                                             {80 + v, 60},
                                             {80, 40},
                                             {80 - v, 60},
                                             {62.1, 60},
                                             {62.1, 50},
                                             {60, 50},
                                             {60, 60},
                                             {21.9, 60},
                                             {21.9, 50},
                                             {20, 50},
                                             {20, 60},
                                             {0, 60}});
    // Its inner corners are cut off by a chamfer and an arc, finer than the tool.
    const figure u = polygon_of({{0, 0},
                                 {49.25, 0},
                                 {49.25, 10},
                                 {50.75, 10},
                                 {50.75, 0},
                                 {84, 0},
                                 {84, 10},
                                 {85.5, 10},
                                 {85.5, 0},
                                 {100, 0},
                                 {100, 60},
                                 {70, 60},
                                 {70, 20.5},
                                 {69.5, 20},
                                 {30.6, 20, -90},
                                 {30, 20.6},
                                 {30, 60},
                                 {0, 60}});
    // Its corners are rounded, finer than the tool, with short lines.
    std::vector<vertex> rounded_hole;
    for (const point corner : {point{15, 30}, {15, 45}, {5, 45}, {5, 30}}) {
        const point center = corner + point{corner.x > 10 ? -0.8 : 0.8, corner.y > 40 ? -0.8 : 0.8};
        const double from = angle_of(corner - center) - 45;
        for (int step = 0; step <= 8; ++step) {
            const point p = center + polar(0.8, from + step * 90.0 / 8);
            rounded_hole.push_back({p.x, p.y});
        }
    }
    return {
        {"a notch 1.5 wide",
         {{polygon_of({{0, 0},
                       {100, 0},
                       {100, 60},
                       {50.75, 60},
                       {50.75, 50},
                       {49.25, 50},
                       {49.25, 60},
                       {0, 60}})},
          {{0, {{50, 55}}}}}},
        {"notches 1.9 and 2.1 wide, and a V of 20 degrees",
         {{notches_and_v}, {{0, {{20.95, 55}}}}}},
        {"keyhole with a slot 1.6 wide, and a triangular hole with a corner of 12 degrees",
         {{rectangle_of({-60, -60}, {60, 60}), keyhole(10, 0.8, 20),
           polygon_of({{20, 0}, {50, -flank}, {50, flank}})},
          {{1, {{0, -(mouth + 20) / 2}}}}}},
        {"two notches beside inner corners finer than the tool",
         {{u, polygon_of(rounded_hole)}, {{0, {{50, 5}, {84.75, 5}}}}}},
    };
}

// A place as a note writes it, to the thousandth and without trailing zeros.
QString place_text(point p) {
    const auto text = [](double value) {
        QString digits = QString::number(value, 'f', 3).remove(QRegularExpression("0+$"));
        digits.remove(QRegularExpression("\\.$"));
        return digits == "-0" ? QString("0") : digits;
    };
    return "(" + text(p.x) + ", " + text(p.y) + ")";
}

// A place as a saved drawing keeps it, to 6 significant digits.
point kept_by_file(point p) {
    return {QString::number(p.x, 'g', 6).toDouble(), QString::number(p.y, 'g', 6).toDouble()};
}

// A note that names places, as its words and its places.
using placed_note = std::pair<QString, std::vector<point>>;

std::vector<placed_note> placed_notes(const QString& status) {
    std::vector<placed_note> notes;
    for (const QString& text : QString(status).remove(QRegularExpression("^mode cam ")).split("; "))
        notes.emplace_back(QString(text).remove(named_place()), places_in(text));
    std::sort(notes.begin(), notes.end(),
              [](const placed_note& a, const placed_note& b) { return a.first < b.first; });
    return notes;
}

// What the status line says of the narrow parts of the figures, turned and moved so, and drawn
// with those rows.
QString narrow_parts_told(const narrow_parts& drawn, const std::vector<int>& rows, double degrees,
                          point shift) {
    QStringList notes;
    for (const auto& [index, places] : drawn.places) {
        std::vector<point> at;
        for (const point p : places)
            at.push_back(rotated(p, degrees) + shift);
        std::sort(at.begin(), at.end(), [](point a, point b) { return a.x < b.x; });
        QStringList texts;
        for (const point p : at)
            texts.append(place_text(p));
        notes.append(QString("contour %1: ").arg(cad_object(rows[index]).contour_id()) +
                     (texts.size() == 1 ? "a part narrower than the tool is left uncut at "
                                        : "parts narrower than the tool are left uncut at ") +
                     texts.join(", "));
    }
    return notes.join("; ");
}

// The same words, and places as near as a saved drawing keeps them.
testing::AssertionResult tell_the_same(const QString& status, const QString& expected) {
    constexpr double saved_places = 0.011;
    const std::vector<placed_note> told = placed_notes(status);
    const std::vector<placed_note> meant = placed_notes(expected);
    const auto is_same = [&](const placed_note& a, const placed_note& b) {
        return a.first == b.first && a.second.size() == b.second.size() &&
               std::equal(a.second.begin(), a.second.end(), b.second.begin(),
                          [&](point p, point q) { return distance(p, q) < saved_places; });
    };
    if (told.size() == meant.size() && std::equal(told.begin(), told.end(), meant.begin(), is_same))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << status.toStdString() << "\ninstead of\n"
                                       << expected.toStdString();
}

TEST_F(Promise, PartsNarrowerThanTheToolAreNamedWhereTheyAreLeftUncut) {
    std::mt19937 random(5);
    for (const auto& [name, drawn] : parts_with_narrow_places()) {
        SCOPED_TRACE(name);
        for (const auto& [degrees, shift, shuffle, saved] :
             {std::tuple(0.0, point{}, false, false), std::tuple(0.0, point{}, true, true),
              std::tuple(37.0, point{2345.678, -1234.567}, true, false),
              std::tuple(37.0, point{2345.678, -1234.567}, true, true)}) {
            const part figures = placed(drawn.figures, degrees, shift);
            start("action_new_file");
            const std::vector<int> rows = draw_part(figures, shuffle ? &random : nullptr);
            if (saved)
                save_and_open();
            EXPECT_THAT(faults_in_cutting(figures, rows), IsEmpty()) << degrees << saved;
            EXPECT_TRUE(tell_the_same(status_line().trimmed(),
                                      narrow_parts_told(drawn, rows, degrees, shift)))
                << degrees << saved;
        }
    }
}

// A round hole with a neck that bends round a centre, between arcs with these radii, up to an
// angle.
figure hole_with_a_bent_neck(point hole, double radius, point bend, double inner, double outer,
                             double up_to) {
    // Where a circle about the bend meets the hole, on its upper side.
    const auto on_the_hole = [&](double about) {
        const double apart = distance(hole, bend);
        const double along = (apart * apart + about * about - radius * radius) / (2 * apart);
        return bend + rotated(point{along, std::sqrt(about * about - along * along)},
                              angle_of(hole - bend));
    };
    const point inner_start = on_the_hole(inner);
    const point outer_start = on_the_hole(outer);
    const point inner_end = bend + polar(inner, up_to);
    const point outer_end = bend + polar(outer, up_to);
    const double round_the_hole =
        360 - (angle_of(inner_start - hole) - angle_of(outer_start - hole));
    return polygon_of({{inner_start.x, inner_start.y, up_to - angle_of(inner_start - bend)},
                       {inner_end.x, inner_end.y},
                       {outer_end.x, outer_end.y, angle_of(outer_start - bend) - up_to},
                       {outer_start.x, outer_start.y, -round_the_hole}});
}

// The judge checks that each place named lies in what the tool leaves of the part.
TEST_F(Promise, ANarrowPartThatBendsIsNamedAtAPlaceInsideIt) {
    const figure l_slot = polygon_of({{0, 0},
                                      {100, 0},
                                      {100, 60},
                                      {30.75, 60},
                                      {30.75, 50.75},
                                      {45, 50.75},
                                      {45, 49.25},
                                      {29.25, 49.25},
                                      {29.25, 60},
                                      {0, 60}});
    const std::map<std::string, part> drawings{
        {"slot 1.5 wide in the shape of an L", {l_slot}},
        {"hole with a neck 1.6 wide that bends round to 200 degrees",
         {rectangle_of({0, 0}, {120, 80}),
          hole_with_a_bent_neck({80, 40}, 6, {60, 40}, 19.2, 20.8, 200)}},
    };
    std::mt19937 random(6);
    for (const auto& [name, drawn] : drawings) {
        SCOPED_TRACE(name);
        for (const auto& [degrees, shift] :
             {std::pair(0.0, point{}), std::pair(37.0, point{2345.678, -1234.567})}) {
            const part figures = placed(drawn, degrees, shift);
            start("action_new_file");
            const std::vector<int> rows = draw_part(figures, degrees > 0 ? &random : nullptr);
            EXPECT_THAT(faults_in_cutting(figures, rows), IsEmpty()) << degrees;
            const QString told = status_line();
            EXPECT_EQ(told.count("a part narrower than the tool is left uncut at"), 1)
                << told.toStdString();
            EXPECT_EQ(places_in(told).size(), 1U) << told.toStdString();
        }
    }
}

// A plate with a notch 1.7 wide and that deep into its right side at that height, along x.
figure plate_notched_along_x(double length, double height, double at, double depth) {
    return polygon_of({{0, 0},
                       {length, 0},
                       {length, at - 0.85},
                       {length - depth, at - 0.85},
                       {length - depth, at + 0.85},
                       {length, at + 0.85},
                       {length, height},
                       {0, height}});
}

// The same turned a quarter round, so that its notch runs along y into its top side.
figure plate_notched_along_y(double length, double height, double at, double depth) {
    return polygon_of({{0, 0},
                       {height, 0},
                       {height, length},
                       {at + 0.85, length},
                       {at + 0.85, length - depth},
                       {at - 0.85, length - depth},
                       {at - 0.85, length},
                       {0, length}});
}

// Whichever way a notch runs, it is named at its middle. Along x, that middle lies on the line
// where the pieces of the path on either side of the notch's mouth meet.
TEST_F(Promise, ANotchIsNamedAtItsMiddleWhicheverWayItRuns) {
    const std::map<std::string, std::pair<figure, point>> notches{
        {"along x in a plate 130 x 30", {plate_notched_along_x(130, 30, 15, 12), {124, 15}}},
        {"along x, low in a plate 130 x 30", {plate_notched_along_x(130, 30, 7, 12), {124, 7}}},
        {"along x in a plate 200 x 50", {plate_notched_along_x(200, 50, 25, 30), {185, 25}}},
        {"along x in a plate 60 x 20", {plate_notched_along_x(60, 20, 10, 8), {56, 10}}},
        {"along y in a plate 30 x 130", {plate_notched_along_y(130, 30, 15, 12), {15, 124}}},
        {"along y in a plate 50 x 200", {plate_notched_along_y(200, 50, 25, 30), {25, 185}}},
    };
    std::mt19937 random(8);
    for (const auto& [name, notched] : notches) {
        for (const auto& [degrees, shift] :
             {std::pair(0.0, point{}), std::pair(0.0, point{1000, 500}),
              std::pair(37.0, point{2345.678, -1234.567}), std::pair(90.0, point{-2345.678, 0})}) {
            SCOPED_TRACE(testing::Message() << name << ", turned " << degrees << " to " << shift.x);
            const part figures = placed({notched.first}, degrees, shift);
            start("action_new_file");
            const std::vector<int> rows = draw_part(figures, degrees > 0 ? &random : nullptr);
            EXPECT_THAT(faults_in_cutting(figures, rows), IsEmpty());
            EXPECT_TRUE(tell_the_same(
                status_line().trimmed(),
                narrow_parts_told({figures, {{0, {notched.second}}}}, rows, degrees, shift)));
        }
    }
}

// The judge takes a place on a wall of what the tool leaves for no place in it: in a notch 1.7
// wide, a place must keep a tenth of 0.85 from the walls, less what rounding a place moves it.
TEST_F(Promise, APlaceNamedOnAWallOfANarrowPartIsAFault) {
    const part plate{plate_notched_along_x(130, 30, 15, 12)};
    const std::vector<int> rows = draw_part(plate);
    const QString program = produce();
    const cutting_job job{plate, {cad_object(rows[0]).contour_id()}, 1, 5, 0, {}};
    for (const auto& [place, is_on_a_wall] :
         {std::pair("(124, 15)", false), std::pair("(118.09, 15)", false),
          std::pair("(118.06, 15)", true), std::pair("(118, 15.803)", true),
          std::pair("(124, 15.8)", true)}) {
        const QString faults =
            broken_promises(job, program,
                            QString("mode cam contour 1: a part narrower than the tool is left "
                                    "uncut at ") +
                                place)
                .join("; ");
        EXPECT_EQ(faults.isEmpty(), !is_on_a_wall) << place << ": " << faults.toStdString();
        EXPECT_EQ(faults.contains("named on a wall"), is_on_a_wall) << place;
    }
}

// A plate 100 x 60 with a notch 10 deep in the middle of its top side, and in its bottom side a
// slot that narrows from 1.8 to 1.0 and a V of 3 degrees, whose walls close in: a corner, not
// named.
figure plate_with_a_notch(double width) {
    const double v = 20 * std::tan(to_radians(1.5));
    const double left = 50 - width / 2;
    const double right = 50 + width / 2;
    return polygon_of({{0, 0},
                       {19.1, 0},
                       {19.5, 20},
                       {20.5, 20},
                       {20.9, 0},
                       {80 - v, 0},
                       {80, 20},
                       {80 + v, 0},
                       {100, 0},
                       {100, 60},
                       {right, 60},
                       {right, 50},
                       {left, 50},
                       {left, 60},
                       {0, 60}});
}

// The tool fits a notch as wide as itself but for the noise of a distance, 1e-7; any narrower
// notch is named. Beside the plate, a horn whose edges cross at its tip has a bay that the tool
// misses by 0.0003 only against the edges that meet it there: a corner, not named.
TEST_F(Promise, ANotchThatTheToolFitsIsCutAndANarrowerOneIsNamed) {
    const figure horn = polygon_of({{40, -30, 180}, {50, -30, -180}, {42, -30, -186}});
    std::mt19937 random(7);
    for (const double width : {2.0, 2 - 0.5e-7, 2 - 2e-7, 2 - 1e-6, 1.9999, 1.998, 1.995, 1.994}) {
        for (const auto& [degrees, shift] :
             {std::pair(0.0, point{}), std::pair(37.0, point{2345.678, -1234.567})}) {
            SCOPED_TRACE(testing::Message() << "width " << width << ", turned " << degrees);
            const part figures = placed({plate_with_a_notch(width), horn}, degrees, shift);
            start("action_new_file");
            const std::vector<int> rows = draw_part(figures, degrees > 0 ? &random : nullptr);
            EXPECT_THAT(faults_in_cutting(figures, rows), IsEmpty());
            // The tool reaches the bottom of the notch only if the path goes into it.
            const point bottom = rotated({50, 50}, degrees) + shift;
            double nearest = HUGE_VAL;
            for (const burn& cut : read_burns(file_text("gcode_preview.txt")))
                for (const point p : cut.points)
                    nearest = std::min(nearest, distance(p, bottom));
            if (width > 2 - 1e-7) {
                EXPECT_LT(nearest, 1.01);
                EXPECT_EQ(status_line().trimmed(), "mode cam");
            } else {
                EXPECT_GT(nearest, 9);
                EXPECT_TRUE(tell_the_same(
                    status_line().trimmed(),
                    narrow_parts_told({figures, {{0, {{50, 55}}}}}, rows, degrees, shift)));
            }
        }
    }
}

// The bay at the tip of a horn whose edges cross is a round part of the outline. The tool that
// fits it by a hair leaves only its corners with the edges that meet it; one a hair wider is
// named.
TEST_F(Promise, ABayIsNamedOnlyWhereItIsNarrowerThanTheTool) {
    const part horn{polygon_of({{0, 0, 180}, {10, 0, -180}, {2, 0, -186}})};
    const double bay = 1 / std::sin(to_radians(93)); // the radius through (0, 0) and (2, 0)
    for (const double diameter : {2 * bay - 1e-6, 2 * bay + 1e-6}) {
        SCOPED_TRACE(diameter);
        use_tool(diameter);
        start("action_new_file");
        const std::vector<int> rows = draw_part(horn);
        EXPECT_THAT(faults_in_cutting(horn, rows), IsEmpty());
        if (diameter < 2 * bay)
            EXPECT_EQ(status_line().trimmed(), "mode cam");
        else
            EXPECT_THAT(status_line(),
                        says("a part narrower than the tool is left uncut at (1, -"));
    }
}

// A plate whose top side steps down at a wall, at whose foot a round hollow as wide as the tool
// opens through a mouth 0.93 wide. Its wall is one arc, from the foot of the wall round the bottom
// to the lower end of a chord 0.003 inside the circle, which rises to the lower step. The arc
// meets the chord almost in line, so a tool rolling round that corner touches the arc within its
// radius of it. The tool beside the middle of the chord lies 0.003 off the hollow's centre, and the
// arc, having bent back round it, comes 0.003 into it half a turn from that corner: less than a
// tight fit, but there the tool finds no room, and the hollow is named.
TEST_F(Promise, AHollowWhoseWallBendsBackRoundTheToolIsNamed) {
    const double chord = 0.997; // from the hollow's centre
    const double half_chord = std::sqrt(1 - chord * chord);
    const point foot = polar(1, 120);
    const double round_the_bottom = 300 - to_degrees(std::atan2(half_chord, chord));
    const figure plate = polygon_of({{-20, -20},
                                     {20, -20},
                                     {20, 5},
                                     {foot.x, 5},
                                     {foot.x, foot.y, -round_the_bottom},
                                     {-chord, -half_chord},
                                     {-chord, half_chord},
                                     {-20, half_chord}});
    std::mt19937 random(12);
    for (const auto& [degrees, shift] :
         {std::pair(0.0, point{}), std::pair(37.0, point{2345.678, -1234.567})}) {
        SCOPED_TRACE(degrees);
        const part figures = placed({plate}, degrees, shift);
        const std::vector<int> rows = drawn(figures, degrees > 0 ? &random : nullptr);
        EXPECT_THAT(faults_in_cutting(figures, rows), IsEmpty());
        const QString told = status_line().trimmed();
        EXPECT_TRUE(
            told.startsWith("mode cam contour 1: a part narrower than the tool is left uncut at ("))
            << told.toStdString();
        EXPECT_EQ(places_in(told).size(), 1U) << told.toStdString();
    }
}

// A plate 40 x 20 with a notch 10 deep into the middle of its top side, which narrows to its
// bottom so that the tool beside the middle of the bottom comes that much nearer to each wall
// than its radius 1, at a point 0.996 along the wall from the corner.
figure plate_with_a_tapered_notch(double pinch) {
    const double lean = 0.004; // radians, less than the half degree by which walls close in
    const double bottom = (1 - pinch - std::sin(lean)) / std::cos(lean); // half its width
    const double mouth = bottom + 10 * std::tan(lean);
    return polygon_of({{0, 0},
                       {40, 0},
                       {40, 20},
                       {20 + mouth, 20},
                       {20 + bottom, 10},
                       {20 - bottom, 10},
                       {20 - mouth, 20},
                       {0, 20}});
}

// A notch 25 deep into the top of a plate 130 x 30, with the middle of its mouth at x.
struct deep_notch {
    double x;
    double mouth;
    double bottom;
};

figure plate_with_deep_notches(const std::vector<deep_notch>& notches) {
    std::vector<vertex> vertices{{0, 0}, {130, 0}, {130, 30}};
    for (auto notch = notches.rbegin(); notch != notches.rend(); ++notch) {
        vertices.push_back({notch->x + notch->mouth / 2, 30});
        vertices.push_back({notch->x + notch->bottom / 2, 5});
        vertices.push_back({notch->x - notch->bottom / 2, 5});
        vertices.push_back({notch->x - notch->mouth / 2, 30});
    }
    vertices.push_back({0, 30});
    return polygon_of(vertices);
}

// One as wide as that halfway down, whose walls close in by that many degrees.
deep_notch closing_notch(double x, double width, double degrees) {
    const double lean = 12.5 * std::tan(to_radians(degrees / 2));
    return {x, width + 2 * lean, width - 2 * lean};
}

// Walls that close in by less than a degree run side by side, and what the tool leaves between
// them is named wherever the path stops, however little the notch narrows below the tool. So it is
// where the walls pinch the tool at the bottom by less than a tight fit, for they pinch it by more
// on its way down. The tool goes down to where the notch is as wide as itself, and the middle of
// what it leaves lies halfway from there to the bottom. Walls that close in by a degree or more
// are a corner.
TEST_F(Promise, WhatTheToolLeavesOfANotchThatNarrowsBelowItIsNamed) {
    struct notched {
        figure plate;
        std::vector<point> places; // none for a plate cut whole
        bool is_named_near_the_bottom = false;
    };
    const std::map<std::string, notched> plates{
        {"2.000 wide at its mouth and 1.999 at its bottom",
         {plate_with_deep_notches({{65, 2, 1.999}}), {{65, 17.5}}}},
        {"2.01 wide at its mouth and 1.99 at its bottom",
         {plate_with_deep_notches({{65, 2.01, 1.99}}), {{65, 11.25}}}},
        {"2 wide halfway down, closing in by 0.9 degrees",
         {plate_with_deep_notches({closing_notch(65, 2, 0.9)}), {{65, 11.25}}}},
        {"2 wide halfway down, closing in by 1.1 degrees", // a corner
         {plate_with_deep_notches({closing_notch(65, 2, 1.1)}), {}}},
        {"closing in by 1.1 degrees beside one closing in by 0.9",
         {plate_with_deep_notches({closing_notch(40, 2, 0.9), closing_notch(90, 2, 1.1)}),
          {{40, 11.25}}}},
        {"1.999 wide", {plate_with_deep_notches({{65, 1.999, 1.999}}), {{65, 17.5}}}},
        {"2.000 wide", {plate_with_deep_notches({{65, 2, 2}}), {}}},
        {"2.2 wide at its mouth and 1.98 at its bottom",
         {plate_with_deep_notches({{65, 2.2, 1.98}}), {}, true}},
        {"pinching the tool at its bottom by less than a tight fit",
         {plate_with_a_tapered_notch(0.0055), {}, true}},
        {"pinching the tool at its bottom by more than a tight fit",
         {plate_with_a_tapered_notch(0.0065), {}, true}},
    };
    std::mt19937 random(9);
    for (const auto& [name, notched] : plates) {
        for (const auto& [degrees, shift, saved] :
             {std::tuple(0.0, point{}, false), std::tuple(0.0, point{}, true),
              std::tuple(37.0, point{2345.678, -1234.567}, false),
              std::tuple(90.0, point{-2345.678, 0}, false)}) {
            SCOPED_TRACE(testing::Message()
                         << name << ", turned " << degrees << ", saved " << saved);
            const part figures = placed({notched.plate}, degrees, shift);
            const std::vector<int> rows = drawn(figures, degrees > 0 ? &random : nullptr, saved);
            EXPECT_THAT(faults_in_cutting(figures, rows), IsEmpty());
            const QString told = status_line().trimmed();
            if (notched.is_named_near_the_bottom) {
                EXPECT_TRUE(told.startsWith(
                    "mode cam contour 1: a part narrower than the tool is left uncut at ("))
                    << told.toStdString();
                EXPECT_EQ(places_in(told).size(), 1U) << told.toStdString();
            } else {
                const narrow_parts told_of{figures, {{0, notched.places}}};
                EXPECT_TRUE(
                    tell_the_same(told, notched.places.empty()
                                            ? QString("mode cam")
                                            : narrow_parts_told(told_of, rows, degrees, shift)));
            }
        }
    }
}

// The round end of this pocket is an arc of radius 1.036, which a tool 3 wide does not fit; the
// tool goes some way in along the wider arc of its other wall. A tool 2 wide fits it.
TEST_F(Promise, WhatTheToolLeavesOfAPocketWhoseRoundEndIsNarrowerThanItIsNamed) {
    const double round_end = 1.036;
    const figure pocket{{type_line, {{67.408, -0.53}, {66.787, -2.612}}},
                        {type_arc, {{66.787, -2.612}, {65.748, -3.534}, {65.084, -4.754}}},
                        {type_arc, {{65.084, -4.754}, {65.685, -5.779}, {66.853, -5.565}}},
                        {type_line, {{66.853, -5.565}, {68.162, -6.956}}},
                        {type_line, {{68.162, -6.956}, {74, -6.956}}},
                        {type_line, {{74, -6.956}, {74, -0.53}}},
                        {type_line, {{74, -0.53}, {67.408, -0.53}}}};
    std::mt19937 random(10);
    for (const double tool : {2.0, 3.0}) {
        use_tool(tool);
        for (const auto& [degrees, shift, saved] :
             {std::tuple(0.0, point{}, false), std::tuple(0.0, point{}, true),
              std::tuple(37.0, point{2345.678, -1234.567}, false)}) {
            SCOPED_TRACE(testing::Message() << "tool " << tool << ", turned " << degrees);
            const part figures =
                placed({rectangle_of({50, -20}, {90, 20}), pocket}, degrees, shift);
            const std::vector<int> rows = drawn(figures, degrees > 0 ? &random : nullptr, saved);
            EXPECT_THAT(faults_in_cutting(figures, rows), IsEmpty());
            const QString told = status_line().trimmed();
            if (tool / 2 < round_end) {
                EXPECT_EQ(told, "mode cam");
            } else {
                EXPECT_TRUE(told.startsWith(
                    QString("mode cam contour %1: a part narrower than the tool is left uncut at (")
                        .arg(cad_object(rows[1]).contour_id())))
                    << told.toStdString();
                EXPECT_EQ(places_in(told).size(), 1U) << told.toStdString();
            }
        }
    }
}

// Whether a tool 2 wide cuts the notch of plate_with_deep_notches({{65, 2, 2}}) to its bottom, from
// the notch's corners as they are turned, moved and kept by a file. It does where the notch is as
// wide as the tool all the way down. It does not where the notch is narrower all the way, or
// narrower at its bottom only, so that the tool goes down to where the notch is as wide as itself
// and stops well short of the bottom. Nothing where a tool smaller by a hair would settle it, at a
// mouth narrower than the notch inside.
std::optional<bool> is_cut_to_its_bottom(double degrees, point shift) {
    const auto kept = [&](point p) {
        return rotated(kept_by_file(rotated(p, degrees) + shift) - shift, -degrees);
    };
    const segment left{kept({64, 5}), kept({64, 30})};
    const segment right{kept({66, 5}), kept({66, 30})};
    const auto apart = [](const segment& wall, point p) {
        return std::abs(cross(wall.end - wall.start, p - wall.start)) / wall.length();
    };
    constexpr double tool = 2 - 1e-9; // less the noise of this computation
    const double bottom = (apart(left, right.start) + apart(right, left.start)) / 2;
    const double mouth = (apart(left, right.end) + apart(right, left.end)) / 2;
    if (mouth >= tool && bottom >= tool)
        return true;
    if (mouth < tool && bottom < tool)
        return false;
    if (mouth >= tool && 25 * (2 - bottom) / (mouth - bottom) - 1 > 0.3)
        return false;
    return std::nullopt;
}

// A notch exactly as wide as the tool is cut to its bottom, but a file keeps 6 digits: far off, it
// may keep the notch narrower than the tool, and then what the tool leaves is named.
TEST_F(Promise, ANotchAsWideAsTheToolIsCutOrNamedAsAFileKeepsIt) {
    const point shift{1000, 500};
    int cut = 0;
    int named = 0;
    for (int degrees = 0; degrees < 360; degrees += 15) {
        SCOPED_TRACE(testing::Message() << "turned " << degrees);
        const std::optional<bool> is_cut = is_cut_to_its_bottom(degrees, shift);
        if (!is_cut)
            continue;
        const part figures = placed({plate_with_deep_notches({{65, 2, 2}})}, degrees, shift);
        start("action_new_file");
        const std::vector<int> rows = draw_part(figures);
        save_and_open();
        EXPECT_THAT(faults_in_cutting(figures, rows), IsEmpty());
        const QString told = status_line().trimmed();
        if (*is_cut) {
            ++cut;
            EXPECT_EQ(told, "mode cam");
        } else {
            ++named;
            EXPECT_TRUE(told.startsWith(
                "mode cam contour 1: a part narrower than the tool is left uncut at ("))
                << told.toStdString();
        }
    }
    EXPECT_GE(cut, 4);
    EXPECT_GE(named, 4);
}

// ---- Objects beside the parts ----

// Drawn after the figures, each of its own: what the status line says of them, with %1 for a place
// that it names, and how many of them are cut on their line.
struct strays {
    part figures;
    part objects;
    int open_contours = 0;
    QString remark;
    std::vector<point> places;
};

figure stray_line(point from, point to) { return {{type_line, {from, to}}}; }

std::map<std::string, strays> stray_objects() {
    const part plate{rectangle_of({0, 0}, {100, 50}), circle_of({50, 25}, 10)};
    // Its last corner is open by more than the rule that joins corners closes.
    const figure gapped{{type_line, {{0, 0}, {98.5, 0}}},
                        {type_line, {{100, 0}, {100, 50}}},
                        {type_line, {{100, 50}, {0, 50}}},
                        {type_line, {{0, 50}, {0, 0}}}};
    // Open too wide to have been meant closed.
    const figure u_shape{{type_line, {{180, 50}, {180, 0}}},
                         {type_line, {{180, 0}, {280, 0}}},
                         {type_line, {{280, 0}, {280, 50}}}};
    // The plate's hole is contour 1, each stray line contour 2, the plate's outline contour 3.
    return {
        {"construction line across the plate",
         {plate,
          {stray_line({-20, 25}, {120, 25})},
          1,
          "contour 2 open, cut on the line, cutting into contours 1, 3",
          {}}},
        {"line along its edge",
         {plate,
          {stray_line({10, -0.5}, {90, -0.5})},
          1,
          "contour 2 open, cut on the line, cutting into contour 3",
          {}}},
        {"line beside it, farther than the tool's radius",
         {plate, {stray_line({10, -1.5}, {90, -1.5})}, 1, "contour 2 open, cut on the line", {}}},
        {"stray line ending on its corner",
         {plate,
          {stray_line({100, 50}, {130, 80})},
          1,
          "contour 2 open, cut on the line, cutting into contour 3",
          {}}},
        {"outline whose ends are 3 apart",
         {{plate[1]},
          {{{type_line, {{0, 0}, {100, 0}}},
            {type_line, {{100, 0}, {100, 50}}},
            {type_line, {{100, 50}, {0, 50}}},
            {type_line, {{0, 50}, {0, 3}}}}},
          1,
          "contour 2 open, cut on the line, with a gap 3 wide at %1, so contour 1 inside it is "
          "cut as an outline",
          {{0, 1.5}}}},
        {"outline open at a corner around its hole",
         {{plate[1]},
          {gapped},
          1,
          "contour 2 open, cut on the line, with a gap 1.5 wide at %1, so contour 1 inside it is "
          "cut as an outline",
          {{99.25, 0}}}},
        {"disc in the hole of an outline open at a corner",
         {{plate[1], circle_of({50, 25}, 5)},
          {gapped},
          1,
          "contour 3 open, cut on the line, with a gap 1.5 wide at %1, so contour 1 inside it is "
          "cut as an outline and contour 2 as a hole",
          {{99.25, 0}}}},
        {"holes with discs in an outline open at a corner, a hole beside it and one in a U",
         {{circle_of({25, 25}, 10), circle_of({25, 25}, 5), circle_of({75, 25}, 10),
           circle_of({75, 25}, 5), circle_of({150, 25}, 10), circle_of({230, 25}, 10)},
          {gapped, u_shape},
          2,
          "contour 7 open, cut on the line, with a gap 1.5 wide at %1, so contours 1, 3 inside it "
          "are cut as outlines and contours 2, 4 as holes; contour 8 open, cut on the line",
          {{99.25, 0}}}},
        {"part open at a corner in a sheet",
         {{plate[1], rectangle_of({-20, -20}, {120, 70})},
          {gapped},
          1,
          "contour 3 open, cut on the line, with a gap 1.5 wide at %1, so contour 1 inside it is "
          "cut as a hole, cutting into contour 2",
          {{99.25, 0}}}},
        {"centre mark in the hole and a line in the plate",
         {plate,
          {stray_line({47, 25}, {53, 25}), stray_line({50, 22}, {50, 28}),
           stray_line({20, 40}, {32, 40})},
          3,
          "contours 2, 3 open, cut on the line; contour 4 open, cut on the line, cutting into "
          "contour 5",
          {}}},
        {"lines on an island in the hole and in the scrap around it",
         {{plate[0], plate[1], circle_of({50, 25}, 6)},
          {stray_line({48, 25}, {52, 25}), stray_line({49.5, 33}, {50.5, 33})},
          2,
          "contour 3 open, cut on the line, cutting into contour 2; contour 4 open, cut on the "
          "line",
          {}}},
        {"circle about a near centre, reaching 20 km",
         {plate,
          {circle_of({100, 100}, 2e7)},
          0,
          "an object at %1 is left out: it lies more than 10 km from the origin",
          {{100, 100}}}},
        {"ellipse about a near centre, reaching 20 km",
         {plate,
          {{{type_ellipse, {{100, 100}, {100 + 2e7, 100}, {100, 105}}}}},
          0,
          "an object at %1 is left out: it lies more than 10 km from the origin",
          {{100, 100}}}},
        {"stray line 11 km from the origin",
         {plate,
          {stray_line({1.1e7, 0}, {1.1e7 + 10, 0})},
          0,
          "an object at %1 is left out: it lies more than 10 km from the origin",
          {{1.1e7, 0}}}},
        {"two stray lines farther out",
         {plate,
          {stray_line({1.1e7, 0}, {1.1e7 + 10, 0}), stray_line({0, -2e7}, {10, -2e7})},
          0,
          "2 objects are left out: they lie more than 10 km from the origin, the first at %1",
          {{1.1e7, 0}}}},
    };
}

TEST_F(Promise, ObjectsBesideThePartsAreNamedAndThePartsStillCut) {
    for (const auto& [name, drawn] : stray_objects()) {
        SCOPED_TRACE(name);
        for (const auto& [degrees, shift, saved] :
             {std::tuple(0.0, point{}, false),
              std::tuple(90.0, point{2345.678, -1234.567}, true)}) {
            start("action_new_file");
            const part figures = placed(drawn.figures, degrees, shift);
            part objects = placed(drawn.objects, degrees, shift);
            if (saved)
                for (figure& each : objects)
                    for (side& shape : each)
                        if (shape.type == type_line)
                            std::reverse(shape.points.begin(), shape.points.end());
            const std::vector<int> rows = draw_part(figures);
            draw_part(objects);
            if (saved)
                save_and_open();
            QString remark = drawn.remark;
            for (const point p : drawn.places) {
                const point at = rotated(p, degrees) + shift;
                remark = remark.arg(place_text(saved ? kept_by_file(at) : at));
            }
            EXPECT_THAT(faults_in_cutting(figures, rows, drawn.open_contours, remark), IsEmpty())
                << saved;
        }
    }
}

// A plate 60 high whose top has notches 1.5 wide and 10 deep, their middles at these x.
figure plate_with_notches(double left, double right, const std::vector<double>& notches) {
    std::vector<vertex> vertices{{left, 0}, {right, 0}, {right, 60}};
    for (auto x = notches.rbegin(); x != notches.rend(); ++x)
        for (const vertex corner :
             {vertex{*x + 0.75, 60}, {*x + 0.75, 50}, {*x - 0.75, 50}, {*x - 0.75, 60}})
            vertices.push_back(corner);
    vertices.push_back({left, 60});
    return polygon_of(vertices);
}

// Written to the thousandth, as the program is: "(1000010, 55)", never "(1.00001e+06, 55)".
bool names_places_in_fixed_point(const QString& status) {
    static const QRegularExpression fixed(
        R"(^\(-?\d+(\.\d{0,2}[1-9])?, -?\d+(\.\d{0,2}[1-9])?\)$)");
    for (auto each = named_place().globalMatch(status); each.hasNext();)
        if (!fixed.match(each.next().captured()).hasMatch())
            return false;
    return true;
}

TEST_F(Promise, PlacesAreWrittenToTheProgramsLastDigitHoweverFarOut) {
    std::mt19937 random(11);
    const narrow_parts drawn{{plate_with_notches(0, 40, {10, 13, 16, 19, 22})},
                             {{0, {{10, 55}, {13, 55}, {16, 55}, {19, 55}, {22, 55}}}}};
    // Beyond the thousandths that a double holds, as from a damaged file.
    const QString far_note =
        "an object at (1e+300, 5) is left out: it lies more than 10 km from the origin";
    for (const auto& [degrees, shift] :
         {std::pair(0.0, point{1e6, 0}), std::pair(37.0, point{-1234567.891, 2345678.912}),
          std::pair(180.0, point{9.5e6, 0})}) {
        SCOPED_TRACE(degrees);
        start("action_new_file");
        const part figures = placed(drawn.figures, degrees, shift);
        const std::vector<int> rows = draw_part(figures, &random);
        draw_part({stray_line({1e300, 5}, {1e300, 15})});
        EXPECT_THAT(faults_in_cutting(figures, rows, 0, far_note), IsEmpty());
        const QString told = status_line().trimmed();
        EXPECT_TRUE(
            tell_the_same(told, far_note + "; " + narrow_parts_told(drawn, rows, degrees, shift)));
        EXPECT_TRUE(names_places_in_fixed_point(QString(told).remove(far_note)))
            << told.toStdString();
    }
}

TEST_F(Promise, NotesOfSeveralContoursComeByContourNumber) {
    // Drawn neither from left to right nor in the order of their notes' text.
    part plates;
    for (const double left : {100, 0, 200, 150, 50})
        plates.push_back(plate_with_notches(left, left + 40, {left + 20}));
    const int first_line = draw_part({stray_line({0, -30}, {40, -30})}).front();
    const std::vector<int> rows = draw_part(plates);
    const int last_line = draw_part({stray_line({200, -30}, {240, -30})}).front();
    draw_part({stray_line({1.1e7, 0}, {1.1e7 + 10, 0})});
    produce();

    const auto number = [](int row) { return cad_object(row).contour_id(); };
    const int open_first = std::min(number(first_line), number(last_line));
    const int open_last = std::max(number(first_line), number(last_line));
    std::map<int, QString> by_number{
        {open_first,
         QString("contours %1, %2 open, cut on the line").arg(open_first).arg(open_last)}};
    for (size_t i = 0; i < plates.size(); ++i) {
        const point notch{plates[i].front().points.front().x + 20, 55};
        by_number[number(rows[i])] =
            QString("contour %1: a part narrower than the tool is left uncut at %2")
                .arg(number(rows[i]))
                .arg(place_text(notch));
    }
    QStringList expected{"an object at (11000000, 0) is left out: it lies more than 10 km from "
                         "the origin"};
    for (const auto& [contour, note] : by_number)
        expected.append(note);
    const QString told = status_line().trimmed();
    EXPECT_TRUE(tell_the_same(told, "mode cam " + expected.join("; ")));

    QStringList contours_in_order;
    static const QRegularExpression named(R"((?:^mode cam |; )contours? ([\d, ]+))");
    for (auto each = named.globalMatch(told); each.hasNext();)
        contours_in_order.append(each.next().captured(1).trimmed());
    QStringList meant;
    for (const auto& [contour, note] : by_number)
        meant.append(contour == open_first ? QString("%1, %2").arg(open_first).arg(open_last)
                                           : QString::number(contour));
    EXPECT_EQ(contours_in_order, meant) << told.toStdString();
    EXPECT_TRUE(told.startsWith("mode cam an object at")) << told.toStdString();
    EXPECT_THAT(faults_in_cutting(plates, rows, 2, expected.join("; ")), IsEmpty());
}

// ---- Lines that end on others ----

// Where a burn may stray from the line it cuts.
constexpr double on_the_line = 0.05;

// An open chain is cut from end to end of its lines, so where ends up to a millimetre apart meet,
// it strays from them by as much.
constexpr double across_a_join = 1;

struct lines_on_lines {
    std::vector<side> lines;    // drawn in this order
    QString remark;             // of the status line, after "mode cam"
    double reach = on_the_line; // of the burns from the lines
};

std::map<std::string, lines_on_lines> ends_on_other_objects() {
    const auto line = [](point from, point to) { return side{type_line, {from, to}}; };
    const auto tee = [&](double stub, point shift) {
        return placed(
            {{line({5, 5 + stub}, {5, -stub}), line({10, 5}, {5, 5}), line({10, 0}, {5, 0})}}, 0,
            shift)[0];
    };
    const double sweep = 95;
    const side arc{type_arc, {{10, 0}, polar(10, sweep / 2), polar(10, sweep)}};
    // Lines 0.1 apart at 45 degrees, the ends of each 0.14142 from those of the next, and those of
    // the first 0.1081 from the ends of the sides.
    std::vector<side> hatch{line({4, 4}, {4, 0}), line({4, 0}, {0, 0})};
    for (int k = 0; k < 7; ++k)
        hatch.push_back(line({0.1081 + 0.14142 * k, 0}, {4, 3.8919 - 0.14142 * k}));
    // The lines of the hatch, then the two sides, which meet.
    const QString hatch_remark = "contours 1, 2, 3, 4, 5, 6, 7, 8 open, cut on the line";
    // Of two lines, the second 0.98 from the ends of the sides, the first could turn the corners.
    const std::vector<side> two_lines{hatch[0], hatch[1], hatch[2], line({0.98, 0}, {4, 4 - 0.98})};
    // Strokes of a letter: the first ends on the third 0.455 from its end, which meets the second's
    // 0.463 away; the first and the second start 0.803 apart.
    const std::vector<side> letter{line({251.2603, 21}, {251.7068, 22.6667}),
                                   line({252.063, 21}, {252.404, 22.2725}),
                                   line({250.9041, 22.6667}, {252.1618, 22.6667})};
    // A base whose end a line meets; a leg's foot lies on it 1 from that end, another's 1 from
    // the other end, and their tops lie 0.92 apart.
    const std::vector<side> legs{
        line({11.92, 16.57}, {18.92, 16.57}), line({14.92, 14.57}, {16.92, 16.57}),
        line({16.92, 14.57}, {18.92, 16.57}), line({12.92, 16.57}, {14.96, 19.23}),
        line({17.92, 16.57}, {15.88, 19.23})};
    std::vector<side> legs_on_a_bent_base = legs;
    legs_on_a_bent_base[2] = line({18.92, 16.57}, point{18.92, 16.57} + polar(3, 10));
    return {
        {"two lines meeting a third in a tee",
         {tee(1, {}), "contours 1, 2, 3 open, cut on the line"}},
        {"a tee with stubs of 0.8, off the millimetre grid",
         {tee(0.8, {0.5, 0.3}), "contours 1, 2, 3 open, cut on the line"}},
        {"an open corner drawn past",
         {{line({0, 0}, {10, 0}), line({10, -0.6}, {10, 20})},
          "contours 1, 2 open, cut on the line"}},
        {"a line ending on an arc near its end",
         {{arc, line({0, -5}, {0, 10})}, "contours 1, 2 open, cut on the line"}},
        {"a hatch whose lines end on the sides of a corner", {hatch, hatch_remark}},
        {"a hatch of two lines whose ends lie just within a millimetre of the sides' ends",
         {two_lines, "contours 1, 2, 3 open, cut on the line"}},
        {"strokes of a letter, one ending on another near a joined end",
         {letter, "contour 1 open, cut on the line", across_a_join}},
        {"legs whose feet lie on a base near its ends, one of which a line meets",
         {legs, "contours 1, 2, 3 open, cut on the line", across_a_join}},
        {"legs whose feet lie on a base near its ends, and a line carrying it on bent by 10 degrees",
         {legs_on_a_bent_base, "contours 1, 2, 3 open, cut on the line", across_a_join}},
        {"a hatch of two lines, the far end of the second 0.98 from a side's end",
         {{hatch[0], hatch[1], hatch[2], line({0.5, 0}, {4, 3.02})},
          "contours 1, 2, 3 open, cut on the line"}},
    };
}

TEST_F(Promise, EndsOnOtherObjectsAreCutWhereTheyAreDrawn) {
    std::mt19937 random(6);
    for (const auto& [name, drawing] : ends_on_other_objects()) {
        SCOPED_TRACE(name);
        // As listed, then reversed, then shuffled eight times; every other time turned and far.
        for (int run = 0; run < 10; ++run) {
            const order way = run == 0   ? order::as_listed
                              : run == 1 ? order::reversed
                                         : order::shuffled;
            std::vector<side> lines = drawing.lines;
            if (run % 2 == 1)
                lines = placed({lines}, 30 + run, {2345.678, -1234.567})[0];
            if (way == order::reversed) {
                std::reverse(lines.begin(), lines.end());
                std::for_each(lines.begin(), lines.end(), turn_round);
            }
            if (way == order::shuffled) {
                std::shuffle(lines.begin(), lines.end(), random);
                for (side& shape : lines)
                    if (random() % 2 == 0)
                        turn_round(shape);
            }
            start("action_new_file");
            for (const side& shape : lines)
                draw_part({{shape}});
            if (run % 3 == 1)
                save_and_open();
            EXPECT_THAT(strays_from_the_lines(lines, read_burns(produce()), drawing.reach),
                        IsEmpty())
                << run;
            EXPECT_EQ(status_line(), "mode cam " + drawing.remark) << run;
        }
    }
}

// ---- Copies that meet ----

// Lines from one point, each drawn again 0.01 to its left. Their far ends lie more than a
// millimetre apart.
struct pasted_star {
    part lines;
    part copies;
};

pasted_star lines_from_one_point(int count, point center, double first_angle, double length) {
    pasted_star star;
    for (int i = 0; i < count; ++i) {
        const point along = polar(length, first_angle + 360.0 * i / count);
        const point aside = left_normal(along) * (0.01 / length);
        star.lines.push_back({{type_line, {center, center + along}}});
        star.copies.push_back({{type_line, {center + aside, center + along + aside}}});
    }
    return star;
}

double burnt_length(const std::vector<burn>& burns) {
    double total = 0;
    for (const burn& cut : burns)
        for (size_t i = 1; i < cut.points.size(); ++i)
            total += distance(cut.points[i - 1], cut.points[i]);
    return total;
}

// Where more of them meet at one point than a search near a point looks at, they are still a crowd
// of copies, and no object of its own.
TEST_F(Promise, CopiesOfLinesThatMeetAtOnePointArePassedOverAndCounted) {
    std::mt19937 random(6);
    for (const auto& [count, center, first_angle, shuffled] :
         {std::tuple(1000, point{}, 0.0, false),
          std::tuple(1000, point{2345.678, -1234.567}, 37.0, true),
          std::tuple(17, point{}, 5.0, false), std::tuple(18, point{}, 5.0, true)}) {
        SCOPED_TRACE(count);
        const pasted_star star = lines_from_one_point(count, center, first_angle, 200);
        start("action_new_file");
        part all = star.lines;
        all.insert(all.end(), star.copies.begin(), star.copies.end());
        draw_part(all, shuffled ? &random : nullptr);
        const std::vector<burn> burns = read_burns(produce());
        EXPECT_THAT(
            status_line().toStdString(),
            testing::StartsWith(QString("mode cam %1 objects lie on others and are passed over; ")
                                    .arg(count)
                                    .toStdString()));
        EXPECT_NEAR(burnt_length(burns), count * 200, 1) << "each line is burnt once";
        // Measuring a thousand lines at one point is more than the judge can do in a test's time.
        if (count > 100)
            continue;
        std::vector<side> lines;
        for (const figure& line : star.lines)
            lines.push_back(line.front());
        EXPECT_THAT(strays_from_the_lines(lines, burns, on_the_line), IsEmpty());
    }

    // A slit 0.02 wide in a plate, with a crowd of copies at each end of it: its two sides, which
    // lie on each other, each meet a line of their own there, and both are cut.
    start("action_new_file");
    draw_part({polygon_of(
        {{0, 0}, {100, 0}, {100, 50}, {50.02, 50}, {50.02, 30}, {50, 30}, {50, 50}, {0, 50}})});
    for (const auto& [corner, first_angle] :
         {std::pair(point{50, 50}, 100.0), std::pair(point{50, 30}, 190.0)}) {
        for (int i = 0; i < 20; ++i) {
            const pasted_star one = lines_from_one_point(1, corner, first_angle + 4 * i, 100);
            draw_part({one.lines[0], one.copies[0]});
        }
    }
    produce();
    EXPECT_THAT(status_line().toStdString(),
                testing::StartsWith("mode cam 40 objects lie on others and are passed over; "));
}

// The distance from the point to the line between the two points.
double gap_to_line(point p, const std::vector<point>& ends) {
    const point along = ends[1] - ends[0];
    const double t = std::clamp(dot(p - ends[0], along) / dot(along, along), 0.0, 1.0);
    return distance(p, ends[0] + along * t);
}

// The right side of a box drawn again, which lies on the side but not the other way round, listed
// after the box or before it.
TEST_F(Promise, OfObjectsThatLieOnEachOtherTheSameIsCutInAnyOrder) {
    const part box{rectangle_of({0, 0}, {100, 50})};
    const auto line = [](point from, point to) { return figure{{type_line, {from, to}}}; };
    std::mt19937 random(7);
    const shop_drawing side_again{box, box, {line({100.0468, 0.0237}, {100.0109, 50.0234})}};
    for (const order way : {order::as_listed, order::reversed}) {
        EXPECT_THAT(faults_of(side_again, way, random, false), IsEmpty()) << static_cast<int>(way);
        EXPECT_EQ(status_line(), "mode cam 1 object lies on another and is passed over");
    }

    // Random copies of opposite sides of a plate, whose ends lie near the tolerance of the sides:
    // each copy lies on its side, and the side on the copy or not.
    const part plate{rectangle_of({0, 0}, {100, 50}), circle_of({50, 25}, 10)};
    const auto is_near = [](double gap) { return std::abs(gap - 0.05) < 1e-4; };
    for (int drawing = 0; drawing < 40; ++drawing) {
        SCOPED_TRACE(drawing);
        shop_drawing copies{plate, plate, {}};
        const int first = random() % 2;
        for (const int which : {first, first + 2}) {
            if (random() % 3 == 0 && !copies.again.empty())
                continue;
            const std::vector<point> ends = plate[0][which].points;
            for (;;) {
                std::vector<point> copy;
                for (const point end : ends)
                    copy.push_back(end + polar(std::uniform_real_distribution(0.03, 0.07)(random),
                                               std::uniform_real_distribution(0.0, 360.0)(random)));
                const double copy_off =
                    std::max(gap_to_line(copy[0], ends), gap_to_line(copy[1], ends));
                const double side_off =
                    std::max(gap_to_line(ends[0], copy), gap_to_line(ends[1], copy));
                if (copy_off < 0.05 && !is_near(copy_off) && !is_near(side_off)) {
                    copies.again.push_back(line(copy[0], copy[1]));
                    break;
                }
            }
        }
        const QString told = "mode cam " + passed_over(copies.again);
        for (const order way :
             {order::as_listed, order::reversed, order::shuffled, order::shuffled}) {
            EXPECT_THAT(faults_of(copies, way, random, false), IsEmpty()) << static_cast<int>(way);
            EXPECT_EQ(status_line(), told) << static_cast<int>(way);
        }
    }
}

// A plate drawn twice, the second 0.002 to 0.02 mm off: more than the program's last digit, less
// than the copies' tolerance. The plate that lies farther left is cut, or of two as far left, the
// lower one, whichever is drawn first and whichever way round. The path is 1 from it all round.
TEST_F(Promise, OfCopiesApartTheOneFartherLeftThenLowerIsCut) {
    const figure plate = rectangle_of({0, 0}, {100, 50});
    std::mt19937 random(8);
    for (const auto& [shift, kept] : {std::pair(point{-0.02, 0.01}, point{-0.02, 0.01}),
                                      {point{0.02, -0.01}, point{0, 0}},
                                      {point{0, -0.002}, point{0, -0.002}},
                                      {point{0, 0.002}, point{0, 0}}}) {
        SCOPED_TRACE(testing::Message() << "copy off by " << shift.x << ", " << shift.y);
        const shop_drawing copy{placed({plate}, 0, kept), {plate}, placed({plate}, 0, shift)};
        for (const order way : {order::as_listed, order::reversed, order::shuffled, order::shuffled,
                                order::shuffled, order::shuffled}) {
            EXPECT_THAT(faults_of(copy, way, random, false), IsEmpty()) << static_cast<int>(way);
            EXPECT_EQ(status_line(), "mode cam 4 objects lie on others and are passed over");
            const std::vector<burn> burns = read_burns(file_text("gcode_preview.txt"));
            ASSERT_EQ(burns.size(), 1U);
            // From the end of the lead-in on.
            const std::vector<point> path(burns[0].points.begin() + 1, burns[0].points.end());
            const auto [left, right] = std::minmax_element(
                path.begin(), path.end(), [](point a, point b) { return a.x < b.x; });
            const auto [low, high] = std::minmax_element(
                path.begin(), path.end(), [](point a, point b) { return a.y < b.y; });
            EXPECT_NEAR(left->x, kept.x - 1, 1e-9) << static_cast<int>(way);
            EXPECT_NEAR(right->x, kept.x + 101, 1e-9) << static_cast<int>(way);
            EXPECT_NEAR(low->y, kept.y - 1, 1e-9) << static_cast<int>(way);
            EXPECT_NEAR(high->y, kept.y + 51, 1e-9) << static_cast<int>(way);
        }
    }
}

// Two arcs from (0.0003, -10) to (0.0003, 10) round the right, their centres 0.00045 and 0.00055
// to the right of the origin: they lie within 0.0001 of each other, and their ends, centres and
// lengths (31.4162 and 31.4164) are the same to the last digit of the program, though their
// middles, 10.00045 and 10.00055 to the right, are not. The one drawn first is cut, the way it is
// drawn, and the other passed over.
TEST_F(Promise, OfCopiesTheSameToTheLastDigitTheOneDrawnFirstIsCut) {
    const auto arc_about = [](double center) {
        const double radius = std::hypot(center - 0.0003, 10);
        return side{type_arc, {{0.0003, -10}, {center + radius, 0}, {0.0003, 10}}};
    };
    const QString torch_on = "M3 S100.000\nG4 P0.5 (delay)\nG1 Z1.000 F500.000\n";
    const QString up = "G0 X0.000 Y-10.000 Z2.000\n" + torch_on +
                       "G3 X0.000 Y10.000 Z1.000 I0.000 J10.000 F1500.000\n";
    const QString down = "G0 X0.000 Y10.000 Z2.000\n" + torch_on +
                         "G2 X0.000 Y-10.000 Z1.000 I0.000 J-10.000 F1500.000\n";
    for (const double first_center : {0.00045, 0.00055}) {
        for (const bool first_turned : {false, true}) {
            for (const bool second_turned : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "first about " << first_center << (first_turned ? ", turned" : "")
                             << (second_turned ? ", second turned" : ""));
                start("action_new_file");
                side first = arc_about(first_center);
                side second = arc_about(0.001 - first_center);
                if (first_turned)
                    turn_round(first);
                if (second_turned)
                    turn_round(second);
                const int first_row = draw_part({{first}}).front();
                const int second_row = draw_part({{second}}).front();
                EXPECT_THAT(produce(), says(first_turned ? down : up));
                EXPECT_EQ(status_line(), "mode cam 1 object lies on another and is passed over; "
                                         "contour 1 open, cut on the line");
                EXPECT_EQ(cad_object(first_row).contour_id(), 1);
                EXPECT_EQ(cad_object(second_row).contour_id(), 0);
            }
        }
    }
}

// ---- Corners drawn past ----

// How many contours the rows make.
int contour_count(const std::vector<int>& rows) {
    std::set<int> numbers;
    for (const int row : rows)
        numbers.insert(cad_object(row).contour_id());
    return static_cast<int>(numbers.size());
}

// "contour 3", or "contours 2, 5", of the contours of the rows.
QString contours_of(const std::vector<int>& rows) {
    std::vector<int> numbers;
    for (const int row : rows)
        numbers.push_back(cad_object(row).contour_id());
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    QStringList each;
    for (const int number : numbers)
        each.append(QString::number(number));
    return QString("contour") + (each.size() > 1 ? "s " : " ") + each.join(", ");
}

// An outline of lines around a hole, and other lines beside it, each drawn as a line of its own.
struct outline_of_lines {
    std::vector<side> outline;
    std::vector<side> beside; // each cut on its line where it is drawn
    double gap = 0;           // that the status line names, or none
    point gap_at;
    figure closed_as = {}; // as it is cut where it closes, the lines beside cutting into it
};

std::map<std::string, outline_of_lines> outlines_with_corners_drawn_past() {
    const auto line = [](point from, point to) { return side{type_line, {from, to}}; };
    // Each side runs 0.3 past a corner, and the next starts on it; the corner at (100, 0) is open.
    const std::vector<side> past{line({0, 50}, {0, -0.3}), line({0, 0}, {98.5, 0}),
                                 line({100, 0}, {100, 50.3}), line({100, 50}, {-0.3, 50})};
    std::vector<side> closed_at_one = past;
    closed_at_one[3] = line({100, 50}, {0, 50});
    const std::vector<side> tee{line({205, 6}, {205, -1}), line({210, 5}, {205, 5}),
                                line({210, 0}, {205, 0})};
    const std::vector<side> plate_past{line({0, 0}, {100.3, 0}), line({100, 0}, {100, 50.3}),
                                       line({100, 50}, {-0.3, 50}), line({0, 50}, {0, -0.3})};
    // Its tip, 0.1 wide, lies on the plate's lowest side so far from a corner.
    const auto v = [&](double from_corner) {
        const double x = 100 - from_corner;
        return std::vector<side>{line({x, 0}, {95, -10}), line({x - 0.1, 0}, {103, -10})};
    };
    // The right side stops at this height: the gap is 10% of the length at 22.645.
    const auto open_right = [&](double height) {
        return std::vector<side>{line({0, 50}, {0, -0.3}), line({0, 0}, {100.3, 0}),
                                 line({100, 0}, {100, height}), line({100, 50}, {-0.3, 50})};
    };
    // Each side runs 0.3 past its corner; a stray ends on one 0.5 before the corner it runs past,
    // and on another side far from its ends.
    const auto with_a_stray = [&](const std::vector<vertex>& corners, size_t side_of_stray,
                                  point far_end) {
        const figure sides = with_corners_apart(polygon_of(corners), -0.3);
        const side& run_past = sides[side_of_stray];
        const point corner =
            run_past.points[1] - unit(run_past.points[1] - run_past.points[0]).value() * 0.3;
        const point near_end = corner + unit(run_past.points[0] - corner).value() * 0.5;
        return outline_of_lines{sides, {line(near_end, far_end)}, 0, {}, polygon_of(corners)};
    };
    std::vector<vertex> hexagon;
    for (int k = 0; k < 6; ++k)
        hexagon.push_back(
            {50 + 45 * std::cos(to_radians(60 * k)), 25 + 45 * std::sin(to_radians(60 * k))});
    const std::vector<vertex> l_plate{{0, 0}, {100, 0}, {100, 50}, {80, 50}, {80, 80}, {0, 80}};
    // The corners at (70, 5) and (74, 9) of these sides are drawn past by a hatch of two lines.
    const std::vector<side> hatched{line({74, 9}, {74, 5}), line({74, 5}, {70, 5}),
                                    line({70.1081, 5}, {74, 8.8919}), line({70.98, 5}, {74, 8.02})};
    outline_of_lines stray_beside_a_hatch =
        with_a_stray({{0, 0}, {100, 0}, {100, 50}, {0, 50}}, 3, {39.5, 50});
    stray_beside_a_hatch.beside.insert(stray_beside_a_hatch.beside.end(), hatched.begin(),
                                       hatched.end());
    // The right side in two pieces, the lower a stub past the corner.
    const std::vector<side> right_in_two{line({0, 0}, {100, 0}), line({0, 0}, {0, 50}),
                                         line({0, 50}, {100, 50}), line({100, -0.4}, {100, 50})};
    const side& stub = line({100, -1.6}, {100, -0.4});
    std::vector<side> right_in_two_open = right_in_two;
    right_in_two_open[1] = line({0, 0}, {0, 48.5});
    // The bottom ends on the right side, which starts 0.4 below it; a tee ends on the bottom 0.5
    // before that corner, and the left side stops 1.5 short.
    const std::vector<side> ending_on_a_side{line({0, 0}, {100, 0}), line({100, -0.4}, {100, 50.3}),
                                             line({100, 50}, {-0.3, 50}), line({0, 50}, {0, 1.5})};
    const std::vector<side> both_past{line({-0.3, 0}, {100.3, 0}), line({100, -0.3}, {100, 50.3}),
                                      line({100.3, 50}, {-0.3, 50}), line({0, 50.3}, {0, -0.3})};
    // A diagonal from a corner that two sides close, and a line beside it whose end lies on a side
    // 0.9 from that corner.
    const std::vector<side> plate{line({0, 50}, {100, 50}), line({100, 50}, {100, 0}),
                                  line({100, 0}, {0, 0}), line({0, 0}, {0, 50})};
    const std::vector<side> diagonals{line({0, 0}, {50, 50}), line({0, 0.9}, {49.1, 50})};
    // Open at its top left, off the whole millimetre; a line ends on its bottom 0.3 from a corner
    // that two sides close.
    std::vector<side> open_l{line({0, 0}, {100, 0}),      line({100, 0}, {100, 50}),
                             line({100, 50}, {49.7, 50}), line({50, 50}, {50, 100}),
                             line({50, 100}, {0, 100}),   line({0, 97}, {0, 0})};
    side below_open_l = line({99.7, 0}, {95, -20});
    for (side* shape :
         {&open_l[0], &open_l[1], &open_l[2], &open_l[3], &open_l[4], &open_l[5], &below_open_l})
        for (point& p : shape->points)
            p = p + point{0.5, 0.5};
    // The bottom runs 0.5 past the right side, whose end lies on it, as does that of a line below
    // it, 0.06 from the right side's, as near the corner, nearer by 0.04 or farther by 0.06.
    // Moved down by 1, the right side's end lies in another whole millimetre than the corner.
    const auto side_and_line_below = [&](double nearer, double down = 0) {
        outline_of_lines drawing{{line({0, 0}, {100.5, 0}), line({100, 0.03}, {100, 50}),
                                  line({100, 50}, {0, 50}), line({0, 50}, {0, 0})},
                                 {line({100 + nearer, -0.03}, {100 + nearer, -20})},
                                 0,
                                 {},
                                 rectangle_of({0, -down}, {100, 50 - down})};
        for (std::vector<side>* lines : {&drawing.outline, &drawing.beside})
            *lines = placed({*lines}, 0, {0, -down})[0];
        return drawing;
    };
    // The top runs 0.09 past the left side, whose end lies on it; a diagonal starts at the top's
    // end. Beside a diagonal from a corner that two sides close, a line starts as near it.
    const std::vector<side> top_past{line({0.09, 0}, {100, 0}), line({100, 0}, {100, 50}),
                                     line({100, 50}, {0, 50}), line({0.09, 50}, {0.09, 0})};
    const std::vector<side> diagonals_near{line({0, 0}, {50, 50}), line({0, 0.09}, {49.91, 50})};
    // The right side ends on a diagonal from the top's start, 0.13 from it and 0.066 below the top.
    const std::vector<side> right_short{line({0, 0}, {99.89, 0}), line({99.89, 0}, {99.89, 49.934}),
                                        line({100, 50}, {0, 50}), line({0, 50}, {0, 0})};
    return {
        {"every corner drawn past", {plate_past, {}, 0, {}, rectangle_of({0, 0}, {100, 50})}},
        {"a side running 0.09 past the next to a corner that a diagonal starts from",
         {top_past, {line({0, 50}, {20, 30})}, 0, {}, rectangle_of({0.09, 0}, {100, 50})}},
        {"a side ending 0.13 short of a corner, on a diagonal from there",
         {right_short, {line({100, 50}, {85, 41})}, 0, {}, rectangle_of({0, 0}, {99.89, 50})}},
        {"a diagonal from a corner, and a line beside it ending 0.09 from that corner",
         {plate, diagonals_near, 0, {}, rectangle_of({0, 0}, {100, 50})}},
        {"every corner drawn past on both sides",
         {both_past, {}, 0, {}, rectangle_of({0, 0}, {100, 50})}},
        {"a tee before a corner that lies on the next side, and one corner open",
         {ending_on_a_side, {line({99.5, 0}, {99.5, -2})}, 1.5, {0, 0.75}}},
        {"a stray ending on a side 0.5 before a corner it is drawn past",
         with_a_stray({{0, 0}, {100, 0}, {100, 50}, {0, 50}}, 3, {39.5, 50})},
        {"a triangle with a stray ending before a corner drawn past",
         with_a_stray({{-30, -10}, {130, -10}, {50, 80}}, 2, {66, 62})},
        {"a hexagon with a stray ending before a corner drawn past",
         with_a_stray(hexagon, 2, {50, 25 - 45 * std::sin(to_radians(60))})},
        {"an L-shaped plate with a stray ending before a corner drawn past",
         with_a_stray(l_plate, 5, {30, 80})},
        {"a stray ending before a corner drawn past, beside a hatch", stray_beside_a_hatch},
        {"a side drawn in two pieces past a corner",
         {right_in_two, {stub}, 0, {}, rectangle_of({0, 0}, {100, 50})}},
        {"a side drawn in two pieces past a corner, and the plate open at another",
         {right_in_two_open, {stub}, 1.5, {0, 49.25}}},
        {"corners drawn past and one open", {past, {}, 1.5, {99.25, 0}}},
        {"corners drawn past, one drawn closed and one open", {closed_at_one, {}, 1.5, {99.25, 0}}},
        {"corners drawn past and one open, beside a tee", {past, tee, 1.5, {99.25, 0}}},
        {"corners drawn past and a gap just under a tenth of the length",
         {open_right(22.7), {}, 27.3, {100, 36.35}}},
        {"corners drawn past and a gap just over a tenth of the length",
         {open_right(22.6), {}, 0, {}}},
        {"corners drawn past, and a V ending on a side 0.5 from a corner",
         {plate_past, v(0.5), 0, {}, rectangle_of({0, 0}, {100, 50})}},
        {"two sides, a line 0.1081 from their ends and another 1.02 from them",
         {{line({4, 4}, {4, 0}), line({4, 0}, {0, 0}), line({0.1081, 0}, {4, 3.8919})},
          {line({1.02, 0}, {4, 2.98})},
          0,
          {},
          polygon_of({{0.1081, 0}, {4, 0}, {4, 3.8919}})}},
        {"a diagonal from a corner, and a line beside it ending 0.9 from that corner",
         {plate, diagonals, 0, {}, rectangle_of({0, 0}, {100, 50})}},
        {"a line across a corner from a side to the far end of the next, which runs past it",
         {{line({0, 0}, {65.9385, 0}), line({65.9385, 0}, {66.1961, 88.7498}),
           line({65.9385, 88.6735}, {0.0447, 88.6285}), line({0, 88.6735}, {0, -0.1966}),
           line({65.7773, 88.6735}, {65.9385, 88.5123})},
          {},
          0,
          {},
          polygon_of(
              {{0, 0}, {65.9385, 0}, {66.1947, 88.2561}, {65.7774, 88.6734}, {0, 88.6285}})}},
        {"a corner drawn past, and a stray whose end lies 0.58 from the end drawn past",
         {{line({-0.5, 0}, {100, 0}), line({100, 0}, {100, 50}), line({100, 50}, {0, 50}),
           line({0, 50}, {0, 0})},
          {line({-0.8, -0.5}, {-10, -10})},
          0,
          {},
          rectangle_of({0, 0}, {100, 50})}},
        {"a corner falling short by 0.5, and a stray ending on a side 0.4 before it",
         {{line({100, 0}, {0, 0}), line({0, 0.5}, {0, 50}), line({0, 50}, {100, 50}),
           line({100, 50}, {100, 0})},
          {line({0, 0.9}, {10, 5})},
          0,
          {},
          rectangle_of({0, 0}, {100, 50})}},
        {"an open plate off the millimetre, a line ending on it 0.3 from a closed corner",
         {open_l, {below_open_l}, 3, {0.5, 99}}},
        {"a side and a line below it ending as near a corner drawn past", side_and_line_below(0)},
        {"a side and a line below it ending as near a corner drawn past, 1 lower",
         side_and_line_below(0, 1)},
        {"a side and a line below it ending 0.04 nearer a corner drawn past",
         side_and_line_below(0.04)},
        {"a side and a line below it ending 0.06 farther from a corner drawn past",
         side_and_line_below(-0.06)},
        {"two sides, a line 0.1081 from their ends, and one beside it to the other corner",
         {{line({4, 4}, {4, 0}), line({4, 0}, {0, 0}), line({0.1081, 0}, {4, 3.8919})},
          {line({0.5, 0}, {4, 0.5})},
          0,
          {},
          polygon_of({{0.1081, 0}, {4, 0}, {4, 3.8919}})}},
        {"two sides, a line 0.1081 from their ends, and one beside it 1.02 from the far end",
         {{line({4, 4}, {4, 0}), line({4, 0}, {0, 0}), line({0.1081, 0}, {4, 3.8919})},
          {line({0.5, 0}, {4, 2.98})},
          0,
          {},
          polygon_of({{0.1081, 0}, {4, 0}, {4, 3.8919}})}},
    };
}

// The gaps that the status line names on a drawn line: a gap must lie where no line is drawn.
QStringList gaps_on_the_lines(const QString& status, const std::vector<side>& lines) {
    static const QRegularExpression gap(R"(with a gap \S+ wide at (\([^)]*\)))");
    QStringList faults;
    for (auto match = gap.globalMatch(status); match.hasNext();) {
        const QString place = match.next().captured(1);
        const point at = places_in(place).front();
        if (std::any_of(lines.begin(), lines.end(), [&](const side& shape) {
                return gap_to_line(at, shape.points) <= on_the_line;
            }))
            faults.append("a gap is named on a drawn line at " + place);
    }
    return faults;
}

// Where the gap is named, the hole inside the outline is cut as an outline. The lines beside it are
// cut where they are drawn.
TEST_F(Promise, AnOutlineWithItsCornersDrawnPastIsOpenOnlyAtItsGap) {
    std::mt19937 random(7);
    const figure hole = circle_of({50, 25}, 10);
    for (const auto& [name, drawing] : outlines_with_corners_drawn_past()) {
        SCOPED_TRACE(name);
        for (const auto& [way, degrees, saved] :
             {std::tuple(order::as_listed, 0.0, false), std::tuple(order::reversed, 0.0, false),
              std::tuple(order::shuffled, 0.0, true), std::tuple(order::shuffled, 0.0, false),
              std::tuple(order::shuffled, 0.0, false), std::tuple(order::shuffled, 90.0, true),
              std::tuple(order::shuffled, 90.0, false), std::tuple(order::reversed, 90.0, true),
              std::tuple(order::shuffled, 37.0, false), std::tuple(order::shuffled, 37.0, false),
              std::tuple(order::shuffled, 37.0, false)}) {
            const point shift = degrees == 0 ? point{} : point{2345.678, -1234.567};
            // The hole, the outline and the lines beside it, each with its place in the drawing.
            std::vector<std::pair<side, size_t>> objects;
            for (const std::vector<side>* lines : {&drawing.outline, &drawing.beside})
                for (const side& shape : *lines)
                    objects.emplace_back(placed({{shape}}, degrees, shift)[0][0], objects.size());
            if (way == order::reversed)
                std::reverse(objects.begin(), objects.end());
            if (way == order::shuffled)
                std::shuffle(objects.begin(), objects.end(), random);
            start("action_new_file");
            const part figures = placed({hole}, degrees, shift);
            const std::vector<int> hole_rows = draw_part(figures);
            std::vector<int> rows(objects.size());
            std::vector<side> lines;
            std::vector<side> lines_beside;
            for (auto& [shape, index] : objects) {
                if (way == order::reversed || (way == order::shuffled && random() % 2 == 0))
                    turn_round(shape);
                rows[index] = draw_part({{shape}}).front();
                lines.push_back(shape);
                if (index >= drawing.outline.size())
                    lines_beside.push_back(shape);
            }
            if (saved)
                save_and_open();

            const std::vector<int> outline_rows(rows.begin(),
                                                rows.begin() + drawing.outline.size());
            const std::vector<int> beside_rows(rows.begin() + drawing.outline.size(), rows.end());
            // The contours are numbered as they are found.
            const QString program = produce();
            // Where the outline neither closes nor is open at a gap, each of its lines is open on
            // its own, as those beside it are.
            const bool is_closed = !drawing.closed_as.empty();
            std::vector<int> open_rows = drawing.gap > 0 || is_closed ? beside_rows : rows;
            QStringList notes;
            if (!open_rows.empty())
                notes.append(
                    contours_of(open_rows) + " open, cut on the line" +
                    (is_closed ? ", cutting into " + contours_of({rows.front()}) : QString()));
            if (drawing.gap > 0) {
                const point at = rotated(drawing.gap_at, degrees) + shift;
                notes.append(contours_of({outline_rows.front()}) +
                             QString(" open, cut on the line, with a gap %1 wide at %2, so ")
                                 .arg(drawing.gap)
                                 .arg(place_text(saved ? kept_by_file(at) : at)) +
                             contours_of(hole_rows) + " inside it is cut as an outline");
                open_rows.push_back(outline_rows.front());
            }
            const part closed = placed({drawing.closed_as, hole}, degrees, shift);
            EXPECT_THAT(is_closed ? faults_in_cutting(closed, {rows.front(), hole_rows.front()},
                                                      contour_count(open_rows), notes.join("; "))
                                  : faults_in_cutting(figures, hole_rows, contour_count(open_rows),
                                                      notes.join("; ")),
                        IsEmpty())
                << static_cast<int>(way) << degrees;
            EXPECT_THAT(gaps_on_the_lines(status_line(), lines), IsEmpty());
            std::vector<burn> burns_beside;
            for (const burn& cut : read_burns(program))
                if (std::any_of(beside_rows.begin(), beside_rows.end(), [&](int row) {
                        return cad_object(row).contour_id() == cut.contour;
                    }))
                    burns_beside.push_back(cut);
            EXPECT_THAT(strays_from_the_lines(lines_beside, burns_beside, on_the_line), IsEmpty());
        }
    }
}

// ---- Sides drawn in pieces that overlap ----

// As listed, reversed or shuffled, each line either way round; turned and moved far off; saved and
// opened again.
struct placement {
    order way;
    double degrees;
    bool saved;
};

constexpr placement placements[] = {
    {order::as_listed, 0, false}, {order::reversed, 0, false}, {order::shuffled, 0, true},
    {order::shuffled, 0, false},  {order::shuffled, 0, false}, {order::shuffled, 90, true},
    {order::shuffled, 90, false}, {order::reversed, 90, true}, {order::shuffled, 37, false},
    {order::shuffled, 37, false}, {order::shuffled, 37, false}};

point shift_of(const placement& how) {
    return how.degrees == 0 ? point{} : point{2345.678, -1234.567};
}

// The lines turned and moved as the placement says, then in its order.
std::vector<side> placed_in_order(std::vector<side> lines, const placement& how,
                                  std::mt19937& random) {
    lines = placed({lines}, how.degrees, shift_of(how))[0];
    if (how.way == order::reversed) {
        std::reverse(lines.begin(), lines.end());
        std::for_each(lines.begin(), lines.end(), turn_round);
    }
    if (how.way == order::shuffled) {
        std::shuffle(lines.begin(), lines.end(), random);
        for (side& shape : lines)
            if (random() % 2 == 0)
                turn_round(shape);
    }
    return lines;
}

// A plate whose sides are drawn as lines, some in pieces, around a hole.
struct plate_in_pieces {
    std::vector<side> lines;
    figure closed_as; // as it is cut where it closes
    double gap = 0;   // where it is open, that the status line names
    point gap_at = {};
};

std::map<std::string, plate_in_pieces> plates_with_a_side_in_pieces() {
    const auto line = [](point from, point to) { return side{type_line, {from, to}}; };
    const figure plate = rectangle_of({0, 0}, {100, 50});
    // The right side from (100, 0) to (100, 30), and from below 30 to (100, 50).
    const auto overlapping_by = [&](double overlap) {
        return std::vector<side>{line({0, 0}, {100, 0}), line({100, 0}, {100, 30}),
                                 line({100, 30 - overlap}, {100, 50}), line({100, 50}, {0, 50}),
                                 line({0, 50}, {0, 0})};
    };
    std::vector<side> open_left = overlapping_by(1.5);
    open_left.back() = line({0, 50}, {0, 3});
    const std::vector<side> past{line({0, 0}, {100.3, 0}), line({100, 0}, {100, 30}),
                                 line({100, 28.5}, {100, 50.3}), line({100, 50}, {-0.3, 50}),
                                 line({0, 50}, {0, -0.3})};
    // Both ends of the overlap lie in the square millimetre from (60, 59), where they meet.
    const std::vector<side> triangle{line({0, 0}, {120, 0}), line({120, 0}, {60.05, 59.95}),
                                     line({60.9, 59.1}, {0, 120}), line({0, 120}, {0, 0})};
    return {
        {"the right side in pieces that overlap by 1.5", {overlapping_by(1.5), plate}},
        {"the right side in pieces that overlap by just over a millimetre",
         {overlapping_by(1.01), plate}},
        {"the right side in pieces that overlap by a millimetre", {overlapping_by(1), plate}},
        {"the right side in pieces as long as each other that overlap by 5",
         {{line({0, 0}, {100, 0}), line({100, 0}, {100, 27.5}), line({100, 22.5}, {100, 50}),
           line({100, 50}, {0, 50}), line({0, 50}, {0, 0})},
          plate}},
        {"the right side in three pieces, each overlapping the next by 2",
         {{line({0, 0}, {100, 0}), line({100, 0}, {100, 20}), line({100, 18}, {100, 35}),
           line({100, 33}, {100, 50}), line({100, 50}, {0, 50}), line({0, 50}, {0, 0})},
          plate}},
        {"the right side in pieces that overlap by 1.5, and every corner drawn past",
         {past, plate}},
        {"the right side in pieces that overlap by 1.5, and the left side 3 short",
         {open_left, {}, 3, {0, 1.5}}},
        {"a diagonal side in pieces that overlap by 1.2",
         {triangle, polygon_of({{0, 0}, {120, 0}, {0, 120}})}},
    };
}

// Pieces of a side that lie in line and overlap are one side, cut once, wherever a gap is.
TEST_F(Promise, ASideDrawnInPiecesThatOverlapIsCutAsOneSide) {
    std::mt19937 random(9);
    const figure hole = circle_of({50, 25}, 10);
    for (const auto& [name, drawing] : plates_with_a_side_in_pieces()) {
        SCOPED_TRACE(name);
        for (const placement& how : placements) {
            start("action_new_file");
            const part figures = placed({hole}, how.degrees, shift_of(how));
            const int hole_row = draw_part(figures).front();
            const std::vector<side> lines = placed_in_order(drawing.lines, how, random);
            const int line_row = draw_part({lines}).front();
            if (how.saved)
                save_and_open();
            const bool is_closed = !drawing.closed_as.empty();
            const point at = rotated(drawing.gap_at, how.degrees) + shift_of(how);
            const QString remark =
                is_closed ? QString()
                          : QString("contour 2 open, cut on the line, with a gap %1 wide at %2, so "
                                    "contour 1 inside it is cut as an outline")
                                .arg(drawing.gap)
                                .arg(place_text(how.saved ? kept_by_file(at) : at));
            const part closed = placed({drawing.closed_as, hole}, how.degrees, shift_of(how));
            EXPECT_THAT(is_closed ? faults_in_cutting(closed, {line_row, hole_row})
                                  : faults_in_cutting(figures, {hole_row}, 1, remark),
                        IsEmpty())
                << static_cast<int>(how.way) << " " << how.degrees << " " << how.saved;
            EXPECT_THAT(gaps_on_the_lines(status_line(), lines), IsEmpty());
        }
    }
}

// Lines drawn on their own, cut on the line.
struct lines_in_line {
    std::vector<side> lines;
    QString remark;                               // of the status line, after "mode cam"
    double burnt = 0;                             // the length burnt
    std::vector<std::pair<int, int>> joined = {}; // the lines of the list that overlap and meet
};

std::map<std::string, lines_in_line> lines_that_run_on_in_line() {
    const auto line = [](point from, point to) { return side{type_line, {from, to}}; };
    const point turned = point{28.5, 0} + polar(21.5, 0.5);
    return {
        {"two lines that overlap by 1.5",
         {{line({0, 0}, {30, 0}), line({28.5, 0}, {50, 0})},
          "contour 1 open, cut on the line",
          50,
          {{0, 1}}}},
        {"two lines as long as each other that overlap by 2",
         {{line({0, 0}, {25, 0}), line({23, 0}, {48, 0})},
          "contour 1 open, cut on the line",
          48,
          {{0, 1}}}},
        {"three lines, each overlapping the next by 2",
         {{line({0, 0}, {20, 0}), line({18, 0}, {35, 0}), line({33, 0}, {50, 0})},
          "contour 1 open, cut on the line",
          50,
          {{0, 1}, {1, 2}}}},
        {"two lines that overlap by 1.5, the second 0.04 aside",
         {{line({0, 0}, {30, 0}), line({28.5, 0.04}, {50, 0.04})},
          "contour 1 open, cut on the line",
          30 + distance({30, 0}, {50, 0.04}),
          {{0, 1}}}},
        {"two lines that overlap by 1.5, the second 0.06 aside",
         {{line({0, 0}, {30, 0}), line({28.5, 0.06}, {50, 0.06})},
          "contours 1, 2 open, cut on the line",
          51.5}},
        {"two lines that overlap by 1.5, the second turned by half a degree",
         {{line({0, 0}, {30, 0}), line({28.5, 0}, turned)},
          "contours 1, 2 open, cut on the line",
          51.5}},
        {"two lines that overlap by 1.5, one meeting a third",
         {{line({0, 0}, {30, 0}), line({28.5, 0}, {50, 0}), line({30, 0}, {30, 10})},
          "contours 1, 2 open, cut on the line",
          61.5}},
        {"two lines that overlap by 1.5, one ending on a third",
         {{line({0, 0}, {30, 0}), line({28.5, 0}, {50, 0}), line({30, -5}, {30, 5})},
          "contours 1, 2, 3 open, cut on the line",
          61.5}},
        {"two lines that overlap by 1.5, one ending 0.5 from a third",
         {{line({0, 0}, {30, 0}), line({28.5, 0}, {50, 0}), line({30, 0.5}, {30, 10})},
          "contours 1, 2, 3 open, cut on the line",
          61}},
        {"two lines in line that meet",
         {{line({0, 0}, {30, 0}), line({30, 0}, {50, 0})}, "contour 1 open, cut on the line", 50}},
        {"two lines in line with a gap of 1.5",
         {{line({0, 0}, {30, 0}), line({31.5, 0}, {50, 0})},
          "contours 1, 2 open, cut on the line",
          48.5}},
    };
}

// Of two lines that overlap, the one that is cut as drawn: the longer, or of two as long to the
// program's last digit, the one whose leftmost end, the lower of two as far left, lies farther left
// and then lower. Returns that line's end that lies on the other.
point where_overlapping_lines_meet(const side& a, const side& b) {
    const auto digits = [](double value) { return std::round(value / 0.001); };
    const auto length_of = [&](const side& shape) {
        return digits(distance(shape.points[0], shape.points[1]));
    };
    const auto leftmost = [&](const side& shape) {
        const auto place = [&](point p) { return std::pair(digits(p.x), digits(p.y)); };
        return std::min(place(shape.points[0]), place(shape.points[1]));
    };
    const bool a_stays =
        length_of(a) != length_of(b) ? length_of(a) > length_of(b) : leftmost(a) < leftmost(b);
    const side& stays = a_stays ? a : b;
    const std::vector<point>& other = (a_stays ? b : a).points;
    const point first = stays.points[0];
    const point second = stays.points[1];
    return gap_to_line(first, other) < gap_to_line(second, other) ? first : second;
}

// Whether the torch turns, or could turn, at the place.
bool turns_at(const std::vector<burn>& burns, point place) {
    return std::any_of(burns.begin(), burns.end(), [&](const burn& cut) {
        return std::any_of(cut.points.begin(), cut.points.end(),
                           [&](point p) { return distance(p, place) < 0.002; });
    });
}

// Lines that lie in line and overlap are cut once, as one line that turns at the end of the line
// that stays, whatever the order they are drawn in. Other lines in line are cut each on its own.
TEST_F(Promise, LinesInLineThatOverlapAreCutOnceAsOneLine) {
    std::mt19937 random(10);
    for (const auto& [name, drawing] : lines_that_run_on_in_line()) {
        SCOPED_TRACE(name);
        for (const placement& how : placements) {
            // Each line keeps its place in the list, to find it again.
            std::vector<side> listed = placed({drawing.lines}, how.degrees, shift_of(how))[0];
            std::vector<size_t> drawn_order(listed.size());
            std::iota(drawn_order.begin(), drawn_order.end(), 0);
            if (how.way == order::reversed)
                std::reverse(drawn_order.begin(), drawn_order.end());
            if (how.way == order::shuffled)
                std::shuffle(drawn_order.begin(), drawn_order.end(), random);
            start("action_new_file");
            for (const size_t index : drawn_order) {
                side shape = listed[index];
                if (how.way == order::reversed || (how.way == order::shuffled && random() % 2))
                    turn_round(shape);
                draw_part({{shape}});
            }
            if (how.saved) {
                save_and_open();
                for (side& shape : listed)
                    for (point& p : shape.points)
                        p = kept_by_file(p);
            }
            const std::vector<burn> burns = read_burns(produce());
            EXPECT_EQ(status_line(), "mode cam " + drawing.remark) << how.degrees << how.saved;
            EXPECT_THAT(strays_from_the_lines(listed, burns, on_the_line), IsEmpty());
            EXPECT_NEAR(burnt_length(burns), drawing.burnt, 0.01);
            for (const auto& [first, second] : drawing.joined) {
                const point joint = where_overlapping_lines_meet(listed[first], listed[second]);
                EXPECT_TRUE(turns_at(burns, joint)) << place_text(joint).toStdString();
            }
        }
    }
}

// ---- Random outlines ----

class outline_maker {
public:
    explicit outline_maker(int seed) : random(seed) {}

    double between(double low, double high) {
        return std::uniform_real_distribution(low, high)(random);
    }

    figure simple_figure() {
        for (;;) {
            const int kind = random() % 5;
            figure sides = kind == 0 ? skyline() : kind == 1 ? blob() : star(kind);
            if (is_simple(sides))
                return sides;
        }
    }

    std::mt19937 random;

private:
    std::vector<point> around(int count, double roughness) {
        const double size = between(3, 40);
        std::vector<point> points;
        for (int i = 0; i < count; ++i)
            points.push_back(
                polar(size * between(1 - roughness, 1), (i + between(0, 0.99)) * 360 / count));
        return points;
    }

    // Of a few lines, of lines and arcs, or of many short lines.
    figure star(int kind) {
        const bool is_rough = kind == 4;
        std::vector<vertex> vertices;
        for (const point p : around(is_rough ? 50 + random() % 200 : 3 + random() % 14,
                                    between(0, is_rough ? 0.1 : 0.9)))
            vertices.push_back({p.x, p.y, kind == 3 && random() % 2 ? between(-200, 200) : 0});
        return polygon_of(vertices);
    }

    figure blob() { return spline_through(around(3 + random() % 8, 0.8)); }

    // On a grid of half millimetres, where gaps are exactly as wide as a tool and arcs tangent.
    figure skyline() {
        const auto halves = [&](int most) { return (1 + random() % most) * 0.5; };
        std::vector<vertex> vertices{{0, -halves(8)}};
        double x = 0;
        for (int tower = 2 + random() % 8; tower > 0; --tower) {
            const double height = halves(12);
            if (height != vertices.back().y)
                vertices.push_back({x, height});
            vertices.back().sweep = std::array{0, 0, 180, -180, 90, -90}[random() % 6];
            vertices.push_back({x += halves(8), height});
        }
        vertices.push_back({x, vertices.front().y});
        return polygon_of(vertices);
    }
};

// RAVELIN_SEEDS=first,count tries other outlines, or more.
TEST_F(Promise, HoldsForRandomOutlinesAndHoles) {
    const QString seeds = qEnvironmentVariable("RAVELIN_SEEDS", "0,120");
    const int first = seeds.section(',', 0, 0).toInt();
    for (int seed = first; seed < first + seeds.section(',', 1).toInt(); ++seed) {
        outline_maker maker(seed);
        part figures{maker.simple_figure()};
        if (seed % 2 == 1)
            figures.push_back(rectangle_of({-150, -150}, {150, 150}));
        if (seed % 3 > 0)
            figures = placed(figures, maker.between(0, 360), polar(maker.between(0, 800), seed));
        use_tool(std::array{0.0, 0.2, 1.0, 2.0, 3.0, maker.between(0, 8)}[maker.random() % 6]);
        use_lead_in(std::array{0, 2, 5, 5, 20}[maker.random() % 5]);
        EXPECT_THAT(faults_of(figures, &maker.random, seed % 5 == 0), IsEmpty()) << "seed " << seed;
    }
}

figure scaled(figure sides, double factor) {
    for (side& shape : sides)
        for (point& p : shape.points)
            p = p * factor;
    return sides;
}

// An outline with holes, and islands in those, each as far from the others as the tool is wide.
TEST_F(Promise, HoldsForRandomOutlinesWithHolesAndIslands) {
    const QString seeds = qEnvironmentVariable("RAVELIN_SEEDS", "0,40");
    const int first = seeds.section(',', 0, 0).toInt();
    for (int seed = first; seed < first + seeds.section(',', 1).toInt(); ++seed) {
        outline_maker maker(seed);
        const double tool = std::array{0.0, 0.2, 1.0, 2.0, 3.0}[maker.random() % 5];
        part figures{scaled(maker.simple_figure(), 3)};
        for (int attempt = 0; attempt < 40 && figures.size() < 8; ++attempt) {
            const figure inner =
                placed({scaled(maker.simple_figure(), maker.between(0.2, 0.8))},
                       maker.between(0, 360), {maker.between(-90, 90), maker.between(-90, 90)})[0];
            if (std::all_of(figures.begin(), figures.end(), [&](const figure& other) {
                    return gap_between(inner, other) > tool + 0.05;
                }))
                figures.push_back(inner);
        }
        if (seed % 3 == 0)
            figures = placed(figures, maker.between(0, 360), polar(maker.between(0, 3000), seed));
        use_tool(tool);
        use_lead_in(std::array{0, 2, 5, 5, 20}[maker.random() % 5]);
        EXPECT_THAT(faults_of(figures, &maker.random, seed % 4 == 0), IsEmpty()) << "seed " << seed;
    }
}

TEST_F(Promise, DamagedRowsGiveAProgramOfFiniteNumbers) {
    const std::vector<double> extremes{0, 1e-300, 1e-9, 1e-3, 0.03, 1, 360, 9e6, 1e300};
    const QString seeds = qEnvironmentVariable("RAVELIN_SEEDS", "0,60");
    const int first = seeds.section(',', 0, 0).toInt();
    for (int seed = first; seed < first + seeds.section(',', 1).toInt(); ++seed) {
        SCOPED_TRACE(seed);
        outline_maker maker(seed);
        start("action_new_file");
        draw_part({maker.simple_figure(), maker.simple_figure(), circle_of({}, 5)});
        const size_t range = 3 + seed % (extremes.size() - 2);
        for (int damaged = 0; damaged < 12; ++damaged) {
            const cad_object row = damaged % 2
                                       ? add_object(static_cast<object_type>(maker.random() % 9))
                                       : cad_object(maker.random() % cad_counter);
            for (int column = 0; column < double_columns; ++column) {
                if (maker.random() % 3 == 0)
                    row.set_double_column(column, extremes[maker.random() % range] *
                                                      (maker.random() % 2 ? 1 : -1));
                row.set_int_column(10 + column % 20, maker.random() % 3);
            }
        }
        use_tool(extremes[maker.random() % extremes.size()]);
        use_lead_in(extremes[maker.random() % extremes.size()]);
        EXPECT_NO_THROW(read_burns(produce()));
    }
}

// Whether the controller's interpreter runs the program to its end; with its complaint if not.
testing::AssertionResult is_accepted_by_controller(const QString& file) {
    QProcess controller;
    controller.setProcessChannelMode(QProcess::MergedChannels);
    // It keeps its tool table in a file in the home directory, which runs at the same time would
    // share.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", QDir::currentPath());
    controller.setProcessEnvironment(environment);
    controller.start("rs274", {"-g", file});
    if (!controller.waitForFinished(120000))
        return testing::AssertionFailure() << "rs274 did not finish";
    const QString output = controller.readAll();
    if (controller.exitCode() != 0 || !output.right(500).contains("PROGRAM_END"))
        return testing::AssertionFailure() << output.right(500).toStdString();
    return testing::AssertionSuccess();
}

TEST_F(Promise, ARealControllerAcceptsThePrograms) {
    if (QStandardPaths::findExecutable("rs274").isEmpty())
        GTEST_SKIP() << "rs274 is not installed";
    std::mt19937 random(2);
    double x = 0;
    for (const auto& [name, figures] : real_parts())
        draw_part(placed(figures, random() % 360, {x += 300, 1000}), &random);
    for (const auto& [name, drawing] : shop_drawings()) {
        const shop_drawing turned = moved(drawing, random() % 360, {x += 300, 1000});
        draw_part(turned.drawn, &random);
        draw_part(turned.again, &random);
    }
    // A path that ends in a clockwise arc, without a post-processor's word for the retract.
    draw_part(placed({polygon_of({{0, 10}, {20, 10, -180}, {20, 0}, {0, 0, -180}})}, 0, {0, -100}));
    // A round hole with a hairline slit: an arc whose ends round to one point.
    const point lip = polar(10, 0.01);
    const part slit_hole{{{type_arc, {lip, {-10, 0}, {lip.x, -lip.y}}},
                          {type_line, {{lip.x, -lip.y}, {15, 0}}},
                          {type_line, {{15, 0}, lip}}},
                         circle_of({}, 30)};
    draw_part(placed(slit_hole, 0, {0, 100}));
    add_line({0, 0}, {10.1, 0.1});
    add_arc({20.8, 0.6}, 10, 0, 180); // its end meets the line's only by the whole millimetre
    add_arc({50, -50}, 10, 0, 0.02);  // open, its ends round to nearly one point
    add_arc({300, -50}, 100, 0, 359.998);
    // Objects beside parts: cut on their line, or left out.
    x = 0;
    for (const auto& [name, drawn] : stray_objects()) {
        draw_part(placed(drawn.figures, 0, {x += 300, -1000}));
        draw_part(placed(drawn.objects, 0, {x, -1000}));
    }
    save_and_open();
    produce();
    EXPECT_TRUE(is_accepted_by_controller("gcode_preview.txt"));

    // Random outlines, side by side, for tools of several sizes.
    for (const double diameter : {0.0, 0.2, 2.0, 7.0}) {
        SCOPED_TRACE(diameter);
        use_tool(diameter);
        start("action_new_file");
        for (int seed = 0; seed < 60; ++seed) {
            outline_maker maker(seed);
            draw_part(placed({maker.simple_figure()}, maker.between(0, 360), {seed * 100.0, 0}),
                      &maker.random);
        }
        produce();
        EXPECT_TRUE(is_accepted_by_controller("gcode_preview.txt"));
    }
    use_tool(2);
    start("action_new_file");
    read_rvd("part.rvd");
    produce();

    // The torch goes off at the gap that deleting a line of the path leaves, and on again after it.
    look_at({10, -89}, 4);
    move_to({10, -89});
    press(Qt::Key_Delete);
    push_button("toolButton_save_gcode");
    EXPECT_EQ(file_text("gcode.ngc").count("M3 "), file_text("gcode_preview.txt").count("M3 ") + 1);
    EXPECT_TRUE(is_accepted_by_controller("gcode.ngc"));
}

} // namespace
} // namespace ravelin
