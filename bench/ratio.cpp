#include "ratio.h"

#include <chrono>
#include <cstdlib>

namespace ravelin {
namespace {

driver* the_window = nullptr;

double seconds_of(const timed_work& work) {
    work.prepare();
    const auto begin = std::chrono::steady_clock::now();
    work.run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

} // namespace

driver& fresh_window() {
    driver& user = *the_window;
    user.start("action_new_file");
    user.switch_all_snaps(false);
    mode_cad = true;
    mode_cam = false;
    user.look_at({}, 2);
    return user;
}

void compare(benchmark::State& state, const timed_work& work, const timed_work& yardstick,
             double limit) {
    double best_work = HUGE_VAL;
    double best_yardstick = HUGE_VAL;
    while (state.KeepRunning()) {
        best_yardstick = std::min(best_yardstick, seconds_of(yardstick));
        const double seconds = seconds_of(work);
        best_work = std::min(best_work, seconds);
        state.SetIterationTime(seconds);
    }
    const double ratio = best_work / best_yardstick;
    state.SetLabel(QString::asprintf("%.1f ms / %.1f ms = %.2f, %s %g", best_work * 1000,
                                     best_yardstick * 1000, ratio,
                                     ratio <= limit ? "within" : "ABOVE", limit)
                       .toStdString());
}

void as_ratio(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace ravelin

int main(int argc, char* argv[]) {
    // The software renderer reads this as it loads. Left to itself it draws on as many threads as
    // the machine has cores, while the program runs on one; with none of its own it draws on the
    // program's thread, so that a ratio with a draw in it reads alike on any number of cores, busy
    // or idle.
    setenv("LP_NUM_THREADS", "0", 1);
    benchmark::Initialize(&argc, argv);
    ravelin::driver user;
    ravelin::the_window = &user;
    benchmark::RunSpecifiedBenchmarks();
}
