/*
 * Drives the dialogs that edit the style tables and checks the files they save, the toolbar boxes
 * and the look of lines drawn afterwards. A test queues its answer with on_dialog and then starts
 * the action that opens the dialog. The answer runs while that dialog is open, and the checks on
 * files and current values follow once it has closed. The order matters, since a dialog that finds
 * no answer waiting gets the usual one. Rows and digits are also tested without opening anything.
 */
#include "styles/dialog_color.h"
#include "styles/dialog_linetype.h"
#include "support/window_test.h"

#include <QColorDialog>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace ravelin {
namespace {

using testing::ElementsAre;

class Styles : public window_test {
protected:
    QComboBox& combo(const QString& toolbar) {
        return child<QComboBox>(child<QWidget>(window(), toolbar));
    }
};

QTableWidget& table_of(const QDialog& dialog) { return child<QTableWidget>(dialog, "tableWidget"); }

// Each cell of the column needs an item, because item() returns null for a cell that was never
// filled.
QStringList column_of(const QDialog& dialog, int column) {
    QStringList texts;
    for (int row = 0; row < table_of(dialog).rowCount(); ++row)
        texts.append(table_of(dialog).item(row, column)->text());
    return texts;
}

TEST_F(Styles, TheComboBoxesGiveNewObjectsTheirStyle) {
    // The boxes get their entries from these tables, so this has to come before an index is
    // chosen.
    install_starter_tables();
    for (const char* toolbar : {"toolBar_color", "toolBar_linetype", "toolBar_linewidth"})
        combo(toolbar).setCurrentIndex(1);
    EXPECT_EQ(combo("toolBar_color").currentText(), "layer : holes");
    EXPECT_EQ(combo("toolBar_linetype").currentText(), "type : dashed, scale : 1");
    EXPECT_EQ(combo("toolBar_linewidth").currentText(), "width : 2mm, type : medium");
    draw_line({-50, 0}, {50, 0});
    EXPECT_EQ(cad_object(0).stipple_pattern(), 0x0FFF);
    // The square is 16 pixels wide, as long as the pattern. Of its 16 bits 0x0FFF sets 12, and the
    // line is two pixels thick, which gives 24.
    EXPECT_EQ(pixels_near({0, 0}, QColor(80, 200, 255), 8), 2 * 12);
}

TEST_F(Styles, ASavedEditOfTheEntryInUseCountsAndAnEmptyTableStaysVisible) {
    put_file("linewidth.txt", "linewidth\n2\ncomment\nonly\n \n");
    on_dialog([](QDialog& dialog) { push(dialog, "pushButton_save"); });
    start("action_linewidth");
    EXPECT_EQ(current_linewidth, 2);

    on_dialog([](QDialog& dialog) {
        table_of(dialog).item(0, 0)->setText("4");
        push(dialog, "toolButton_save_and_close");
        // Checked inside the answer, because the driver rejects any dialog still visible after it.
        EXPECT_FALSE(dialog.isVisible());
    });
    start("action_linewidth");
    EXPECT_EQ(file_text("linewidth.txt"), "linewidth\n4\ncomment\nonly\n \n");
    EXPECT_EQ(current_linewidth, 4);

    on_dialog([](QDialog& dialog) {
        table_of(dialog).selectAll();
        push(dialog, "pushButton_delete");
        push(dialog, "pushButton_save");
    });
    start("action_linewidth");
    EXPECT_EQ(file_text("linewidth.txt"), "");
    draw_line({-50, 0}, {50, 0});
    // With no width left in the table, the line is still one pixel thick across the 16 columns of
    // the square.
    EXPECT_EQ(pixels_near({0, 0}, Qt::white, 8), 16);
}

// The dialog is built directly and never shown, so no answer has to be queued. The first two
// buttons need a selection and change nothing. "dashed" then moves from row 1 to the top, where
// the second move up has no effect, and the new empty row goes in above it.
TEST_F(Styles, RowsAreAddedMovedAndDeleted) {
    install_starter_tables();
    const Dialog_linetype dialog;
    QTableWidget& table = table_of(dialog);
    for (const char* needs_selection : {"pushButton_insert_new", "pushButton_delete"})
        push(dialog, needs_selection);
    push(dialog, "pushButton_new");
    table.setCurrentCell(1, 2);
    for (const char* button : {"toolButton_move_up", "toolButton_move_up", "pushButton_insert_new"})
        push(dialog, button);
    EXPECT_THAT(column_of(dialog, 2), ElementsAre("", "dashed", "solid", "dash dot", "dotted", ""));

    // "dashed" moves below "solid" and is now row 2, with "dotted" in row 4. One selected cell in
    // any column is enough to delete its row.
    push(dialog, "toolButton_move_down");
    table.item(2, 1)->setSelected(true);
    table.item(4, 0)->setSelected(true);
    push(dialog, "pushButton_delete");
    EXPECT_THAT(column_of(dialog, 2), ElementsAre("", "solid", "dash dot", ""));

    // Loading reads the file again, and the edits that were not saved are gone.
    push(dialog, "pushButton_load");
    EXPECT_THAT(column_of(dialog, 2), ElementsAre("solid", "dashed", "dash dot", "dotted"));
}

TEST_F(Styles, AFailedSaveKeepsTheDialogOpenWithItsEdits) {
    on_dialog([](QDialog& dialog) {
        push(dialog, "pushButton_new");
        // A directory of that name makes the file impossible to write, which brings about the
        // failure.
        QDir().mkdir("linetype.txt");
        push(dialog, "toolButton_save_and_close");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(table_of(dialog).rowCount(), 1);
    });
    start("action_edit_linetype");
    EXPECT_THAT(status_line(), says("linetype.txt: it is not a regular file"));
}

TEST_F(Styles, APickedColourReachesTheLayerAndACancelledPickerChangesNothing) {
    // The answers for the pickers are queued from within this one. That works because the driver
    // takes an answer off its queue before running it, so the next dialog to open finds the
    // picker's answer in front.
    on_dialog([&](QDialog& dialog) {
        push(dialog, "toolButton"); // no row to copy to yet
        push(dialog, "pushButton_new");
        table_of(dialog).setCurrentCell(0, 2);
        table_of(dialog).item(0, 2)->setText("red");
        table_of(dialog).item(0, 0)->setCheckState(Qt::Checked);
        on_dialog([](QDialog& picker) {
            dynamic_cast<QColorDialog&>(picker).setCurrentColor({255, 128, 0});
            picker.accept();
        });
        push(dialog, "toolButton_color_window");
        // The second picker is cancelled, and the preview has to keep the colour of the first.
        on_dialog([](QDialog& picker) { picker.reject(); });
        push(dialog, "toolButton_color_window");
        EXPECT_EQ(child<QLabel>(dialog, "label_color_preview").styleSheet(),
                  "background-color:rgb(255,128,0)");

        push(dialog, "toolButton");
        // The cell's swatch is brought up to date by a timer event, so one is sent by hand instead
        // of waiting for it.
        QTimerEvent swatch_tick(-1);
        QApplication::sendEvent(&dialog, &swatch_tick);
        EXPECT_EQ(table_of(dialog).item(0, 3)->background().color(), QColor(255, 128, 0));
        push(dialog, "pushButton_save");
    });
    start("action_edit_color");
    // The 2 under "hide" is the value of Qt::Checked, set above.
    EXPECT_EQ(file_text("layer.txt"), "hide\n2\nlayer nr\n0\nlayer name\nred\ncolor\n\nred\n255\n"
                                      "green\n128\nblue\n0\nalpha\n255\ncomment\n\n \n");
    EXPECT_EQ(combo("toolBar_color").currentText(), "layer : red");
    EXPECT_EQ(current_gui_color_green_gl, 128 / 255.0);
}

// Return in a dialog normally pushes its default button. The table staying empty shows that no row
// was added that way.
TEST_F(Styles, ReturnInAColourFieldShowsThePreviewAndPushesNoButton) {
    on_dialog([](QDialog& dialog) {
        const std::pair<const char*, const char*> cases[] = {
            {"r", "(9,0,0)"}, {"g", "(9,9,0)"}, {"b", "(9,9,9)"}, {"a", "(9,9,9)"}};
        // The fields keep their text, so each case builds on those before it: after "r" and "g"
        // the preview is (9,9,0). The alpha field leaves the preview at (9,9,9).
        for (const auto& [channel, shown] : cases) {
            auto& field = child<QLineEdit>(dialog, QString("lineEdit_") + channel);
            field.setText("9");
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(&field, &enter);
            EXPECT_THAT(child<QLabel>(dialog, "label_color_preview").styleSheet(), says(shown));
        }
        EXPECT_EQ(table_of(dialog).rowCount(), 0);
    });
    start("action_edit_color");
}

// Each decimal digit is weighted by a power of two: 12 gives 1 × 2 + 2 = 4, so digits above 1 are
// not refused. A sign is kept, and 17 ones give 17 bits, more than a 16-bit pattern holds.
TEST(Linetype, DecimalDigitsCountAsBits) {
    const std::pair<qint64, int> cases[] = {
        {1010101010101010, 0xAAAA}, {11111111111111111, 0x1FFFF}, {12, 4}, {-101, -5}, {0, 0}};
    for (const auto& [digits, pattern] : cases)
        EXPECT_EQ(Dialog_linetype::binaryToDecimal(digits), pattern);
}

} // namespace
} // namespace ravelin
