#include "io/dxf_export.h"
#include "io/dxf_import.h"
#include "io/rvd_file.h"
#include "model/row_operations.h"
#include "ratio.h"
#include "support/objects.h"

#include <QFileInfo>

#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace ravelin {
namespace {

constexpr double time_limit = 3;
constexpr double memory_limit = 2;

// Of every five objects three lines, a circle and an arc, with all six digits in use.
void fill_drawing() {
    fresh_window();
    for (int i = 0; i < max_committed_rows; ++i) {
        const point at = polar(1000 + i * 0.01, i);
        if (i % 5 == 0)
            add_circle(at, 1 + i * 0.001);
        else if (i % 5 == 1)
            add_arc(at, 1 + i * 0.001, i * 0.001, 100 + i * 0.001);
        else
            add_line(at, at + polar(5, i));
    }
}

// The yardsticks use the standard library's fastest conversions, and the system's plain calls for
// the file work that the measured side does too: a save writes a new file, waits for the disk and
// puts the file in place of the old one; an open reads the file whole. A slow disk then weighs on
// both sides.

void bare_saving(std::vector<char>& buffer) {
    char* at = buffer.data();
    char* const end = at + buffer.size();
    for (const cad_object row : committed_rows()) {
        for (int column = 0; column < int_columns - 1; ++column)
            at = std::to_chars(at, end, row.int_column(column)).ptr + 1;
        for (int column = 0; column < double_columns; ++column)
            at = std::to_chars(at, end, row.double_column(column), std::chars_format::general, 6)
                     .ptr +
                 1;
    }
    const int file = open("bare.new", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(write(file, buffer.data(), at - buffer.data()));
    fdatasync(file);
    close(file);
    std::rename("bare.new", "bare.txt");
}

void bare_opening(const QString& path) {
    QByteArray text(QFileInfo(path).size(), Qt::Uninitialized);
    const int file = open(QFile::encodeName(path), O_RDONLY);
    benchmark::DoNotOptimize(read(file, text.data(), text.size()));
    close(file);
    double sum = 0;
    for (const char* at = text.begin(); at < text.end(); ++at) {
        double value = 0;
        if (*at > ' ')
            at = std::from_chars(at, text.end(), value).ptr;
        sum += value;
    }
    benchmark::DoNotOptimize(sum);
}

double kilobytes_of(const std::string& process_figure) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != process_figure;) {
    }
    double kilobytes = NAN;
    status >> kilobytes;
    return kilobytes;
}

// How far one more run raises the process's resident memory at its peak, over the file's size.
// The arrays do not count, because the timed runs have filled them already.
void show_memory(benchmark::State& state, const timed_work& work, const QString& file) {
    work.prepare();
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5; // forgets the peak so far
    const double before = kilobytes_of("VmRSS:");
    work.run();
    const double bytes = (kilobytes_of("VmHWM:") - before) * 1024;
    state.counters["file_MB"] = QFileInfo(file).size() / 1e6;
    state.counters["memory/file"] = bytes / QFileInfo(file).size();
    state.counters["memory_limit"] = memory_limit;
}

void compare_reading(benchmark::State& state, const QString& file, std::function<void()> read) {
    const timed_work work{std::move(read), empty_cad_array};
    compare(state, work, {[&] { bare_opening(file); }}, time_limit);
    show_memory(state, work, file);
    if (cad_counter != max_committed_rows)
        state.SkipWithError("the file was not read whole");
}

void save_drawing(benchmark::State& state) {
    fill_drawing();
    const timed_work save{[] { write_rvd("full.rvd"); }};
    save.run();
    std::vector<char> buffer(2 * QFileInfo("full.rvd").size());
    compare(state, save, {[&] { bare_saving(buffer); }}, time_limit);
    show_memory(state, save, "full.rvd");
}
BENCHMARK(save_drawing)->Apply(as_ratio);

void open_drawing(benchmark::State& state) {
    fill_drawing();
    write_rvd("full.rvd");
    compare_reading(state, "full.rvd", [] { read_rvd("full.rvd"); });
}
BENCHMARK(open_drawing)->Apply(as_ratio);

void import_entities(benchmark::State& state) {
    fill_drawing();
    filename_in = filename_out = "full.dxf";
    export_dxf();
    compare_reading(state, filename_in, [] { import_dxf(); });
}
BENCHMARK(import_entities)->Apply(as_ratio);

} // namespace
} // namespace ravelin
