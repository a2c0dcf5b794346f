/*
 * Provokes failing reads and writes through the operating system and checks what the user is told.
 * Messages appear above the prompt of a running tool, so both cases start the line tool first.
 */
#include "model/files.h"
#include "support/window_test.h"

#include <csignal>
#include <sys/resource.h>

namespace ravelin {
namespace {

using Files = window_test;

TEST_F(Files, AFullDiskLeavesTheOldFileAndIsToldAboveThePrompt) {
    put_file("plan", "old");
    rlimit usual{};
    // Exceeding this limit normally ends the process with SIGXFSZ. With the signal ignored, the
    // write fails with "File too large" instead. The hard limit stays as it was, so the soft one
    // can be raised again.
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit ten_bytes{10, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);

    start("action_line");
    for (const int size : {100, 1000000}) { // within and beyond the write buffer
        setrlimit(RLIMIT_FSIZE, &ten_bytes);
        const bool written = write_file("plan", QByteArray(size, 'x'));
        // The limit holds for the whole process, so it is lifted before the checks write or read
        // anything.
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_FALSE(written);
        EXPECT_EQ(file_text("plan"), "old");
    }

    click_at({0, 0});
    EXPECT_THAT(status_line(), says("cannot write plan: File too large"));
    EXPECT_THAT(status_line(), says("click endpoint"));
    press(Qt::Key_Escape);
    EXPECT_EQ(status_line(), "");
}

TEST_F(Files, WhatCannotBeReadIsToldByNameAlsoWithTheDockClosed) {
    auto& dock = child<QWidget>(window(), "dockWidget_5");
    dock.close();
    start("action_line");
    EXPECT_FALSE(dock.isVisible());

    // The message line is rich text, so the angle brackets must be escaped for the name to show.
    EXPECT_FALSE(read_file("<gone>"));
    // This device never ends, so it must be refused instead of read to its end.
    EXPECT_FALSE(read_file("/dev/zero"));
    settle();
    EXPECT_THAT(status_line(), says("cannot read <gone>: No such file"));
    EXPECT_THAT(status_line(), says("cannot read /dev/zero"));
    EXPECT_TRUE(dock.isVisible());
}

} // namespace
} // namespace ravelin
