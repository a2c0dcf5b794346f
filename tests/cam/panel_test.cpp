// The CAM panel and the CAM view.
#include "cam/cam_rows.h"
#include "support/cam_test.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace ravelin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CamPanel : public cam_test {
protected:
    QTreeWidget& tree() { return child<QTreeWidget>(window(), "treeWidget_cam"); }

    // The text comes back without the file's last line break, which is why comparisons with a
    // program add one.
    QString preview() {
        return child<QPlainTextEdit>(window(), "plainTextEdit_gcode_preview").toPlainText();
    }

    QString saved() {
        push_button("toolButton_save_gcode");
        return file_text("gcode.ngc");
    }

    // Ids in the order of the rows, so tests can compare them with a plain list.
    static std::vector<int> highlighted_rows() {
        std::vector<int> ids;
        for (const cam_object row : cam_rows())
            if (row.hovered())
                ids.push_back(row.id());
        return ids;
    }
};

TEST_F(CamPanel, ProduceShowsTheContoursAndClearBringsTheDrawingBack) {
    install_starter_tables();
    draw_part({rectangle_of({-100, -50}, {100, 50}), circle_of({}, 20)});
    // Hovered on purpose: producing must leave no row highlighted.
    add_line({-50, 100}, {50, 100}).set_hovered(true);
    testing::internal::CaptureStdout();
    const QString program = produce();
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::MatchesRegex(" \nduration : [0-9.e-]+\n"));
    EXPECT_EQ(status_line(), "mode cam contour 2 open, cut on the line");
    EXPECT_EQ(preview() + '\n', program);
    EXPECT_THAT(highlighted_rows(), IsEmpty());
    // The plate's edge is at y 50 and its path 1 outside it, at 51. The last two places lie on the
    // hole's edge and on the open line.
    EXPECT_GT(pixels_near({0, 50}, Qt::red), 0);
    EXPECT_GT(pixels_near({0, 50.75}, Qt::blue), 0);
    EXPECT_GT(pixels_near({0, 20}, Qt::yellow), 0);
    EXPECT_GT(pixels_near({0, 100}, QColor(153, 153, 153)), 0);

    QStringList items;
    for (QTreeWidgetItemIterator item(&tree()); *item; ++item)
        items.append((*item)->text(0) + (*item)->text(1));
    // The iterator visits children after their parent. The open contour has no child, while the
    // hole and the outline each have one that gives the cutting direction.
    EXPECT_THAT(items, ElementsAre("contour : 2", "contour : 1", "ccw", "contour : 3", "cw"));
    press(Qt::Key_Escape);
    // Clicking a contour highlights its rows, and clicking its direction below clears them again.
    emit tree().itemClicked(tree().topLevelItem(2), 0);
    EXPECT_THAT(highlighted_rows(), ElementsAre(7, 8, 9, 10, 12));
    emit tree().itemClicked(tree().topLevelItem(2)->child(0), 0);
    EXPECT_THAT(highlighted_rows(), IsEmpty());

    // Save and a repeat keep the values of the last "produce gcode".
    use_lead_in(1);
    EXPECT_EQ(saved(), program);
    push_button("toolButton_clear_gcode");
    EXPECT_EQ(tree().topLevelItemCount(), 0);
    EXPECT_EQ(preview(), "");
    EXPECT_GT(pixels_near({0, 50}, Qt::white), 0);
    EXPECT_THAT(read_burns(saved()), IsEmpty());
    // Return repeats the last command. The lead-in of 1 typed since is not used, so the first
    // program comes back.
    press(Qt::Key_Return);
    EXPECT_EQ(preview() + '\n', program);
}

TEST_F(CamPanel, TheTorchSkipsTheLinesThatWereHoveredAndDeleted) {
    draw_part({polygon_of({{0, 0}, {0, 70}, {130, 91}, {130, 0}})});
    produce();
    for (double x = 10; x < 120; x += 3.5) {
        // The sloping side's path lies 1.013 above the side, measured upright, so the pointer runs
        // about 1 above the path. Each step must hover that one line and no other.
        move_to({x, 72 + x * 21 / 130});
        ASSERT_THAT(highlighted_rows(), ElementsAre(5)) << x;
    }
    press(Qt::Key_Delete);
    std::vector<burn> burns = read_burns(saved());
    ASSERT_EQ(burns.size(), 2U);
    // The gap splits the program in two: the first burn stops at the path's corner, y 71.013 -
    // 0.162 = 70.851, and the second starts at the far corner.
    EXPECT_THAT(burns[0].points,
                ElementsAre(is_at({-6, -1}), is_at({-1, -1}), is_at({-1, 70.851})));
    EXPECT_THAT(burns[1].points,
                ElementsAre(is_at({131, 92.175}), is_at({131, -1}), is_at({-1, -1})));

    move_to({-5.5, -2.5}); // the lead-in
    press(Qt::Key_Delete);
    burns = read_burns(saved());
    EXPECT_THAT(burns.at(0).points, ElementsAre(is_at({-1, -1}), is_at({-1, 70.851})));
    // Deleting in the CAM view removes tool paths but leaves the four drawn sides.
    EXPECT_EQ(cad_counter, 4);
}

TEST_F(CamPanel, APressInTheCamViewKeepsTheUndoStep) {
    draw_line({0, 0}, {50, 0});
    produce();
    // This press must not store an undo step of its own, or undo would no longer take back the
    // line.
    click_at({10, 10});
    start("action_undo");
    EXPECT_EQ(cad_counter, 0);
}

TEST_F(CamPanel, FilesThatCannotBeWrittenAreTold) {
    add_circle({}, 10);
    produce();
    child<QLineEdit>(window(), "lineEdit_gcode_filename").setText("no such folder/part.ngc");
    push_button("toolButton_save_gcode");
    EXPECT_THAT(status_line(), says("no such folder/part.ngc"));

    QFile::remove("gcode_preview.txt");
    // A folder in the file's place makes the write fail. The run must stop there rather than go on
    // to read the preview.
    QDir().mkdir("gcode_preview.txt");
    push_button("toolButton_produce_gcode");
    EXPECT_THAT(status_line(), says("cannot write"));
    EXPECT_THAT(status_line(), testing::Not(says("cannot read")));
    EXPECT_EQ(preview(), "");
}

TEST_F(CamPanel, ARunThatDoesNotFitIsRefusedWhole) {
    add_circle({}, 10);
    produce();
    // Starts at 1 because the first circle already stands at (0, 0). Rows of 200 circles, 30
    // apart, keep radius 10 clear of the neighbours, so room in the tables is the one thing that
    // runs out.
    for (int i = 1; i <= array_rows / 3; ++i)
        add_circle({i % 200 * 30.0, i / 200 * 30.0}, 10);
    EXPECT_EQ(produce(), "");
    EXPECT_THAT(status_line(),
                says("nothing is cut: the contours and their tool paths do not fit"));
    // Nothing of the earlier, successful run may remain either.
    EXPECT_EQ(cam_counter, 0);
    EXPECT_EQ(preview(), "");
    EXPECT_EQ(tree().topLevelItemCount(), 0);
}

} // namespace
} // namespace ravelin
