/*
 * Checks the import and export of DXF files, from the text of a file to the rows, colours and
 * messages it leads to. A test either opens a file as the user would, which adds its lines,
 * circles and arcs as one undo step, or sets filename_in and calls a reader for one kind of
 * entity. The status line tells what was passed over and when the lengths are in another unit.
 */
#include "io/dialog_file.h"
#include "io/dxf_export.h"
#include "io/dxf_import.h"
#include "support/cam_test.h"
#include "support/file_dialogs.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTreeView>

namespace ravelin {
namespace {

using testing::FieldsAre;

// A file's lines, written here with | between them.
QByteArray lines(QByteArray text) { return text.replace('|', '\n'); }

// A DXF file alternates a line with a group code and a line with its value. Codes 10 and 20 hold
// the start and 11 and 21 the end, so this is a line from (1, 2) to (3, 4).
const QByteArray a_line = "0|LINE|10|1|20|2|11|3|21|4|";
const QByteArray entities = "0|SECTION|2|ENTITIES|";

class Dxf : public window_test {
protected:
    void import(const QByteArray& content) {
        put_file("input", content);
        open_file(*this, "input", file_kind::dxf);
    }

    static void give_readers(const QByteArray& text) {
        filename_in = "input";
        put_file(filename_in, lines(text));
    }
};

class DxfFixture : public window_test, public testing::WithParamInterface<const char*> {};

// What the status line tells after opening a file of make_fixtures.py. The header of an R2010 file
// says that its lengths are metres.
QString told_of(const QString& path, const QString& passed_over) {
    QStringList told;
    if (!passed_over.isEmpty())
        told.append("not read from " + path + ": " + passed_over);
    if (path.contains("_r2010."))
        told.append("the lengths of " + path + " are metres, read as millimetres");
    return told.join("; ");
}

// The files and their entities come from make_fixtures.py.
TEST_P(DxfFixture, ComesInCompleteVisibleAndFitted) {
    const QString path = source_path("tests/io/") + GetParam();
    open_file(*this, path, file_kind::dxf);
    EXPECT_EQ(status_line(), told_of(path, "1 POLYLINE, 1 TEXT"));
    ASSERT_EQ(cad_counter, 6);

    EXPECT_THAT(cad_object(0).as_segment(), runs({800, 500}, {1000, 500}));
    EXPECT_THAT(cad_object(0).mid_point(), is_at({900, 500}));
    EXPECT_THAT(cad_object(0).style(), FieldsAre(FieldsAre(1, 1, 1, 1), 0xffff, 0, 1));
    EXPECT_THAT(cad_object(1).as_segment(), runs({1000, 600}, {800, 600}));
    EXPECT_THAT(cad_object(1).style(), FieldsAre(FieldsAre(1, 0, 0, 1), 0xffff, 0, 2));

    EXPECT_THAT(cad_object(2).quadrant_left(), is_at({980, 550}));
    EXPECT_THAT(cad_object(2).color_rgba(), FieldsAre(49 / 255., 112 / 255., 206 / 255., 1));
    EXPECT_THAT(cad_object(3).quadrant_top(), is_at({850, 560, -3}));

    // As a segment an arc gives just its end points; the middle at (1050, 550) shows that it
    // bulges to the right, with radius 50 about (1000, 550).
    EXPECT_THAT(cad_object(4).as_segment(), runs({1000, 500}, {1000, 600}));
    EXPECT_THAT(cad_object(4).mid_point(), is_at({1050, 550}));
    EXPECT_THAT(cad_object(5).as_segment(), runs({800, 600}, {750, 550}));
    EXPECT_EQ(cad_object(5).as_arc().sweep(), 90);

    EXPECT_GT(pixels_near({1050, 550}, Qt::white), 0);
    EXPECT_GT(pixels_near({900, 600}, Qt::red), 0);
    start("action_undo");
    EXPECT_EQ(cad_counter, 0);
}

// The names go by position, so the R12 file has to stay first in the list.
INSTANTIATE_TEST_SUITE_P(, DxfFixture, testing::Values("plate_r12.dxf", "plate_r2010.dxf"),
                         [](const auto& file) { return file.index ? "R2010" : "R12"; });

// The same drawings in both versions, from make_fixtures.py.
class DxfDrawing : public cam_test, public testing::WithParamInterface<const char*> {
protected:
    QString open_drawing(const QString& name) {
        QString path = source_path("tests/io/") + name + '_' + GetParam() + ".dxf";
        open_file(*this, path, file_kind::dxf);
        return path;
    }
};

INSTANTIATE_TEST_SUITE_P(, DxfDrawing, testing::Values("r12", "r2010"),
                         [](const auto& version) { return std::string(version.param); });

// Of the rim of a circle of radius 10.
constexpr double degree_of_rim = M_PI * 10 / 180;

void expect_arc(int row, point center, double from, double sweep) {
    SCOPED_TRACE(row);
    EXPECT_NEAR(cad_object(row).as_arc().sweep(), sweep, 1e-9);
    EXPECT_THAT(cad_object(row).start_point(), is_at(center + polar(10, from)));
    EXPECT_THAT(cad_object(row).end_point(), is_at(center + polar(10, from + sweep)));
    EXPECT_THAT(cad_object(row).mid_point(), is_at(center + polar(10, from + sweep / 2)));
}

// From the shortest.
std::vector<double> lengths_of_open_cuts(const QString& program) {
    std::vector<double> lengths;
    // Adds up the straight pieces of each open path; closed ones are left out. Sorting makes the
    // result independent of the order of cutting.
    for (const burn& path : read_burns(program)) {
        if (path.is_closed)
            continue;
        double length = 0;
        for (std::size_t i = 1; i < path.points.size(); ++i)
            length += distance(path.points[i - 1], path.points[i]);
        lengths.push_back(length);
    }
    std::sort(lengths.begin(), lengths.end());
    return lengths;
}

TEST_P(DxfDrawing, ArcsWithAnglesPastATurnAreDrawnAndCutWithTheirSweep) {
    const QString path = open_drawing("arcs");
    EXPECT_EQ(status_line(), told_of(path, ""));
    ASSERT_EQ(cad_counter, 5);
    expect_arc(0, {0, 0}, 10, 10);
    expect_arc(1, {40, 0}, -170, 10);
    expect_arc(2, {80, 0}, 300, 90);
    expect_arc(3, {120, 0}, 0, 360);
    expect_arc(4, {-160, 0}, 160, 10); // seen from below: 10 to 380 turned over
    EXPECT_GT(pixels_near(polar(10, 15), Qt::white), 0);
    EXPECT_EQ(pixels_near({-10, 0}, Qt::white), 0);

    // Four lengths for five arcs: the one of 360 degrees is cut as a closed path. Ten degrees at
    // radius 10 are about 1.745 long, and the tolerance allows for a curve given as straight
    // pieces.
    const std::vector<double> arcs{10 * degree_of_rim, 10 * degree_of_rim, 10 * degree_of_rim,
                                   90 * degree_of_rim};
    EXPECT_THAT(lengths_of_open_cuts(produce()),
                testing::Pointwise(testing::DoubleNear(0.01), arcs));
}

TEST_P(DxfDrawing, WhatModelSpaceHoldsBeyondLinesCirclesAndArcsIsToldByKind) {
    const QString path = open_drawing("bracket");
    const QString polyline = GetParam() == std::string("r12") ? "POLYLINE" : "LWPOLYLINE";
    EXPECT_EQ(status_line(), told_of(path, "1 INSERT, 1 " + polyline));
    ASSERT_EQ(cad_counter, 1);
    EXPECT_THAT(cad_object(0).as_segment(), runs({50, 0}, {50, 60}));
}

TEST_P(DxfDrawing, PaperSpaceStaysOutAndIsCounted) {
    const QString path = open_drawing("sheet");
    EXPECT_EQ(status_line(), told_of(path, "5 in paper space"));
    ASSERT_EQ(cad_counter, 1);
    EXPECT_THAT(cad_object(0).as_circle(), FieldsAre(is_at({0, 0}), 25));
}

TEST_F(Dxf, OnlyPaperSpaceIsLeftOutAndEveryKindIsCounted) {
    // Group 67 with the value 1 puts an entity in paper space; 0 is the same as leaving it out. A
    // VIEWPORT is passed over in silence in either space. In the last case HATCH is told before
    // SPLINE although it comes later in the file, and the ARC and the LINE make up the 2 in paper
    // space.
    const struct {
        QByteArray text;
        int rows;
        QString told;
    } cases[] = {
        {"0|LINE|67|0|10|1|20|2|11|3|21|4|", 1, ""},
        {"0|VIEWPORT|67|1|10|5|20|5|0|LINE|10|1|20|2|11|3|21|4|0|VIEWPORT|10|5|20|5|", 1, ""},
        {"0|SPLINE|0|HATCH|10|1|20|1|0|SPLINE|0|ARC|67|1|0|LINE|67|1|10|1|20|2|11|3|21|4|", 0,
         "nothing was added: found no line, circle or arc to read in input; not read from input: "
         "1 HATCH, 2 SPLINE, 2 in paper space"},
    };
    for (const auto& [text, rows, told] : cases) {
        SCOPED_TRACE(text.toStdString());
        start("action_new_file");
        import(lines(text));
        EXPECT_EQ(cad_counter, rows);
        EXPECT_EQ(status_line().remove(QDir::currentPath() + '/'), told);
    }
}

// A plate of 10 x 6 with a hole of 3, in a file whose header holds those groups.
QByteArray plate_after_header(const QByteArray& header, const QByteArray& more = {}) {
    // Both arguments are pasted in as they are, so they have to consist of whole pairs and end
    // with |, or the next group would run into their last value. The plate makes five rows, four
    // lines and then the circle.
    return lines("0|SECTION|2|HEADER|9|$ACADVER|1|AC1015|" + header + "0|ENDSEC|" + entities +
                 "0|LINE|10|0|20|0|11|10|21|0|0|LINE|10|10|20|0|11|10|21|6|"
                 "0|LINE|10|10|20|6|11|0|21|6|0|LINE|10|0|20|6|11|0|21|0|"
                 "0|CIRCLE|10|5|20|3|40|1.5|" +
                 more + "0|ENDSEC|0|EOF|");
}

TEST_F(Dxf, LengthsInAnotherUnitAreReadAsMillimetresAndTold) {
    // $INSUNITS holds the number of the unit. The second case puts blanks before the value and
    // other variables around it; 4 is millimetres and 0 no unit, so neither gives a message, and
    // $INSUNITSX is another name altogether.
    const struct {
        QByteArray header;
        QString told;
    } cases[] = {
        {"9|$INSUNITS|70|1|", "the lengths of input are inches, read as millimetres"},
        {"9|$MEASUREMENT|70|0|9|$INSUNITS|70|  2|9|$DIMALT|70|1|", "are feet"},
        {"9|$INSUNITS|70|6|", "are metres"},
        {"9|$INSUNITS|70|13|", "are microns"},
        {"9|$INSUNITS|70|18|", "are astronomical units"},
        {"9|$INSUNITS|70|21|", "are US survey feet"},
        {"9|$INSUNITS|70|24|", "are US survey miles"},
        {"9|$INSUNITS|70|99|", "are in units numbered 99, read as millimetres"},
        {"9|$INSUNITS|70|4|", ""},
        {"9|$INSUNITS|70|0|", ""},
        {"9|$INSBASE|10|0|20|0|30|0|9|$LUNITS|70|1|", ""},
        {"9|$INSUNITSX|70|1|", ""},
    };
    for (const auto& [header, told] : cases) {
        SCOPED_TRACE(header.toStdString());
        start("action_new_file");
        import(plate_after_header(header));
        if (told.isEmpty())
            EXPECT_EQ(status_line(), "");
        else
            EXPECT_THAT(status_line().remove(QDir::currentPath() + '/'), says(told));
        // The numbers stay as written in the file, whatever unit was told: the side from (10, 0)
        // to (10, 6) is 6 long in each case.
        ASSERT_EQ(cad_counter, 5);
        EXPECT_THAT(cad_object(1).as_segment(), runs({10, 0}, {10, 6}));
        EXPECT_THAT(cad_object(4).as_circle(), FieldsAre(is_at({5, 3}), 1.5));
    }
}

TEST_F(Dxf, TheUnitsAreToldAfterWhatIsPassedOverAndOnlyWhenSomethingIsAdded) {
    import(plate_after_header("9|$INSUNITS|70|1|", "0|TEXT|10|1|20|1|"));
    EXPECT_EQ(status_line().remove(QDir::currentPath() + '/'),
              "not read from input: 1 TEXT; the lengths of input are inches, read as millimetres");
    import(lines("0|SECTION|2|HEADER|9|$INSUNITS|70|1|0|ENDSEC|0|EOF|"));
    EXPECT_THAT(status_line(), testing::Not(says("inches")));
}

TEST_F(Dxf, OnlyWholeEntitiesCountHoweverTheyAreSpelt) {
    // Each text holds one line to be read, from (1, 2) to (3, 4), among things that must not
    // count. In the second, 999 marks a comment, the groups are out of order and the 10 after 62
    // is a colour, not a code. In the seventh the radius 12 has no line end, so digits may be
    // missing. In the eighth the circle has all its groups but the section does not end, and in
    // the last the circle stands upright on the drawing plane.
    const struct {
        QByteArray text;
        bool told_as_damaged;
    } cases[] = {
        {"  0\r|LINE\r| 10\r|1.0\r| 20\r| 2\r| 11\r|+3\r| 21\r|4e0\r|  0\r|EOF", false},
        {"999|LINE|0|LINE|21|4|8||11|3|62|10|20|2|10|1|30|nan|1010|9|| |", false},
        {"0|XLINE|10|9|20|9|11|9|21|9|0|LINES|10|9|20|9|11|9|21|9|" + a_line, false},
        {a_line + "0|EOF|" + a_line, false},
        {"0|LINE|10|9|20|9|30|9|11|9|" + a_line + "0|ARC|10|9|20|9|40|9|50|9|", true},
        {"0|LINE|10|9|20|9|lost|11|9|21|9|" + a_line, true},
        {a_line + "0|CIRCLE|10|9|20|9|40|12", true},
        {entities + a_line + "0|CIRCLE|10|9|20|9|40|9|", true},
        {a_line + "0|CIRCLE|10|9|20|9|40|9|210|0|220|1|230|0|", true},
    };
    for (const auto& [text, told_as_damaged] : cases) {
        SCOPED_TRACE(text.toStdString());
        start("action_new_file");
        import(lines(text));
        ASSERT_EQ(cad_counter, 1);
        EXPECT_THAT(cad_object(0).as_segment(), runs({1, 2}, {3, 4}));
        EXPECT_EQ(preview_row().type(), type_empty);
        EXPECT_EQ(status_line().contains("not all of"), told_as_damaged);
    }
}

TEST_F(Dxf, AFileCutAnywhereGivesOnlyObjectsOfTheWholeFile) {
    const QByteArray whole = file_text(source_path("tests/io/plate_r12.dxf")).toUtf8();
    import(whole);
    const auto all = drawing();
    // Cuts the file at every byte from the section name on. A number cut short, such as 10 left of
    // 1000, would give an object that is not in the whole file and so fail the subset check.
    for (int size = whole.indexOf("ENTITIES"); size < whole.size(); ++size) {
        child<QAction>(window(), "action_new_file").trigger();
        put_file("input", whole.left(size));
        import_dxf();
        ASSERT_THAT(drawing(), testing::IsSubsetOf(all)) << size;
    }
}

TEST_F(Dxf, EarlierArcsKeepTheirMiddleAndFullTurnsStayFull) {
    add_arc({0, 0}, 10, 0, 180);
    // The middle is moved off to (0, 0). The import has to put it back to (4, 0) for the line, but
    // leave the arc's at (0, 10) on its rim, not at the (0, 0) between its ends.
    add_line({0, 0}, {8, 0}).set_mid_point({});
    import(lines("0|ARC|10|0|20|0|40|5|50|0|51|360|0|ARC|10|0|20|0|40|5|230|-1|50|0|51|360|"));
    EXPECT_THAT(cad_object(0).mid_point(), is_at({0, 10}));
    EXPECT_THAT(cad_object(1).mid_point(), is_at({4, 0}));
    EXPECT_EQ(cad_object(2).as_arc().sweep(), 360);
    EXPECT_EQ(cad_object(3).as_arc().sweep(), 360);
}

TEST_F(Dxf, AnImportThatAddsNothingSaysWhyAndKeepsTheUndoStep) {
    draw_line({0, 0}, {10, 0});
    const auto before = drawing();
    for (const QByteArray& content :
         {QByteArray(), lines("0|LWPOLYLINE|10|1|20|2|"), qCompress(a_line.repeated(999))}) {
        import(content);
        EXPECT_THAT(status_line(), says("found no line, circle or arc"));
    }
    import(lines(a_line.repeated(max_committed_rows - 1) + "0|CIRCLE|10|0|20|0|40|1|"));
    // The file holds max_committed_rows objects and one row is already taken, so one is too many;
    // the import is refused as a whole and not filled up to the limit.
    EXPECT_THAT(status_line(), says("99900 more objects do not fit"));
    EXPECT_EQ(drawing(), before);
    EXPECT_EQ(cad_object(max_committed_rows - 1).type(), type_empty);
    // The step that is undone is still the drawn line, so the failed imports have not taken its
    // place.
    start("action_undo");
    EXPECT_EQ(cad_counter, 0);
}

TEST_F(Dxf, TheExportHasItsFormatAndReadsBack) {
    add_arc({1, 2}, 1234.5678, -90, 45);
    add_line({0, 0}, {0.5, 0, 7}).set_color_index(3);
    add_text({0, 0}, "not exported");
    add_circle({4, 5, 6}, 7);
    // Lines come first, then circles, then arcs, whatever the order of the rows, and the text is
    // left out. Numbers have six significant digits, so 1234.5678 becomes 1234.57.
    const QString expected = lines("|LINE|| 62|3| 10|0| 20|0| 30|0| 11|0.5| 21|0| 31|7|"
                                   "|CIRCLE|| 62|0| 10|4| 20|5| 30|6| 40|7|"
                                   "|ARC|| 62|0| 10|1| 20|2| 30|0| 40|1234.57| 50|-90| 51|45|");
    filename_in = filename_out = "out";
    EXPECT_TRUE(export_dxf());
    EXPECT_EQ(file_text("out"), expected);
    // Called in this order, the three writers leave the same text as export_dxf() and not a second
    // copy behind it.
    EXPECT_TRUE(write_line() && write_circle() && write_arc());
    EXPECT_EQ(file_text("out"), expected);

    start("action_new_file");
    read_arc();
    read_circle();
    read_line();
    ASSERT_EQ(cad_counter, 3);
    EXPECT_THAT(cad_object(0).start_point(), is_at({1, 2 - 1234.57}));
    EXPECT_THAT(cad_object(1).quadrant_right(), is_at({11, 5, 6}));
    EXPECT_THAT(cad_object(2).as_segment(), runs({0, 0}, {0.5, 0, 7}));
    EXPECT_THAT(cad_object(2).color_rgba(), FieldsAre(0, 1, 0, 1));
}

TEST_F(Dxf, AnArcThatIsAlmostClosedSurvivesTheExport) {
    // The sweep is 359.9999 degrees, but at six digits both angles round to 120, and equal angles
    // would make a sweep of 0.
    add_arc({50, 20}, 30, 120.0002, 120.0001);
    filename_in = filename_out = "ring.dxf";
    ASSERT_TRUE(export_dxf());
    read_arc();
    EXPECT_EQ(cad_object(1).as_arc().sweep(), 360);
}

TEST_F(Dxf, TheOffsetReadersAddSelectedObjectsWithTheirColourIndex) {
    give_readers(a_line + "62|3|0|CIRCLE|10|1|20|1|40|5|0|ARC|10|0|20|0|40|2|50|0|51|90|");
    // The three arguments are added to x, y and z, which turns the start (1, 2) into (101, 52, 1).
    read_line_text(100, 50, 1);
    read_circle_text(10, 0, 0);
    read_arc_text(0, 10, 0);
    EXPECT_THAT(rows_where(&cad_object::selected), testing::ElementsAre(0, 1, 2));
    EXPECT_THAT(cad_object(0).as_segment(), runs({101, 52, 1}, {103, 54, 1}));
    EXPECT_EQ(cad_object(0).color_index(), 3);
    EXPECT_THAT(cad_object(0).color_rgba(), FieldsAre(1, 1, 1, 1));
    EXPECT_THAT(cad_object(1).as_circle(), FieldsAre(is_at({11, 1}), 5));
    EXPECT_THAT(cad_object(2).as_segment(), runs({2, 10}, {0, 12}));
}

TEST_F(Dxf, ASplineGivesTwoSegmentsThroughItsFirstThreeFitPoints) {
    // The first spline has two fit points, too few, and is passed over. In the second, the control
    // point under 10 and 20, the z under 31 and the fourth fit point are ignored. The end points
    // are doubled, so row 0 draws from a to b and row 1 from b to c.
    give_readers("0|SPLINE|11|9|21|9|11|8|21|8|"
                 "0|SPLINE|62|4|10|9|20|9|11|1|21|0|31|9|11|10|21|5|11|20|21|0|11|9|21|9|");
    read_spline();
    ASSERT_EQ(cad_counter, 2);
    const point a{1, 0};
    const point b{10, 5};
    const point c{20, 0};
    EXPECT_THAT(cad_object(0).as_cubic(), FieldsAre(a, a, b, c));
    EXPECT_THAT(cad_object(1).as_cubic(), FieldsAre(a, b, c, c));
    EXPECT_EQ(cad_object(1).type(), type_hermite);
    EXPECT_EQ(cad_object(1).color_index(), 4);
}

void click_path(Dialog_file& dialog, const QString& view_name, const QString& path) {
    auto& view = child<QTreeView>(dialog, view_name);
    emit view.clicked(dynamic_cast<QFileSystemModel&>(*view.model()).index(path));
}

void confirm(Dialog_file& dialog, const QString& button_box) {
    // Shown first, because a dialog that is not visible would pass the check below without having
    // closed.
    dialog.show();
    child<QDialogButtonBox>(dialog, button_box).buttons().front()->click();
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(Dxf, TheFileDialogSavesWhereTheUserClickedAndImports) {
    add_line({0, 0}, {1, 1});
    QDir().mkdir("jobs");
    const QString folder = QDir("jobs").absolutePath();
    put_file("jobs/old.dxf", "old");
    Dialog_file dialog;
    child<QLineEdit>(dialog, "lineEdit").setText("new.dxf");
    confirm(dialog, "buttonBox_save");
    EXPECT_THAT(file_text("new.dxf"), says("LINE"));

    click_path(dialog, "dirview", folder);
    confirm(dialog, "buttonBox_save");
    EXPECT_THAT(file_text("jobs/new.dxf"), says("LINE"));

    // A click on a file takes over both folder and name, so the save replaces the old text and the
    // open reads it back. Had the save gone elsewhere, there would be no second line to find.
    click_path(dialog, "fileview", folder + "/old.dxf");
    confirm(dialog, "buttonBox_save");
    confirm(dialog, "buttonBox_open");
    ASSERT_EQ(cad_counter, 2);
    EXPECT_THAT(cad_object(1).as_segment(), runs({0, 0}, {1, 1}));
}

} // namespace
} // namespace ravelin
