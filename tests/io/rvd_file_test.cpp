/*
 * Saves drawings as text records of 90 lines per object, loads them again and compares the rows.
 * Opening adds to the drawing, so the round trips either start a new file first or look just at
 * the rows behind those already there. save_as and open_file go through the dialogs, while
 * write_rvd and read_rvd take a name directly. Beyond the round trips, the cases cover file names,
 * damaged content, files that do not fit, and the single undo step.
 */
#include "io/rvd_file.h"
#include "support/file_dialogs.h"
#include "support/window_test.h"

#include <random>

namespace ravelin {
namespace {

using DrawingFile = window_test;

TEST_F(DrawingFile, EveryKindOfObjectSurvivesAndOpeningAddsToTheDrawing) {
    // The colour parts are binary fractions with few digits, so they come back exactly although
    // the file holds six digits.
    add_line({1, 2, 3}, {40, 50, 6}).set_style({{0.25, 0.5, 0.75, 0.5}, 0xaaaa, 3, 2});
    add_circle({-10, 5}, 2.5).set_selected(true);
    add_arc({100, 100}, 10, 0, 180);
    add_ellipse({0, 0}, 5, 3);
    add_object(type_empty);
    add_curve(type_bezier, {{0, 0}, {1, 1}, {2, 1}, {3, 0}});
    add_curve(type_hermite, {{0, 0}, {1, 1}, {2, 1}, {3, 0}});
    add_text({5, 5}, " Ø 12new_line45° ");
    const cad_object dimension = add_line({0, 9}, {30, 9});
    dimension.set_dimension_code(dimension_horizontal);
    dimension.set_dimension_p1({30, 1});
    dimension.set_start_neighbor(-1);
    const auto saved = drawing();

    save_as(*this, "plan");
    start("action_new_file");
    // Opening must leave the view where it was, so its left edge is noted first.
    const double left_edge = zoom_cad_left;
    open_file(*this, "plan.rvd");
    EXPECT_EQ(drawing(), saved);
    EXPECT_EQ(zoom_cad_left, left_edge);

    // The second opening puts nine more rows behind the first nine. They must equal the saved
    // ones, and undo must take back just this second opening: 18 rows become 9.
    open_file(*this, "plan.rvd");
    const auto twice = drawing();
    EXPECT_EQ(std::vector(twice.begin() + saved.size(), twice.end()), saved);
    start("action_undo");
    EXPECT_EQ(cad_counter, 9);
}

TEST_F(DrawingFile, ALargeDrawingComesBackWholeAndInOrder) {
    // A thousand rows make 90,000 lines. The differing x values show up a lost or swapped record.
    for (int i = 0; i < 1000; ++i)
        add_line({1.0 * i, 0}, {1.0 * i, 10});
    const auto saved = drawing();
    write_rvd("plan");
    start("action_new_file");
    read_rvd("plan");
    EXPECT_EQ(drawing(), saved);
}

TEST_F(DrawingFile, ARecordIsNinetyLinesWithSixDigits) {
    const cad_object row = add_text({1234.5678, 0.000012345, 1e6}, "words");
    // Minus zero is written as plain 0, while 100000 still fits six digits and stays without an
    // exponent. Compare 1e6 above, which becomes 1e+06.
    row.set_end_point({-0.0, -0.5, 100000});
    row.set_int_column(28, -7);
    row.set_int_column(29, 99);
    write_rvd("plan");

    const QStringList lines = file_text("plan").split('\n');
    // Ninety lines that each end in a newline split into 91 pieces, the last one empty. That piece
    // also explains the blank at the end of "1 1 " below.
    ASSERT_EQ(lines.size(), 91);
    EXPECT_EQ(lines.mid(0, 6).join(' '), "10 0 0 0 0 65535");
    EXPECT_EQ(lines.mid(28, 8).join(' '), "-7 words 1234.57 1.2345e-05 1e+06 0 -0.5 100000");
    EXPECT_EQ(lines.mid(88).join(' '), "1 1 ");
}

// With six digits both angles are written as 120, so the angles alone cannot tell a sweep of
// 359.9999 degrees from one of 0.0001. The reader must still return 360 for the first arc and 0
// for the second.
TEST_F(DrawingFile, AnArcWhoseAnglesRoundTogetherStaysAlmostAllOrAlmostNothing) {
    add_arc({50, 20}, 30, 120.0002, 120.0001);
    add_arc({50, 20}, 30, 120.0001, 120.0002);
    write_rvd("plan");
    read_rvd("plan");
    // Reading adds to the drawing, so the two arcs come back as rows 2 and 3.
    EXPECT_EQ(cad_object(2).as_arc().sweep(), 360);
    EXPECT_EQ(cad_object(3).as_arc().sweep(), 0);
}

TEST_F(DrawingFile, NoTextOfTheDrawingBeforeComesBackInAnOpenedOne) {
    for (int i = 0; i < 2 * preview_rows; ++i)
        add_text({}, "");
    const auto saved = drawing();
    write_rvd("plan");
    // This text is set after saving, in a row that the opened file fills again. Left in the row,
    // it would show up in an object whose saved text is empty.
    cad_object(cad_counter - 1).set_text("another job");
    start("action_new_file");
    open_file(*this, "plan");
    EXPECT_EQ(drawing(), saved);
}

// The suffix is added before the question is asked, so typing "plan" asks about plan.rvd.
// Answering No keeps the old content, and Yes replaces it with one record of 90 lines.
TEST_F(DrawingFile, SaveAsAsksAboutTheNameThatItWrites) {
    add_line({0, 0}, {1, 1});
    put_file("plan.rvd", "old");
    save_as(*this, "plan", QMessageBox::No);
    EXPECT_EQ(file_text("plan.rvd"), "old");
    save_as(*this, "plan", QMessageBox::Yes);
    EXPECT_EQ(file_text("plan.rvd").count('\n'), 90);

    // The suffix check heeds case, so part.RVD becomes part.RVD.rvd, which does not exist yet. The
    // name old.rvd.bak already has .rvd inside it and is kept as it is.
    put_file("part.RVD", "another file, so no question");
    save_as(*this, "part.RVD");
    save_as(*this, "old.rvd.bak");
    // QDir matches name filters without regard to case unless told otherwise, which is why
    // part.RVD is listed too.
    EXPECT_THAT(
        QDir().entryList({"*.rvd*"}),
        testing::UnorderedElementsAre("plan.rvd", "part.RVD", "part.RVD.rvd", "old.rvd.bak"));

    // Linux lets no file be created here, so the write fails. The next save that succeeds must
    // clear the message.
    save_as(*this, "/proc/plan");
    EXPECT_THAT(status_line(), says("cannot write /proc/plan.rvd"));
    save_as(*this, "elsewhere");
    EXPECT_EQ(status_line(), "");
}

TEST_F(DrawingFile, OddLinesReadAsZeroAndAShortRecordInheritsNothingFromThePreview) {
    // A half-drawn line leaves end points in the preview. The short record below has no lines for
    // most coordinates, and these must become zero instead of keeping the preview's values.
    start("action_line");
    click_at({10, 10});
    move_to({20, 20});
    put_file("odd", "\xef\xbb\xbf 1\r\n+4\r\n" + QByteArray("1.5\n99999999999\n").repeated(13) +
                        "x\ntext\r\nnan\n1e999\n-inf\n+2.5 \n1,5");
    open_file(*this, "odd");
    EXPECT_FALSE(mode_line);
    EXPECT_THAT(drawing(), testing::ElementsAre("i0=1 i1=4 d3=2.5 text"));

    // A blank line counts as a line: 90 of them are one object, and a 91st already begins a
    // second.
    for (const auto& [lines, objects] : {std::pair{0, 0}, {90, 1}, {91, 2}}) {
        start("action_new_file");
        put_file("blank", QByteArray(lines, '\n'));
        open_file(*this, "blank");
        EXPECT_EQ(cad_counter, objects) << lines;
    }
}

TEST_F(DrawingFile, AnOpenThatAddsNothingKeepsTheDrawingAndTheUndoStep) {
    draw_line({0, 0}, {10, 0});
    const auto before = drawing();
    // This file fills an empty drawing exactly. With one line drawn it is one object too many, and
    // it must be refused whole, not loaded in part.
    put_file("large", QByteArray(90 * max_committed_rows, '\n'));
    put_file("empty", "");

    open_file(*this, "large");
    EXPECT_THAT(status_line(), says("99900 more objects do not fit"));
    open_file(*this, "/dev/null");
    EXPECT_THAT(status_line(), says("cannot read /dev/null"));
    open_file(*this, "empty");
    on_dialog([](QDialog&) {});
    start("action_open_file");
    EXPECT_EQ(drawing(), before);

    // The undo step must still be that of the drawn line. Taking it back empties the drawing, and
    // then the large file fits.
    start("action_undo");
    EXPECT_EQ(cad_counter, 0);
    open_file(*this, "large");
    EXPECT_EQ(cad_counter, max_committed_rows);
}

TEST_F(DrawingFile, WildValuesBreakNoLaterFrame) {
    const QByteArrayList wild{"0",      "1",    "-1",         "360",         "1e308",   "-1e308",
                              "1e-320", "1e18", "2147483647", "-2147483648", "\xff\x01"};
    // The standard fixes the output of mt19937 for a given seed, so each run builds the same file.
    std::mt19937 random(1);
    QByteArray content;
    // The first line of each record runs through the types 0 to 11, twenty records of each. The
    // other 89 lines get random picks from the wild values.
    for (int line = 0; line < 90 * 240; ++line)
        content +=
            (line % 90 ? wild[random() % wild.size()] : QByteArray::number(line / 90 % 12)) + '\n';
    put_file("wild", content);
    open_file(*this, "wild");
    ASSERT_EQ(cad_counter, 240);

    // Fitting the view and drawing with all snaps on makes the program compute with the wild rows.
    // The new line must still arrive as row 241.
    start("action_zoom_extend");
    switch_all_snaps(true);
    draw_line({0, 0}, {1, 1});
    EXPECT_EQ(cad_counter, 241);
}

} // namespace
} // namespace ravelin
