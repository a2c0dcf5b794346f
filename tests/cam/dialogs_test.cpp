/*
 * Drives the tool, post-processor and axis dialogs through their buttons, then compares the text
 * files they save and the extern_ values they set. Steps for a dialog opened from a menu action
 * are handed to on_dialog before start opens it, so checks on the final values come after start. A
 * saved file gives each column as a label line and a value line, and ends each table row with a
 * blank line.
 */
#include "cam/dialog_postprocessor.h"
#include "support/window_test.h"

#include <QTableWidget>

namespace ravelin {
namespace {

using MachineTables = window_test;

// The row must have been added or loaded first: item() returns null for a cell that holds no item.
QTableWidgetItem& cell(const QDialog& dialog, int row, int column,
                       const char* table = "tableWidget") {
    return *child<QTableWidget>(dialog, table).item(row, column);
}

// Keeps an expected file on one line: "plunge speed|0||" becomes the label, its value and the
// blank line that ends the row.
QString lines(QString joined) { return joined.replace('|', '\n'); }

TEST_F(MachineTables, TheLastCheckedToolCountsOnceSavedAndClosed) {
    on_dialog([](QDialog& dialog) {
        push(dialog, "pushButton_new");
        push(dialog, "pushButton_save");
        EXPECT_EQ(
            file_text("tools.txt"),
            lines("select|0|description|name|diameter|0|power - rpm|0|cutspeed|0|start delay|0|"
                  "start height|0|cut height|0|end delay|0|plunge speed|0||"));
        cell(dialog, 0, 0).setSelected(true);
        push(dialog, "pushButton_insert");
        push(dialog, "pushButton_new");
        // A cell holds 10 * row + column, so its value tells where it came from: 11 to 19 are row
        // 1, the last one checked.
        for (int row = 0; row < 3; ++row) {
            cell(dialog, row, 0).setCheckState(row < 2 ? Qt::Checked : Qt::Unchecked);
            for (int column = 1; column < 10; ++column)
                cell(dialog, row, column).setText(QString::number(10 * row + column));
        }
        push(dialog, "pushButton_save");
        // Saving alone writes the file but does not yet change the tool in use.
        EXPECT_EQ(extern_diameter, "");
        push(dialog, "pushButton_save_and_close");
        EXPECT_FALSE(dialog.isVisible());
    });
    start("action_tools");
    EXPECT_EQ(QStringList({extern_tool_description, extern_diameter, extern_power_rpm,
                           extern_cutspeed, extern_start_delay, extern_start_height,
                           extern_cut_height, extern_end_delay, extern_plunge_speed})
                  .join(' '),
              "11 12 13 14 15 16 17 18 19");

    // Emptied first, so that the 12 below can only have been read back at start-up.
    extern_diameter.clear();
    const MainWindow at_start_up;
    EXPECT_EQ(extern_diameter, "12");
}

TEST_F(MachineTables, ThePostProcessorDialogWorksThoughNoMenuOpensIt) {
    start("action_postprocessor");
    Dialog_postprocessor dialog;
    push(dialog, "pushButton_new");
    EXPECT_EQ(child<QTableWidget>(dialog).rowHeight(0), 50);
    cell(dialog, 0, 0).setCheckState(Qt::Checked);
    cell(dialog, 0, 2).setCheckState(Qt::Checked);
    push(dialog, "pushButton_save");
    EXPECT_EQ(
        file_text("postprocessor.txt"),
        lines("select|2|description|name|display line nr|2|gcode intro|G21 G40 G90 G64P01 F1 S1|"
              "gcode outro|M30|rapid move|G0|lineair move|G1|circle cw|G2|circle ccw|G3|"
              "quadratic spline|G5.1|spindle delay|G4 P|tool|T|feedrate|F||"));

    // The file names three fields, so the signs expected below are defaults. A display line nr of
    // 1 counts as on, as 2 does.
    put_file("postprocessor.txt", "select\n2\ndescription\nother\ndisplay line nr\n1\n");
    Dialog_postprocessor::load_selected_data();
    EXPECT_TRUE(extern_display_line_nr);
    EXPECT_EQ(
        QStringList({extern_post_description, extern_rapid_move_sign, extern_lineair_move_sign,
                     extern_circle_cw_sign, extern_circle_ccw_sign, extern_quadratic_spline_sign,
                     extern_spindle_delay_sign, extern_tool_sign, extern_feedrate_sign})
            .join('|'),
        "other|G0|G1|G2|G3|G5.1|G4 P|T|F");
}

TEST_F(MachineTables, EachAxisTableHasItsButtonsAndAFailedSaveKeepsTheDialogOpen) {
    install_starter_tables();
    on_dialog([](QDialog& dialog) {
        push(dialog, "pushButton_load");
        EXPECT_EQ(extern_y_axis_sign, "Y");
        EXPECT_EQ(extern_z_axis_sign, "");
        push(dialog, "pushButton_new_2");
        // Moving the new row up makes the starter row number 1, where column 7 is the z offset.
        child<QTableWidget>(dialog, "tableWidget_2").setCurrentCell(1, 1);
        push(dialog, "toolButton_move_up_2");
        cell(dialog, 1, 7, "tableWidget_2").setText("7");
        push(dialog, "pushButton_save_2");
        EXPECT_EQ(extern_z_offset, "7");
        EXPECT_TRUE(
            file_text("axis_head.txt")
                .startsWith(lines(
                    "select|0|description|name|z axis||z travelheight|0|z home pos|0|x offset|0|"
                    "y offset|0|z offset|0||select|2|")));

        cell(dialog, 0, 4).setText("4");
        // A folder of the same name makes the write fail. The file must go first, or mkdir itself
        // would fail.
        QFile::remove("axis_base.txt");
        QDir().mkdir("axis_base.txt");
        push(dialog, "pushButton_save_and_close");
        EXPECT_TRUE(dialog.isVisible());
        QDir().rmdir("axis_base.txt");
        push(dialog, "pushButton_save_and_close");
        EXPECT_FALSE(dialog.isVisible());
    });
    start("action_axis");
    EXPECT_EQ(extern_x_home_pos, "4");
}

} // namespace
} // namespace ravelin
