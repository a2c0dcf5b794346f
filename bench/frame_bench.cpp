#include "display/gl.h"
#include "draw/line.h"
#include "model/undo.h"
#include "ratio.h"
#include "support/objects.h"

namespace ravelin {
namespace {

// Short lines all over the view, none of them near the cursor, so that no snap ends its scan early.
std::vector<point> fill_view_with_lines(driver& user, int count) {
    user.move_to({-310, 190});
    std::vector<point> vertices;
    for (int i = 0; i < count; ++i) {
        const point start{i % 400 * 1.5 - 300, i / 400 % 250 * 1.4 - 175};
        const segment line = add_line(start, start + polar(5, i)).as_segment();
        vertices.insert(vertices.end(), {line.start, line.end});
    }
    user.frame();
    user.view().makeCurrent();
    return vertices;
}

void bare_gl_loop(const std::vector<point>& vertices) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw_vertices(GL_LINES, vertices);
    glFinish();
}

// The yardstick draws the same lines with bare GL calls in one go, through the same renderer on
// the same thread, so that the ratio tells what the frame adds to drawing them.
void frame_of_lines(benchmark::State& state) {
    driver& user = fresh_window();
    const std::vector<point> vertices = fill_view_with_lines(user, state.range());
    const auto frame = [&] {
        user.view().paintGL();
        glFinish();
    };
    compare(state, {frame}, {[&] { bare_gl_loop(vertices); }}, 1.5);
}
BENCHMARK(frame_of_lines)->Arg(10000)->Arg(max_committed_rows)->Apply(as_ratio);

// Room for a plain copy of every committed row.
struct row_copy {
    std::vector<int> ints = std::vector<int>(std::size_t{max_committed_rows} * int_columns);
    std::vector<double> doubles =
        std::vector<double>(std::size_t{max_committed_rows} * double_columns);
    std::vector<QString> texts = std::vector<QString>(max_committed_rows);
};

// What a press asks of the step on every row, done bare: the undo snapshot copies the row, and the
// snaps read its kind, its hover mark and its points to learn whether it is near the cursor. Plain
// loops on one thread, as the step runs, that decide nothing.
void bare_row_pass(row_copy& copy) {
    std::copy_n(&int_cad_array[0][0], cad_counter * int_columns, copy.ints.begin());
    std::copy_n(&double_cad_array[0][0], cad_counter * double_columns, copy.doubles.begin());
    std::copy_n(string_cad_array, cad_counter, copy.texts.begin());
    point sum;
    int marks = 0;
    for (const cad_object row : committed_rows()) {
        marks += row.type() + row.hovered();
        sum = sum + row.start_point() + row.end_point() + row.mid_point();
        for (const point p : row.quadrant_points())
            sum = sum + p;
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(marks);
}

// The step of a press, with its undo snapshot, over a full drawing. The yardstick makes the same
// pass over the rows bare, so that the ratio tells how much the snaps' tests of each row add to it;
// they may add no more than the pass itself costs. Near the origin, where the columns that a row
// does not use hold their zeros, the snaps must pass those by as quickly as anywhere else.
void tool_step_with_all_snaps(benchmark::State& state, point cursor) {
    driver& user = fresh_window();
    user.switch_all_snaps(true);
    user.start("action_line");
    fill_view_with_lines(user, max_committed_rows);
    user.move_to(cursor);
    user.view().makeCurrent();
    const auto step = [] {
        update_undo_array();
        line();
    };
    row_copy copy;
    compare(state, {step}, {[&] { bare_row_pass(copy); }}, 2);
}
BENCHMARK_CAPTURE(tool_step_with_all_snaps, far_from_every_row, point{-310, 190})->Apply(as_ratio);
BENCHMARK_CAPTURE(tool_step_with_all_snaps, near_the_origin, point{1.5, 1.5})->Apply(as_ratio);

} // namespace
} // namespace ravelin
