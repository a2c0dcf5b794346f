#include "cam/contour_offset.h"
#include "cam/contour_recognize.h"
#include "cam/limits.h"
#include "ratio.h"
#include "support/objects.h"

#include <QRegularExpression>

#include <iostream>

namespace ravelin {
namespace {

constexpr int few_rows = 5000;
constexpr int many_rows = 40000;
constexpr double largest_ratio = 12;

void add_rectangle(point low, point high) {
    add_line(low, {high.x, low.y});
    add_line({high.x, low.y}, high);
    add_line(high, {low.x, high.y});
    add_line({low.x, high.y}, low);
}

// So close together, and with holes so small, that no usual lead-in fits.
void plates(int rows) {
    for (int plate = 0; plate < rows / 5; ++plate) {
        const point low{plate % 100 * 44.0, plate / 100 * 34.0};
        add_rectangle(low, low + point{40, 30});
        add_circle(low + point{20, 15}, 3);
    }
}

// The end of each side moved on along it by so much, or back where that is less than 0.
void plates_with_ends_moved(int rows, double along) {
    plates(rows);
    for (const cad_object row : committed_rows()) {
        if (row.type() == type_line) {
            const segment side = row.as_segment();
            row.set_end_point(side.end + unit(side.end - side.start).value() * along);
        }
    }
}

// As drawn by hand: each side stops 0.3 short of the next corner,
void plates_with_corners_apart(int rows) { plates_with_ends_moved(rows, -0.3); }

// or runs 0.3 past it, where the next side starts on it.
void plates_with_corners_drawn_past(int rows) { plates_with_ends_moved(rows, 0.3); }

void plates_in_a_sheet(int rows) {
    plates(rows - 5);
    add_rectangle({-20, -20}, {4500, 3000});
}

// Each of three lines, two of them ending on the third a millimetre from its ends.
void tees(int rows) {
    for (int tee = 0; tee < rows / 3; ++tee) {
        const point low{tee % 100 * 20.0, tee / 100 * 20.0};
        add_line(low + point{5, 6}, low + point{5, -1});
        add_line(low + point{10, 5}, low + point{5, 5});
        add_line(low + point{10, 0}, low + point{5, 0});
    }
}

void one_wavy_contour(int rows) {
    const auto vertex = [&](int i) {
        const double degrees = i % rows * 360.0 / rows;
        return polar(500 + 20 * std::sin(to_radians(25 * degrees)), degrees);
    };
    for (int i = 0; i < rows; ++i)
        add_line(vertex(i), vertex(i + 1));
}

// Its teeth are too fine for the tool, which passes each of them by.
void one_serrated_contour(int rows) {
    const int teeth = (rows - 3) / 2;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        add_line({tooth * 1.0, 10}, {tooth + 0.5, 9.6});
        add_line({tooth + 0.5, 9.6}, {tooth + 1.0, 10});
    }
    add_line({teeth * 1.0, 10}, {teeth * 1.0, 0});
    add_line({teeth * 1.0, 0}, {0, 0});
    add_line({0, 0}, {0, 10});
}

// Lines from one point, each drawn again 0.01 beside it.
void lines_from_one_point_pasted_again(int rows) {
    const int lines = rows / 2;
    for (int i = 0; i < lines; ++i) {
        const point along = polar(400, 360.0 * i / lines);
        const point aside = left_normal(along) * (0.01 / 400);
        add_line({}, along);
        add_line(aside, along + aside);
    }
}

bool is_cut_whole(const QString& status) { return status.trimmed() == "mode cam"; }

bool is_cut_on_its_lines(const QString& status) {
    static const QRegularExpression open(R"(^mode cam contours [\d, ]+ open, cut on the line$)");
    return open.match(status.trimmed()).hasMatch();
}

// Compares the work on many rows with the same work on few.
void compare_sizes(benchmark::State& state, void (*draw)(int rows),
                   const std::function<void(driver&)>& before,
                   const std::function<void(driver&)>& work,
                   bool (*is_right)(const QString& status) = is_cut_whole) {
    std::cout.setstate(std::ios::failbit); // the runs' own lines
    driver& user = fresh_window();
    user.install_starter_tables();
    const auto on = [&](int rows) {
        return timed_work{[&] { work(user); },
                          [&, rows] {
                              fresh_window().push_button("toolButton_produce_gcode");
                              draw(rows);
                              before(user);
                          }};
    };
    compare(state, on(many_rows), on(few_rows), largest_ratio);
    std::cout.clear();
    if (user.frame(); !is_right(user.status_line()))
        state.SkipWithError("not everything was cut");
}

void cam_run_of(benchmark::State& state, void (*draw)(int rows),
                bool (*is_right)(const QString& status) = is_cut_whole) {
    compare_sizes(
        state, draw, [](driver&) {}, [](driver&) { cam_run(); }, is_right);
}
BENCHMARK_CAPTURE(cam_run_of, plates, plates)->Apply(as_ratio);
BENCHMARK_CAPTURE(cam_run_of, plates_in_a_sheet, plates_in_a_sheet)->Apply(as_ratio);
BENCHMARK_CAPTURE(cam_run_of, plates_with_corners_apart, plates_with_corners_apart)
    ->Apply(as_ratio);
BENCHMARK_CAPTURE(cam_run_of, plates_with_corners_drawn_past, plates_with_corners_drawn_past)
    ->Apply(as_ratio);
BENCHMARK_CAPTURE(cam_run_of, one_wavy_contour, one_wavy_contour)->Apply(as_ratio);
BENCHMARK_CAPTURE(cam_run_of, tees, tees, is_cut_on_its_lines)->Apply(as_ratio);
BENCHMARK_CAPTURE(cam_run_of, one_serrated_contour, one_serrated_contour)->Apply(as_ratio);

// The first stage alone, which passes the copies over: the later stages, which cut the lines, take
// more than their number's worth of time where so many meet at one point.
void copies_at_one_point(benchmark::State& state) {
    cam_notes notes;
    const auto on = [&](int rows) {
        return timed_work{[&] {
                              renew_effort();
                              notes = {};
                              try {
                                  contour_recognize(notes);
                              } catch (const cam_refusal& refusal) {
                                  notes.add(refusal.what());
                              }
                          },
                          [rows] {
                              fresh_window();
                              lines_from_one_point_pasted_again(rows);
                          }};
    };
    compare(state, on(many_rows), on(few_rows), largest_ratio);
    if (!notes.html().contains(QString::number(many_rows / 2) + " objects lie on others"))
        state.SkipWithError("not every copy was passed over");
}
BENCHMARK(copies_at_one_point)->Apply(as_ratio);

void cam_tree_and_preview(benchmark::State& state) {
    compare_sizes(
        state, plates, [](driver&) { cam_run(); }, [](driver& user) { user.tick(); });
}
BENCHMARK(cam_tree_and_preview)->Apply(as_ratio);

} // namespace
} // namespace ravelin
