/*
 * Checks the stroke glyphs, the tokens that stand for line breaks, and the tools that place, edit,
 * draw and zoom to texts. The Texts fixture runs the tools by actions, presses and keys. answer()
 * must come before the press or key that opens the dialog, because it registers what is typed
 * there.
 */
#include "annotation/display_user_text.h"
#include "annotation/line_breaks.h"
#include "support/window_test.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace ravelin {
namespace {

class Texts : public window_test {
protected:
    // Frames go on while the dialog is open, as they do in use.
    void answer(const QString& shown, const QString& typed,
                QDialogButtonBox::StandardButton button = QDialogButtonBox::Ok) {
        on_dialog([=](QDialog& dialog) {
            settle();
            auto& box = child<QPlainTextEdit>(dialog);
            EXPECT_EQ(box.toPlainText(), shown);
            box.setPlainText(typed);
            child<QDialogButtonBox>(dialog).button(button)->click();
        });
    }

    // Leaves the command waiting with its selection; Return then opens the dialog.
    void select_for_editing(point top_left, point bottom_right) {
        start("action_text_edit");
        click_at(top_left);
        click_at(bottom_right);
    }
};

TEST(Glyphs, TextsUseAllButFiveAndEachStaysInItsCell) {
    QString unused;
    int used = 0;
    for (int code = 0; code <= 0xffff; ++code) {
        const glyph* shape = find_glyph(QChar(code));
        if (!shape)
            continue;
        if (find_text_glyph(QChar(code)))
            ++used;
        else
            unused += QChar(code);
        for (const auto& stroke : shape->strokes) {
            // A stroke of a single point would have no segment to draw.
            EXPECT_GE(stroke.size(), 2U) << code;
            // A cell is 1 high and as wide as the advance, with 0.4 below the base line for
            // descenders and 0.01 of slack. At a height of 10 this is the -4 of "ij" in the next
            // test but one.
            for (const point p : stroke)
                EXPECT_TRUE((box{{-0.01, -0.41}, {shape->advance, 1.01}}.contains(p)) && p.z == 0)
                    << code;
        }
    }
    EXPECT_EQ(used, 83);
    EXPECT_EQ(unused, ",\\°ℛ⌀");
}

TEST(LineBreaks, NoKindOfBreakIsStored) {
    // The pair \r\n gives one token, but \n\n gives two, so an empty line is kept.
    EXPECT_EQ(with_break_tokens("a\r\nb\rc\n\nd\u2028e\u2029é\u0085"),
              "anew_linebnew_linecnew_linenew_linednew_lineenew_lineénew_line");
}

TEST_F(Texts, ThePenAdvancesByTheGlyphsAndSeveralLinesHangBelowThePoint) {
    // The far corners of the strokes of a text 10 high at the origin.
    const struct {
        const char* text;
        point low;
        point high;
    } cases[] = {
        {"ab", {0, 0}, {19, 10}},          {"ij", {0, -4}, {7, 10}},
        {" i j,E", {0, -4}, {37, 10}},     {"ABnew_lineC", {0, -30}, {19, 0}},
        {"ABnew_line", {0, -15}, {19, 0}}, {"Anew_linenew_lineC", {0, -45}, {9, 0}},
        {",\\°\t", {0, 0}, {0, 0}},
    };
    for (const auto& each : cases) {
        // The box starts as the origin, so 0 is in it from the outset. With several lines the
        // first base line is 15 below the point and the next ones 15 further: two lines reach -30,
        // three reach -45, an empty one included.
        box extent{};
        text_lettering(add_text({}, each.text, 10)).include_in(extent);
        EXPECT_THAT((segment{extent.low, extent.high}), runs(each.low, each.high)) << each.text;
    }
}

TEST_F(Texts, OnlyTextRowsAreWrittenInTheirStyleAndOnlyInTheDrawingView) {
    add_text({0, 0}, "-", 40).set_style({blue, 0xffff, 1, 3});
    const cad_object line = add_line({0, 60}, {-10, 60});
    line.set_text("-");
    line.set_char_height(40);
    // The "-" of a text 40 high has its middle at (20, 20). It is 3 pixels wide over the 8 columns
    // counted.
    EXPECT_EQ(pixels_near({20, 20}, Qt::blue, 4), 3 * 8);
    EXPECT_EQ(pixels_near({20, 80}, Qt::white), 0);
    std::swap(mode_cad, mode_cam);
    EXPECT_EQ(pixels_near({20, 20}, Qt::blue), 0);
}

TEST_F(Texts, ATextGoesToTheFirstPressAndEveryRunAsksOnce) {
    start("action_text");
    answer("", "dropped");
    click_at({0, 0});
    // Return begins the command anew, so the first text is dropped together with its point.
    press(Qt::Key_Return);
    answer("", "AB\r\nCD\u2028E");
    click_at({10, 20});
    EXPECT_EQ(status_line(), "mode text click to display text");
    EXPECT_EQ(cad_counter, 0);

    // This press only puts the text down. The row gets the point (10, 20), from the press that
    // opened the dialog.
    click_at({90, 90});
    ASSERT_EQ(cad_counter, 1);
    EXPECT_EQ(cad_object(0).text(), "ABnew_lineCDnew_lineE");
    EXPECT_THAT(cad_object(0).as_segment(), runs({10, 20}, {10, 20}));
    EXPECT_EQ(cad_object(0).char_height(), 5);
    EXPECT_EQ(status_line(), "mode text enter for repeat");

    press(Qt::Key_Return);
    answer("", "refused", QDialogButtonBox::Cancel);
    // The first press opens the dialog, which is cancelled. The second then places the text of the
    // earlier run again, not "refused".
    click_at({0, 0});
    click_at({0, 0});
    EXPECT_EQ(cad_object(1).text(), cad_object(0).text());

    start("action_text");
    answer("", "dropped");
    click_at({0, 0});
    press(Qt::Key_Escape);
    start("action_text");
    answer("", "last");
    click_at({30, 30});
    click_at({0, 0});
    ASSERT_EQ(cad_counter, 3);
    EXPECT_EQ(cad_object(2).text(), "last");
}

TEST_F(Texts, AnEditChangesTheSelectedTextsAndCanBeUndone) {
    add_text({0, 0}, "first");
    add_text({0, 20}, "ABnew_lineCD");
    add_text({100, 0}, "outside");
    add_line({0, 10}, {10, 10});
    const auto before = drawing();

    select_for_editing({-20, 40}, {40, -20});
    // The box opens with the text of row 1, its token turned back into a line break, although row
    // 0 is selected too.
    answer("AB\nCD", "refused", QDialogButtonBox::Cancel);
    press(Qt::Key_Return);
    EXPECT_EQ(drawing(), before);

    select_for_editing({-20, 40}, {40, -20});
    answer("AB\nCD", "x\ry");
    press(Qt::Key_Return);
    EXPECT_EQ(cad_object(0).text(), "xnew_liney");
    EXPECT_EQ(cad_object(1).text(), "xnew_liney");
    EXPECT_EQ(cad_object(2).text(), "outside");
    EXPECT_EQ(status_line(), "mode text edit enter for repeat or Esc for cancel");

    // One undo restores both texts.
    start("action_undo");
    EXPECT_EQ(drawing(), before);
}

TEST_F(Texts, ZoomExtendsShowsWholeTextsAndNumbers) {
    add_text({100, 0}, "WIDE", 100);
    start("action_zoom_extend");
    EXPECT_NEAR(zoom_cad_right - zoom_cad_left, 1.2 * 490, 1e-6);

    const cad_object carrier = add_line({0, 0}, {10, 0});
    carrier.set_dimension_code(dimension_horizontal);
    carrier.set_char_height(999);
    start("action_zoom_extend");
    // The number stands 1 above its line and is 999 high, so it reaches 1000; the line alone has
    // no height.
    EXPECT_NEAR((zoom_cad_top - zoom_cad_bottom) / aspect, 1.2 * 1000, 1e-6);
}

TEST_F(Texts, AbsurdRowsAreDrawnWithoutHarm) {
    for (int code = -1; code <= 7; ++code) {
        // The distance between such coordinates, 2e308, overflows a double to infinity, yet the
        // zoom has to end with a finite view. Odd codes also get a huge height and even ones a
        // negative height.
        const cad_object row = add_text({1e308, -1e308}, "Anew_lineB", code % 2 ? 1e308 : -5);
        row.set_dimension_code(static_cast<dimension_kind>(code));
        row.set_dimension_p0({-1e308, -1e308});
        row.set_dimension_p1({1e308, 1e308});
        row.set_radius_a(-1e308);
    }
    start("action_zoom_extend");
    EXPECT_TRUE(std::isfinite(zoom_cad_right - zoom_cad_left));
}

} // namespace
} // namespace ravelin
