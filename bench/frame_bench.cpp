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

void tool_step_with_all_snaps(benchmark::State& state) {
    driver& user = fresh_window();
    user.switch_all_snaps(true);
    user.start("action_line");
    const std::vector<point> vertices = fill_view_with_lines(user, max_committed_rows);
    const auto step = [] {
        update_undo_array();
        line();
    };
    compare(state, {step}, {[&] { bare_gl_loop(vertices); }}, 1);
}
BENCHMARK(tool_step_with_all_snaps)->Apply(as_ratio);

} // namespace
} // namespace ravelin
