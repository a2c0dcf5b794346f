/*
 * Prints a part of the window to PNG or PDF files through the print tool and its dialog, then
 * reads the files back. A print starts the tool, prepares the answer to the dialog and presses two
 * corners, the second of which brings the dialog up. PNG files are compared with a screenshot or
 * by single pixels, while PDF pages are first drawn as images and then measured in millimetres.
 * The tests also watch the global print flags, which have to be reset once a print has finished or
 * been refused.
 */
#include "support/window_test.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

#include <map>

namespace ravelin {
namespace {

// What to choose or type in the print dialog, by the name of the widget.
using settings = std::map<QString, QString>;

// Without this entry the output is a PDF.
const settings::value_type as_png{"comboBox_file_extension", "png"};

class Printing : public window_test {
protected:
    // A window of 300 by 150 pixels, from its lower right corner.
    void pick(const settings& entries,
              QDialogButtonBox::StandardButton button = QDialogButtonBox::Ok) {
        // Has to be in place before the second press below, which opens the dialog.
        on_dialog([=](QDialog& dialog) {
            // The map is sorted by name, so the combo boxes are set before the line edits.
            // Choosing a paper fills in the size fields, and typed entries have to come after
            // that.
            for (const auto& [name, text] : entries) {
                if (name.startsWith("comboBox"))
                    child<QComboBox>(dialog, name).setCurrentText(text);
                else
                    child<QLineEdit>(dialog, name).setText(text);
            }
            child<QDialogButtonBox>(dialog).button(button)->click();
        });
        // A drawing unit is two pixels here, so 150 by 75 units make 300 by 150 pixels.
        click_at({150, 0});
        click_at({0, 75});
    }

    void print(const settings& entries) {
        start("action_print_pdf");
        pick(entries);
    }

    static QStringList output() { return QDir().entryList({"*.pdf", "*.png"}); }
};

// The page at 2 pixels a millimetre, as Poppler draws it.
QImage page_of(const QString& pdf) {
    // 50.8 dots an inch are 2 a millimetre, as an inch has 25.4. With -singlefile the result is
    // named page.ppm without a page number, and the next call overwrites it.
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-r", "50.8", "-singlefile", pdf, "page"}), 0);
    return QImage("page.ppm");
}

// The smallest rectangle around the pixels darker than 200, or an empty one if there are none.
QRect inked_part(const QImage& image) {
    QRect part;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                part |= QRect(x, y, 1, 1);
    return part;
}

MATCHER_P4(spans_millimetres, left, top, right, bottom, "") {
    *result_listener << arg.left() / 2.0 << ' ' << arg.top() / 2.0 << ' ' << arg.right() / 2.0
                     << ' ' << arg.bottom() / 2.0;
    // The rectangle is in pixels, two to a millimetre. Each corner may be off by 4 pixels in x and
    // y together, which also covers the last pixel that QRect leaves out of its right and bottom
    // edges.
    return (arg.topLeft() - QPoint(left, top) * 2).manhattanLength() <= 4 &&
           (arg.bottomRight() - QPoint(right, bottom) * 2).manhattanLength() <= 4;
}

TEST_F(Printing, ThePngIsThePressedPixelsOnWhiteWithoutMarksOfThePick) {
    draw_line({2, 74}, {100, 20}); // starts within the snap's reach of a corner
    add_circle({100, 40}, 20).set_color_rgba({1, 0, 0});
    start("action_background_color");
    // Taken on the white background before printing begins. The format is converted because images
    // of different formats do not compare equal.
    const QImage expected = screenshot()
                                .copy(QRect(pixel_of({0, 75}), QSize(300, 150)))
                                .convertToFormat(QImage::Format_ARGB32);
    // Two blank pictures would compare equal and prove nothing.
    ASSERT_FALSE(inked_part(expected).isEmpty());
    // Back to the normal background, so that the print has to turn it white by itself and restore
    // it afterwards.
    start("action_background_color");

    switch_all_snaps(true);
    print({as_png});
    EXPECT_EQ(QImage("drawing.png"), expected);
    EXPECT_FALSE(mode_print || mode_background_white);
    EXPECT_FALSE(child<QAction>(window(), "action_background_color").isChecked());

    press(Qt::Key_Return);
    pick({as_png, {"lineEdit_filename_out", "again"}});
    EXPECT_EQ(QImage("again.png"), expected);

    start("action_undo");
    EXPECT_EQ(cad_counter, 0) << "printing must not cost the undo step";
}

TEST_F(Printing, AToolThatStartsBeforeTheTickLeavesNoMarkerInThePicture) {
    add_line({10, 10}, {100, 10});
    print({as_png});
    const QImage clean("drawing.png");
    start("action_print_pdf");
    move_to({10, 10});
    // Makes sure that the snap marker is really on screen, or its absence from the picture would
    // mean nothing.
    ASSERT_GT(pixels_near({10, 10}, Qt::blue, 30), 0);
    // Asks for a print without the dialog while the tool is still running. The area is the first
    // print's corner plus the same 300 by 150 pixels, so both pictures must match.
    std::tie(print_x1, print_y1) = std::pair(print_x0 + 300, print_y0 + 150);
    print_now = true;
    filename_out = "second";
    frame();
    EXPECT_EQ(QImage("second.png"), clean);
}

TEST_F(Printing, ThePdfHasThePapersSizeAndKeepsClearOfTheMargins) {
    // The line leaves the window exactly at (0, 0) and (150, 75), so its ink reaches two opposite
    // corners of the printed picture and shows how far that picture extends.
    add_line({-50, -25}, {200, 100}); // through two corners of the window
    print({});
    const QImage a0 = page_of("drawing.pdf");
    EXPECT_THAT(a0.rect(), spans_millimetres(0, 0, 841, 1189));

    print({{"comboBox", "A4 landscape (297x210)"}});
    const QImage a4 = page_of("drawing.pdf");
    EXPECT_THAT(a4.rect(), spans_millimetres(0, 0, 297, 210));
    // The picture is twice as wide as high, so at the full width of 297 it is 148.5 high. Centred
    // on 210, that leaves about 31 above it.
    EXPECT_THAT(inked_part(a4), spans_millimetres(0, 31, 297, 179));

    print({{"comboBox", "A4 landscape (297x210)"},
           {"lineEdit_margin_left", "27"},
           {"lineEdit_margin_right", "10"},
           {"lineEdit_margin_top", "20"},
           {"lineEdit_margin_bottom", "90"}});
    // The margins leave 297 - 27 - 10 = 260 by 210 - 20 - 90 = 100. The height limits the picture
    // to 200 by 100, and centring it puts its left edge at 27 + 30 = 57.
    EXPECT_THAT(inked_part(page_of("drawing.pdf")), spans_millimetres(57, 20, 257, 120));
}

TEST_F(Printing, WhatLiesOutsideTheViewStaysTransparentOrBlank) {
    // From -7 to 10 is 17 pixels, the first 7 of them left of the view. Column 6 of the picture is
    // therefore the last one outside, and column 7 the first one inside.
    const settings beyond_the_left_edge{{"lineEdit_x_start", "10"}, {"lineEdit_x_end", "-7"}};
    settings pdf = beyond_the_left_edge;
    pdf.insert({"comboBox", "A4 landscape (297x210)"});
    print(pdf);
    EXPECT_TRUE(inked_part(page_of("drawing.pdf")).isEmpty());

    settings png = beyond_the_left_edge;
    png.insert(as_png);
    print(png);
    const QImage picture("drawing.png");
    ASSERT_EQ(picture.size(), QSize(17, 150));
    EXPECT_EQ(qAlpha(picture.pixel(6, 0)), 0);
    EXPECT_EQ(picture.pixelColor(7, 0), Qt::white);
}

TEST_F(Printing, WhatCannotBePrintedIsToldAndWritesNothing) {
    // In order: limits that are not numbers give no height; the least 32-bit integer makes a width
    // that an int cannot hold, which must still be reported as too large; a margin of 841 uses up
    // the whole width of the default paper; and a missing folder is reported with the file's full
    // name.
    const std::pair<settings, QString> cases[] = {
        {{{"lineEdit_y_start", ""}, {"lineEdit_y_end", "x"}}, "no width or no height"},
        {{as_png, {"lineEdit_x_start", "-2147483648"}}, "more than 10000 pixels"},
        {{{"lineEdit_margin_left", "841"}}, "no room"},
        {{{"lineEdit_filename_out", "nowhere/plan"}}, "nowhere/plan.pdf: No such file"},
    };
    for (const auto& [entries, reason] : cases) {
        print(entries);
        EXPECT_THAT(status_line(), says(reason));
        // A refused print has to clear its flags too, or a later frame could still try to print.
        EXPECT_FALSE(print_now || mode_background_white);
    }
    EXPECT_THAT(output(), testing::IsEmpty());
}

TEST_F(Printing, TheDialogShowsThePressedPixelsWhileTheBandSnapsToEnds) {
    draw_line({0, 0}, {100, 0});
    start("action_print_pdf");
    click_at({1, 1}); // within reach of the line's start, with the end-point snap off
    // The band's corner snaps to the line's start, while the dialog below has to show the pixel
    // that was really pressed.
    EXPECT_EQ(std::pair(preview_x, preview_y), std::pair(0.0, 0.0));

    const QPoint first = pixel_of({1, 1});
    const QPoint second = pixel_of({150, -75});
    on_dialog([&](QDialog& dialog) {
        const auto fields = [&](const QStringList& names) {
            QStringList texts;
            for (const QString& name : names)
                texts << child<QLineEdit>(dialog, "lineEdit_" + name).text();
            return texts.join(' ');
        };
        EXPECT_EQ(
            fields({"x_start", "y_start", "x_end", "y_end"}),
            QString("%1 %2 %3 %4").arg(first.x()).arg(first.y()).arg(second.x()).arg(second.y()));
        EXPECT_EQ(fields({"papersize_width", "papersize_height"}), "841 1189");
        child<QComboBox>(dialog, "comboBox").setCurrentText("A4 landscape (297x210)");
        EXPECT_EQ(fields({"papersize_width", "papersize_height"}), "297 210");
        child<QDialogButtonBox>(dialog).button(QDialogButtonBox::Cancel)->click();
    });
    click_at({150, -75});
    EXPECT_FALSE(mode_print || print_now);
    // The paper chosen in the dialog is kept even though the dialog was cancelled.
    EXPECT_EQ(papersize, QList<int>({297, 210}));
}

TEST_F(Printing, CancelEndsThePickAndClosingTheDialogLeavesItIdle) {
    start("action_print_pdf");
    EXPECT_EQ(status_line(), "mode print select left-top window coordinate");
    pick({}, QDialogButtonBox::Cancel);
    EXPECT_FALSE(mode_print);
    EXPECT_TRUE(mode_background_white);

    start("action_print_pdf");
    click_at({0, 0});
    move_to({50, 50});
    // Halfway along the band's upper edge, which runs from (0, 50) to (50, 50).
    EXPECT_GT(pixels_near({25, 50}, Qt::black), 0);
    // The dialog gets neither OK nor Cancel. The tool then stays at its second corner, and the
    // further presses must not write a file.
    on_dialog([](QDialog&) {});
    for (const double x : {50, 60, 70})
        click_at({x, 50});
    EXPECT_TRUE(mode_print);
    EXPECT_EQ(status_line(), "mode print select right-bottom window coordinate");
    EXPECT_THAT(output(), testing::IsEmpty());
}

} // namespace
} // namespace ravelin
