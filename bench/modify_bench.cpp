#include "ratio.h"
#include "support/objects.h"

namespace ravelin {
namespace {

// Work that grows in step with the rows takes 4 times as long on 4 times as many; quadratic work
// would take 16 times as long.
constexpr int growth = 4;
constexpr double limit = 6;

// A whole run of a tool through the window, previews and undo snapshots included, on every second
// one of `rows` lines.
void grows_with_rows(benchmark::State& state, const QString& action, int rows) {
    driver& user = fresh_window();
    const auto prepare = [&](int count) {
        user.start("action_new_file");
        for (int i = 0; i < count; ++i) {
            const point start{i % 400 * 1.5 - 300, i / 400 * 1.4 - 175};
            add_line(start, start + polar(5, i)).set_selected(i % 2 == 0);
        }
    };
    const auto run = [&] {
        user.start(action);
        user.press(Qt::Key_Return);
        user.click_at({0, 0});
        user.click_at({10, 10});
    };
    compare(state, {run, [&] { prepare(rows); }}, {run, [&] { prepare(rows / growth); }}, limit);
    if (!user.status_line().contains("enter for repeat") || user.status_line().contains("not fit"))
        state.SkipWithError("the tool did not do its work");
}

void move_half(benchmark::State& state) {
    grows_with_rows(state, "action_move", max_committed_rows);
}
BENCHMARK(move_half)->Apply(as_ratio);

// The copies fill the drawing to its last row.
void copy_half(benchmark::State& state) {
    grows_with_rows(state, "action_copy", max_committed_rows / 3 * 2);
}
BENCHMARK(copy_half)->Apply(as_ratio);

void delete_half(benchmark::State& state) {
    grows_with_rows(state, "action_delete", max_committed_rows);
}
BENCHMARK(delete_half)->Apply(as_ratio);

} // namespace

} // namespace ravelin
