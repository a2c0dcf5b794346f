// The whole program under random input and damaged files. Both tests are seeded; for a longer or
// another run set RAVELIN_ROUGH_ROUNDS and RAVELIN_ROUGH_SEED.
#include "cam/contour_offset.h"
#include "cam/dialog_axis.h"
#include "cam/dialog_postprocessor.h"
#include "cam/dialog_tools.h"
#include "io/dxf_import.h"
#include "io/rvd_file.h"
#include "styles/dialog_color.h"
#include "styles/dialog_linetype.h"
#include "styles/dialog_linewidth.h"
#include "support/file_dialogs.h"
#include "support/window_test.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTreeWidget>

#include <random>

namespace ravelin {
namespace {

// A variable that is set but is no number counts as 0, which for the rounds means that the loop
// does not run at all.
int setting(const char* variable, int usual) {
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : usual;
}

// What is typed into boxes and put into files. None of it leads out of the working directory.
const QStringList odd_words =
    QString(
        "|0|1|2|3|5|7.5|12|30|90|-1|-20|150|360|1e-9|1e-300|1e12|1e308|-1e308|nan|inf|2147483647|"
        "10,20|0,0,0|1,5,9|1e308,-1e308|select|red|LINE|ARC|ö°<b>|new_line")
        .split('|');

// Builds the drawing that the random tests start from and holds the random source and the checks
// shared by both. The files must exist before a test begins, since the damaged copies and the
// reloads are made from them.
class RoughUse : public window_test {
protected:
    // The starter tables, and a part with every kind of object as "part.rvd" and "part.dxf".
    void SetUp() override {
        install_starter_tables();
        put_file("part.dxf", file_text(source_path("tests/io/plate_r12.dxf")).toUtf8());
        add_line({0, 0}, {100, 0});
        add_arc({100, 40}, 40, -90, 90);
        add_curve(type_bezier, {{100, 80}, {70, 95}, {30, 70}, {0, 80}});
        add_curve(type_hermite, {{20, 120}, {0, 80}, {0, 0}, {20, -40}});
        add_circle({100, 40}, 10);
        add_ellipse({40, 40}, 20, 10);
        add_text({20, 10}, "Anew_line1");
        add_line({30, -30}, {130, 70});
        add_line({85, -30}, {85, 100});
        add_line({0, -20}, {100, -20}).set_dimension_code(dimension_non_ortho);
        write_rvd("part.rvd");
    }

    // Gives 0 to limit - 1, so below(4) is 0, 1, 2 or 3. The limit must be at least 1, as the
    // range would otherwise be empty.
    int below(int limit) { return std::uniform_int_distribution(0, limit - 1)(random_); }

    // Returns a copy, so the result stays valid when the list is changed or was a temporary. The
    // list must not be empty.
    template <class List>
    auto any_of(const List& list) {
        return *std::next(std::begin(list), below(std::size(list)));
    }

    // What must hold after whatever has happened.
    void check_soundness() {
        // A failed ASSERT leaves only this method. The tests therefore call it inside
        // ASSERT_NO_FATAL_FAILURE, which ends the test too and names the event or file.
        ASSERT_THAT(complaints(), testing::IsEmpty());
        ASSERT_THAT(cad_counter, testing::AllOf(testing::Ge(0), testing::Le(max_committed_rows)));
        ASSERT_THAT(cam_counter, testing::AllOf(testing::Ge(0), testing::Le(array_rows)));
        ASSERT_TRUE(all_finite(drawn_rows()) && all_finite(cam_rows()));
        // The first row after the drawing and its preview must be empty, or something has written
        // past them. Near the end of the array the index stops at the last row.
        const int beyond = std::min(cad_counter + preview_rows, array_rows - 1);
        ASSERT_EQ(cad_object(beyond).type(), type_empty);
        // The preview, and the program last saved under the name that the CAM page gives.
        static const QRegularExpression not_finite("[XYZIJFS]-?(nan|inf)");
        // Matches an address letter followed by a value that is no number, such as "X-nan" or
        // "Finf".
        for (const QString& program : {QString(gcode_preview_file), gcode_filename})
            if (!program.isEmpty() && QFileInfo(program).isFile()) {
                ASSERT_FALSE(file_text(program).contains(not_finite)) << program.toStdString();
            }
    }

private:
    template <class Row>
    static bool all_finite(row_range<Row> rows) {
        bool finite = true;
        for (const Row row : rows)
            for (int column = 0; column < double_columns; ++column)
                finite = finite && std::isfinite(row.double_column(column));
        return finite;
    }

    // Each test has its own fixture and so begins the sequence anew: the same seed gives the same
    // random choices, whichever tests ran before.
    std::mt19937 random_{static_cast<unsigned>(setting("RAVELIN_ROUGH_SEED", 1))};
};

class RandomInput : public RoughUse {
protected:
    // One throw chooses the kind of event, and the limits add up: 45 is not below 42 but below 48,
    // so it drags. Clicks take 42 in 100, keys 22, toolbar and menu actions 12, words 10 and whole
    // modify tools 4.
    void act() {
        const int dice = below(100);
        if (dice < 42)
            send_click(somewhere());
        else if (dice < 48)
            drag();
        else if (dice < 70)
            use_keys();
        else if (dice < 80)
            type_a_word();
        else if (dice < 84)
            modify_something();
        else if (dice < 96)
            any_of(window().findChildren<QAction*>(QRegularExpression("action_")))->trigger();
        else if (dice < 98)
            fiddle_with(child<QWidget>(window(), "tab"));
        else
            send_wheel(below(3) - 1);
    }

    // File choosers get a random filter and one of a few names, so that files saved earlier are
    // likely to be opened again. Other dialogs get up to nine random changes, fewer if one of them
    // closes the dialog.
    void answer(QDialog& dialog) {
        if (auto* chooser = qobject_cast<QFileDialog*>(&dialog)) {
            chooser->selectNameFilter(any_of(chooser->nameFilters()));
            choose_file(dialog, any_of(file_names_));
            return;
        }
        for (int i = below(10); i > 0 && dialog.isVisible(); --i)
            fiddle_with(dialog);
    }

private:
    // Mostly on an object, or on a coarse grid, so that picks hit and points coincide.
    point somewhere() {
        // Half of the clicks aim at a point of a random row. A point outside the view could not be
        // clicked, so it is given up for the grid below.
        if (cad_counter > 0 && below(2)) {
            const cad_object row(below(cad_counter));
            const point p =
                any_of(std::array{row.start_point(), row.mid_point(), row.quadrant_top()});
            if (box{{zoom_cad_left, zoom_cad_bottom / aspect},
                    {zoom_cad_right, zoom_cad_top / aspect}}
                    .contains(p))
                return p;
        }
        // The grid cuts the view into sixteenths: in a view 160 wide, x is 0, 10 and so on up to
        // 150 from the left edge. The right and top edges are not reached.
        return {zoom_cad_left + screen_cad_width * below(16) / 16,
                zoom_cad_bottom / aspect + screen_cad_height * below(16) / 16};
    }

    // Single events all but never see a modify tool through, so these come in a likely order.
    void modify_something() {
        static const QStringList tools =
            QString(
                "chamfer copy delete extend fillet mirror move offset rotate scale stretch trim")
                .split(' ');
        // One time in four the part is read afresh, so that the tools find whole objects again
        // after earlier events have cut or deleted them.
        if (below(4) == 0) {
            start("action_new_file");
            read_rvd("part.rvd");
        }
        // Back in the CAD view with everything in sight, or the points taken from the rows would
        // mostly be turned down by somewhere().
        start("action_view_cad_opengl");
        start("action_zoom_extend");
        start("action_" + any_of(tools));
        // Two passes of a word and two to four clicks: the first is closed by Return, the second
        // by a yes or no.
        for (const Qt::Key key : {Qt::Key_Return, below(2) ? Qt::Key_Y : Qt::Key_N}) {
            type_a_word();
            for (int clicks = 2 + below(3); clicks > 0; --clicks)
                click_at(somewhere());
            press(key);
        }
    }

    void drag() {
        const Qt::MouseButton button = any_of(std::array{Qt::MiddleButton, Qt::RightButton});
        send_mouse(QEvent::MouseButtonPress, pixel_of(somewhere()), button);
        // The move may go far beyond the window: x runs from -300 to 1699 and y from -300 to 1199.
        send_mouse(QEvent::MouseMove, {below(2000) - 300, below(1500) - 300}, button);
    }

    void use_keys() {
        // Repeated entries are weights: Return has 3 of the 14 places and N has 2, as many tools
        // wait for them.
        constexpr Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Return, Qt::Key_Return, Qt::Key_Enter,
                                    Qt::Key_Escape, Qt::Key_Delete, Qt::Key_F8,     Qt::Key_A,
                                    Qt::Key_D,      Qt::Key_R,      Qt::Key_Y,      Qt::Key_N,
                                    Qt::Key_N,      Qt::Key_Z};
        // One time in ten a modifier alone goes down or up. Releases are twice as likely as
        // presses, so that Shift or Control is seldom held for long.
        if (below(10) > 0)
            send_keystroke(any_of(keys));
        else
            send_key(below(3) ? QEvent::KeyRelease : QEvent::KeyPress,
                     below(2) ? Qt::Key_Shift : Qt::Key_Control);
    }

    void type_a_word() {
        // With the old text selected the word replaces it; otherwise the words would run together
        // into one long text.
        if (auto* box = qobject_cast<QLineEdit*>(window().focusWidget()))
            box->selectAll();
        type(any_of(odd_words));
    }

    void fiddle_with(QWidget& form) {
        // Half of the picks stay with any child widget, and the other half are swapped for a
        // button, which the form must therefore have. Labels and other kinds without a branch
        // below are left alone.
        QWidget* widget = any_of(form.findChildren<QWidget*>());
        if (below(2))
            widget = any_of(form.findChildren<QAbstractButton*>());

        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            button->click();
        } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            line->setText(any_of(odd_words));
        } else if (auto* block = qobject_cast<QPlainTextEdit*>(widget)) {
            block->setPlainText(any_of(odd_words) + '\n' + any_of(odd_words));
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // Runs from -1 to the last index, so three entries give -1 to 2; -1 means that nothing
            // is chosen.
            combo->setCurrentIndex(below(combo->count() + 1) - 1);
        } else if (auto* table = qobject_cast<QTableWidget*>(widget); table && table->rowCount()) {
            // The cell is made current first because currentItem() depends on it. An empty table
            // has no cell to choose and is skipped by the condition.
            table->setCurrentCell(below(table->rowCount()), below(table->columnCount()));
            table->currentItem()->setText(any_of(odd_words));
        } else if (auto* tree = qobject_cast<QTreeWidget*>(widget);
                   tree && tree->topLevelItemCount()) {
            // The signal is emitted directly, which spares finding the pixel of an item that may
            // be scrolled out of view.
            emit tree->itemClicked(tree->topLevelItem(below(tree->topLevelItemCount())), 0);
        }
    }

    const QStringList file_names_{"saved", "saved.rvd", "part.rvd", "part.dxf", "layer.txt"};
};

TEST_F(RandomInput, NeverHarmsTheProgram) {
    on_other_dialogs([this](QDialog& dialog) { answer(dialog); });
    for (int event = 0; event < setting("RAVELIN_ROUGH_ROUNDS", 3000); ++event) {
        act();
        // Now and then several events fall between two frames.
        for (int frames = below(4); frames > 0; --frames)
            frame();
        // Checked even when no frame has run since the event, so the rules must hold with input
        // still waiting.
        ASSERT_NO_FATAL_FAILURE(check_soundness()) << "after event " << event;
        if (cad_counter > 1000) // copies of copies would only make the frames slow
            start("action_new_file");
    }
}

class DamagedFiles : public RoughUse {
protected:
    QByteArray damaged(const QString& name) {
        QByteArrayList lines = file_text(name).toUtf8().split('\n');
        // Longer files get more harm: 100 lines give 1 to 5 changes. The line is drawn anew for
        // each change, because the one before may have added or removed a line.
        for (int harms = 1 + below(1 + lines.size() / 25); harms > 0; --harms)
            harm(lines, below(lines.size()));
        const QByteArray content = lines.join('\n');
        // One file in eight is also cut off at a random byte, which may leave it empty or whole.
        return below(8) ? content : content.left(below(content.size() + 1));
    }

    // Each into its dialog's editor and into the values that drawing and CAM use. Closing a style
    // dialog has the style tables read anew.
    static void read_every_table() {
        Dialog_color();
        Dialog_linetype();
        Dialog_linewidth();
        Dialog_tools();
        Dialog_tools::load_selected_data();
        Dialog_postprocessor();
        Dialog_postprocessor::load_selected_data();
        Dialog_axis();
        Dialog_axis::load_selected_data2();
    }

private:
    // Mostly a wrong value in the right place, since that gets furthest into the program.
    void harm(QByteArrayList& lines, int line) {
        // Replacing a line keeps the others in place. Adding or removing one shifts all that
        // follow, so that a reader taking values by position gets them wrong from there on; these
        // cases get 1 in 100 each. The last line is never removed, so damaged() has one left to
        // choose.
        const int dice = below(100);
        if (dice < 70)
            lines[line] = any_of(odd_words).toUtf8();
        else if (dice < 90)
            lines[line] = any_of(lines);
        else if (dice < 98)
            lines[line].insert(0, static_cast<char>(below(256)));
        else if (dice < 99)
            lines.insert(line, any_of(lines));
        else if (lines.size() > 1)
            lines.removeAt(line);
    }
};

TEST_F(DamagedFiles, NeverHarmTheProgram) {
    const QStringList tables = QDir(source_path("defaults")).entryList(QDir::Files);
    for (int round = 0; round < setting("RAVELIN_ROUGH_ROUNDS", 300); ++round) {
        start("action_new_file");
        const QString table = any_of(tables);
        // The rounds take turns: a damaged drawing, a damaged import, a damaged table. In the
        // third kind the sound part is read as well, so that there is something to draw and cut
        // with the damaged values.
        if (round % 3 == 0) {
            put_file("damaged", damaged("part.rvd"));
            read_rvd("damaged");
        } else if (round % 3 == 1) {
            filename_in = "damaged";
            put_file(filename_in, damaged("part.dxf"));
            import_dxf();
        } else {
            put_file(table, damaged(source_path("defaults/" + table)));
            read_every_table();
            read_rvd("part.rvd");
        }

        start("action_view_cad_opengl");
        start("action_zoom_extend");
        // Snapping is on in the odd rounds, so drawing the line also searches the rows that the
        // file has left.
        switch_all_snaps(round % 2);
        draw_line({zoom_cad_left, zoom_cad_top / aspect}, {zoom_cad_right, zoom_cad_top / aspect});
        push_button("toolButton_produce_gcode");
        ASSERT_NO_FATAL_FAILURE(check_soundness()) << "after file " << round;
        // Done in every round, though only one in three has damaged the table; for the others it
        // changes nothing.
        put_file(table, file_text(source_path("defaults/" + table)).toUtf8());
        read_every_table(); // so that no damaged value keeps the next rounds from cutting
    }
}

} // namespace
} // namespace ravelin
