/*
 * Drives the dimension tools by actions, presses and keys and checks the rows they add to the
 * drawing. place() notes the row count and starts a tool, so that rows(), lines() and number() see
 * just what was added since. set_format() answers the format dialog in the middle of this. The
 * expected coordinates rest on the starting format, with arrows 10 long and 5 wide and numbers 5
 * high, unless a test changes it.
 */
#include "annotation/dimension_geometry.h"
#include "annotation/display_dimension_text.h"
#include "model/row_operations.h"
#include "support/window_test.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

namespace ravelin {
namespace {

using testing::ElementsAre;
using testing::Optional;

class Dimensions : public window_test {
protected:
    // With no clicks the tool is started and left waiting, so that a test can look at it between
    // presses.
    void place(const QString& kind, const std::vector<point>& clicks) {
        // Taken before the tool starts, so that the range of rows() begins with the first row it
        // adds.
        first_row_ = cad_counter;
        // The action of the radius is spelt differently from the others, so its name can't be put
        // together from the kind.
        start(kind == "radius" ? "action_dimenstion_radius" : "action_dimension_" + kind);
        for (const point p : clicks)
            click_at(p);
    }

    // Of the dimension placed last.
    row_range<cad_object> rows() const { return {first_row_, cad_counter}; }

    std::vector<segment> lines() const {
        std::vector<segment> result;
        for (const cad_object row : rows())
            result.push_back(row.as_segment());
        return result;
    }

    // If nothing was added, the label "none" makes a comparison fail with a readable message.
    dimension_text number() const {
        for (const cad_object row : rows())
            if (const auto text = dimension_text_of(row))
                return *text;
        return {"none", {}, 0};
    }

    void set_format(const QString& length, const QString& height, const QString& text,
                    QDialogButtonBox::StandardButton button = QDialogButtonBox::Ok) {
        // The answer is registered first, because start() is what opens the dialog. With Cancel
        // the values are typed all the same, which shows that they are dropped.
        on_dialog([=](QDialog& dialog) {
            // The fields open with the format of the start, whatever is in force.
            for (const auto& [field, start] : {std::pair{"lineEdit_arrow_lenght", "10"},
                                               {"lineEdit_arrow_height", "5"},
                                               {"lineEdit_dimension_text_height", "5"}})
                EXPECT_EQ(child<QLineEdit>(dialog, field).text(), start);
            child<QLineEdit>(dialog, "lineEdit_arrow_lenght").setText(length);
            child<QLineEdit>(dialog, "lineEdit_arrow_height").setText(height);
            child<QLineEdit>(dialog, "lineEdit_dimension_text_height").setText(text);
            child<QDialogButtonBox>(dialog).button(button)->click();
        });
        start("action_dimension_edit");
    }

private:
    int first_row_ = 0;
};

// FieldsAre() matches by position, so the arguments must follow the order of the members of
// dimension_text. The tolerance allows 36.8699 for the angle whose tangent is 3/4.
auto reads(const QString& label, point start, double degrees) {
    return testing::FieldsAre(label, is_at(start), testing::DoubleNear(degrees, 1e-4));
}

TEST_F(Dimensions, EachKindAsksInTurnAndNothingIsAddedBeforeThePlacingPress) {
    add_line({0, 0}, {100, 0});
    add_line({0, 0}, {0, 100});
    const auto before = drawing();
    const struct {
        const char* kind;
        std::vector<point> clicks;
        std::vector<const char*> prompts; // at the start and after each click
    } cases[] = {
        {"horizontal",
         {{10, 50}, {60, 50}},
         {"click first point", "click second point", "click position"}},
        {"vertical",
         {{10, 50}, {60, 50}},
         {"click first point", "click second point", "click position"}},
        {"non_ortho",
         {{10, 50}, {60, 50}},
         {"click first point", "click second point", "click position"}},
        {"diameter", {}, {"click circle"}},
        {"radius", {}, {"click arc or circle"}},
        // A press beside the lines picks nothing.
        {"angle_2p",
         {{50, 50}, {50, 0}, {50, 50}, {0, 50}},
         {"click first line", "click first line", "click second line", "click second line",
          "angle 2 points"}},
        {"angle_3p",
         {{10, 50}, {60, 50}, {60, 0}},
         {"click first point", "click corner point", "click thirth point", "angle 3 points"}},
    };
    for (const auto& [kind, clicks, prompts] : cases) {
        SCOPED_TRACE(kind);
        const QString asks = QString("mode dimension type : %1, ").arg(kind);
        // Prompts that begin with "click" are shown after the kind. The others, such as "angle 2
        // points", follow the bare mode text.
        const auto prompt_at = [&](size_t state) {
            const QString shown = prompts[state];
            return shown.startsWith("click") ? asks + shown : "mode dimension type : " + shown;
        };
        place(kind, {});
        // There is one prompt more than there are clicks: prompt i is read before click i, and the
        // last one after the loop. The press that would place the dimension is left out, so the
        // drawing must still equal before.
        for (size_t i = 0; i < clicks.size(); ++i) {
            EXPECT_EQ(status_line(), prompt_at(i));
            click_at(clicks[i]);
        }
        EXPECT_EQ(status_line(), prompt_at(clicks.size()));

        // Enter begins the same kind anew, Escape ends it.
        press(Qt::Key_Return);
        EXPECT_EQ(status_line(), prompt_at(0));
        press(Qt::Key_Escape);
        EXPECT_EQ(status_line(), "");
        EXPECT_EQ(drawing(), before);
    }
}

TEST_F(Dimensions, HorizontalAndVerticalOnesHaveTheirArrowsInsideOrOutside) {
    place("horizontal", {{0, 0}, {62.5, 10}, {7, 40}});
    // The rows are two extension lines, the dimension line and three strokes for each arrow. Of
    // the placing press (7, 40) only y counts. The arrows lie inside and take 10 from each end of
    // the line, so 0 to 62.5 becomes 10 to 52.5.
    EXPECT_THAT(lines(), ElementsAre(runs({0, 0}, {0, 40}), runs({62.5, 10}, {62.5, 40}),
                                     runs({10, 40}, {52.5, 40}), runs({0, 40}, {10, 42.5}),
                                     runs({0, 40}, {10, 37.5}), runs({10, 42.5}, {10, 37.5}),
                                     runs({62.5, 40}, {52.5, 42.5}), runs({62.5, 40}, {52.5, 37.5}),
                                     runs({52.5, 42.5}, {52.5, 37.5})));
    EXPECT_THAT(dimension_text_of(cad_object(2)), Optional(reads("62.5", {21.25, 41}, 0)));
    EXPECT_EQ(status_line(), "mode dimension enter for repeat or Esc for cancel");

    place("vertical", {{0, 30}, {10, 0}, {-20, 7}});
    // A length of 30 puts the arrows outside. The line keeps its full length, and the arrow bases
    // lie beyond it, at y 40 and -10.
    EXPECT_THAT(lines(), ElementsAre(runs({0, 30}, {-20, 30}), runs({10, 0}, {-20, 0}),
                                     runs({-20, 30}, {-20, 0}), runs({-20, 30}, {-17.5, 40}),
                                     runs({-20, 30}, {-22.5, 40}), runs({-22.5, 40}, {-17.5, 40}),
                                     runs({-20, 0}, {-17.5, -10}), runs({-20, 0}, {-22.5, -10}),
                                     runs({-22.5, -10}, {-17.5, -10})));
    EXPECT_THAT(number(), reads("30", {-21, 10}, 90));

    // Both points have x 5, so the horizontal distance is 0. This is still added, unlike an
    // aligned dimension between two equal points.
    place("horizontal", {{5, 0}, {5, 10}, {7, 40}});
    EXPECT_EQ(number().label, "0");
}

TEST_F(Dimensions, AnAlignedOneLiesOnTheSideOfTheCursor) {
    // The line has the direction (0.8, 0.6), and the cursor lies 14 * 0.6 + 2 * 0.8 = 10 from it,
    // on the lower right. Both ends therefore shift by (6, -8), to (6, -8) and (46, 22), and the
    // arrows shorten the line to (14, -2) and (38, 16).
    place("non_ortho", {{0, 0}, {40, 30}, {14, -2}});
    EXPECT_THAT(lines(), ElementsAre(runs({14, -2}, {38, 16}), runs({0, 0}, {6, -8}),
                                     runs({40, 30}, {46, 22}), runs({6, -8}, {12.5, 0}),
                                     runs({6, -8}, {15.5, -4}), runs({12.5, 0}, {15.5, -4}),
                                     runs({46, 22}, {39.5, 14}), runs({46, 22}, {36.5, 18}),
                                     runs({39.5, 14}, {36.5, 18})));
    // From the middle (26, 7) the number goes back 5 along the line and 1 to its side: (26 - 4 -
    // 0.6, 7 - 3 + 0.8) is (21.4, 4.8).
    EXPECT_THAT(number(), reads("50", {21.4, 4.8}, 36.8699));

    // The arrows leave the dimension line no length, or overlap.
    place("non_ortho", {{0, 0}, {20, 0}, {5, 30}});
    // The number stays centred whatever the arrows do: the middles 10 and 6, less half its width
    // of 10, give 5 and 1.
    EXPECT_THAT(number(), reads("20", {5, 31}, 0));
    place("non_ortho", {{0, 0}, {12, 0}, {5, 30}});
    EXPECT_THAT(number(), reads("12", {1, 31}, 0));
}

TEST_F(Dimensions, RadiusAndDiameterWaitForAPressOnSomethingRound) {
    add_arc({100, 0}, 40, 90, 270);
    add_circle({0, 0}, 30);
    const auto round_objects = drawing();
    draw_line({0, 80}, {50, 80});

    start("action_snap_nearest");
    place("radius", {});
    move_to({60, 0});
    EXPECT_THAT(rows_where(&cad_object::hovered), ElementsAre(0));
    // The presses hit a straight line, the side of the arc that is not drawn, and empty space.
    // None of them ends the command. The undo then takes back the line drawn before them, so a
    // miss leaves no undo step either.
    for (const point miss : {point{25, 80}, {140, 0}, {-100, -100}})
        click_at(miss);
    EXPECT_EQ(status_line(), "mode dimension type : radius, click arc or circle");
    start("action_undo");
    EXPECT_EQ(drawing(), round_objects);

    // The press is 1 beside the arc, and the snap brings it to (60, 0), where the arrow has its
    // tip. The line ends at the centre, and the number starts halfway between the two, at x 80.
    place("radius", {{59, 0}});
    EXPECT_THAT(lines(), ElementsAre(runs({70, 0}, {100, 0}), runs({60, 0}, {70, 2.5}),
                                     runs({60, 0}, {70, -2.5}), runs({70, 2.5}, {70, -2.5})));
    EXPECT_THAT(number(), reads("ℛ40", {80, 1}, 0));
    place("diameter", {{0, -30}});
    EXPECT_THAT(number(), reads("⌀60", {-1, -15}, 90));
    start("action_undo");
    // Two round objects and the four rows of the radius remain, so one undo removes the whole
    // diameter.
    EXPECT_EQ(cad_counter, 6);
}

TEST_F(Dimensions, TheCursorChoosesWhichAngleIsMeasured) {
    place("angle_3p", {{30, 10}, {10, 10}});
    EXPECT_THAT(status_line(), says("angle_3p, click thirth point"));
    click_at({10, 30});
    // The press is 30 and 40 away from the corner (10, 10), which makes the radius 50 and puts the
    // ends of the arc at (60, 10) and (10, 60). The number sits at 45 degrees, the middle of the
    // angle, not at the cursor.
    click_at({40, 50});
    EXPECT_THAT(lines(), ElementsAre(runs({60, 10}, {10, 60}), runs({60, 10}, {57.5, 20}),
                                     runs({60, 10}, {62.5, 20}), runs({57.5, 20}, {62.5, 20}),
                                     runs({10, 60}, {20, 62.5}), runs({10, 60}, {20, 57.5}),
                                     runs({20, 62.5}, {20, 57.5})));
    EXPECT_THAT(number(), reads("90°", point{10, 10} + polar(50, 45), 0));

    // Two legs leave two angles. The cursor at (-30, 5) is outside the quarter between them and
    // picks 270 degrees. In the second case the legs come in the other order, which doesn't change
    // the 90.
    const std::pair<std::vector<point>, const char*> cases[] = {
        {{{20, 0}, {0, 0}, {0, 20}, {-30, 5}}, "270°"},
        {{{0, 20}, {0, 0}, {20, 0}, {5, 5}}, "90°"},
        {{{0, 20}, {0, 0}, {20, 0}, {0, 20}}, "90°"}, // on a leg
        {{{20, 0}, {0, 0}, {-20, 0}, {0, -9}}, "180°"},
    };
    for (const auto& [clicks, label] : cases) {
        place("angle_3p", clicks);
        EXPECT_EQ(number().label, label);
    }
}

TEST_F(Dimensions, TheAngleOfTwoLinesIsTrueForEverySlantAndDistance) {
    const point corner{3.3, -7.1};
    for (const double slant : {0.0, 17.3, 101.7, 163.0, 289.1})
        for (const double radius : {9, 70, 150}) {
            empty_cad_array();
            const auto at = [&](double r, double turn) { return corner + polar(r, slant + turn); };
            // Neither line needs to touch the other: this one starts 20 from the corner, so the
            // corner has to be found by extending it. The second is drawn towards the corner. The
            // radii 9 and 150 put the arc short of the first line and beyond both.
            add_line(at(20, 0), at(100, 0));
            add_line(at(100, 37.5), at(0, 0));
            // The presses at a turn of 200 lie behind the corner, where there is no line, and must
            // not count as a pick.
            place("angle_2p", {at(60, 200), at(60, 0), at(60, 200), at(60, 37.5), at(radius, 20)});
            ASSERT_EQ(number().label, "37.5°") << slant << ' ' << radius;
            // The drawing is emptied in each round, so the lines are rows 0 and 1 and the arc is
            // row 2.
            const double r = cad_object(2).radius_a();
            EXPECT_THAT(lines()[0], runs(at(r, 0), at(r, 37.5)));
        }
}

TEST_F(Dimensions, WhatIsUndefinedIsNotAdded) {
    add_line({0, 0}, {100, 10});
    add_line({0, 50}, {100, 60});
    add_circle({-50, -50}, 3);
    start("action_snap_circlecenter");
    const auto before = drawing();
    // What is lacking, case by case: a direction between equal points; a direction for the radius,
    // as the press snaps to the centre; a corner of two parallel lines; a leg that ends in the
    // corner; an angle between legs that point the same way; and a radius for an arc placed on its
    // corner.
    const std::pair<const char*, std::vector<point>> cases[] = {
        {"non_ortho", {{9, 9}, {9, 9}, {50, 50}}},
        {"radius", {{-47, -50}}},
        {"angle_2p", {{50, 5}, {50, 55}, {70, 30}}},
        {"angle_3p", {{9, 9}, {9, 9}, {50, 50}, {70, 30}}},
        {"angle_3p", {{20, 20}, {0, 0}, {50, 50}, {70, 30}}},
        {"angle_3p", {{20, 0}, {0, 0}, {50, 50}, {0, 0}}},
    };
    for (const auto& [kind, clicks] : cases) {
        place(kind, clicks);
        EXPECT_EQ(drawing(), before) << kind;
        EXPECT_THAT(status_line(), says("no dimension")) << kind;
    }
}

TEST_F(Dimensions, TheFormatReachesThePreviewAndNoArrowLengthGivesBars) {
    place("non_ortho", {{0, 0}, {50, 0}});
    move_to({20, 30});
    // The format changes while the dimension waits for its last press, and the command has to
    // survive the dialog. The cancelled second change must leave the 8 and the 2 in force.
    set_format("", "8", "2");
    set_format("1", "1", "1", QDialogButtonBox::Cancel);
    // Row 5 follows the dimension line, two extension lines and two arrow strokes. It is the base
    // of the first arrow, and with no arrow length it becomes a bar through the end, 4 to either
    // side of y 30.
    EXPECT_THAT(preview_row(5).as_segment(), runs({0, 34}, {0, 26}));
    click_at({20, 30});
    EXPECT_THAT(number(), reads("50", {23, 31}, 0));

    add_circle({0, -60}, 20);
    place("diameter", {{-20, -60}});
    EXPECT_THAT(lines().back(), runs({-20, -56}, {-20, -64}));
    place("angle_3p", {{20, 0}, {0, 0}, {0, 20}, {30, 40}});
    EXPECT_THAT(lines().back(), runs({0, 54}, {0, 46}));
}

TEST_F(Dimensions, TheNumberIsDrawnInTheForegroundColourWithItsExponent) {
    const cad_object carrier = add_line({-100, 0}, {100, 0});
    carrier.set_style({blue, 0x0001, 9, 1});
    carrier.set_dimension_code(dimension_horizontal);
    // The measured length is 1e-5. Its label has five characters centred on the line, so the "-"
    // falls at x 0 and the "e" at -20.
    carrier.set_dimension_p1({1e-5, 0});
    carrier.set_char_height(20);
    // The row itself is blue, yet its number is looked for in white and, once the background has
    // been switched, in black.
    for (const Qt::GlobalColor ink : {Qt::white, Qt::black}) {
        EXPECT_EQ(pixels_near({-20, 7}, ink), 4); // the bar of the "e" in 1e-05
        EXPECT_EQ(pixels_near({0, 11}, ink), 4);  // the "-"
        start("action_background_color");
    }
}

TEST_F(Dimensions, NumbersSurviveEveryTransformationUprightAndBesideTheirLine) {
    add_circle({0, -80}, 30);
    const struct {
        const char* kind;
        std::vector<point> clicks;
        const char* label;
        const char* doubled;
    } cases[] = {
        {"horizontal", {{50, 0}, {0, 20}, {0, 60}}, "50", "100"},
        {"vertical", {{0, 0}, {20, 45}, {70, 0}}, "45", "90"},
        {"non_ortho", {{0, 0}, {40, 30}, {0, 50}}, "50", "100"},
        {"radius", {{-30, -80}}, "ℛ30", "ℛ60"},
        {"diameter", {{0, -110}}, "⌀60", "⌀120"},
    };
    const std::function<void(int)> changes[] = {
        [](int row) { copy_move_array(row, row, 7, -9, 0); },
        [](int row) { copy_mirror_array(row, row, 5, 0, 5, 1, 90); },
        [](int row) { copy_rotate_array(row, row, 90, 3, 4); },
        [](int row) { copy_rotate_array(row, row, 140, 3, 4); },
        [](int row) { copy_mirror_array(row, row, 0, 0, 1, 1, 45); },
        [](int row) { copy_scale_array(row, row, -1, 8, 8, 0); },
    };
    for (const auto& each : cases) {
        place(each.kind, each.clicks);
        // The changes pile up, each working on the result of the one before. All of them keep
        // lengths, the scaling by -1 included, so the label must not change.
        for (const auto& change : changes) {
            segment line;
            for (const cad_object row : rows()) {
                change(row.id());
                if (row.dimension_code() != dimension_none)
                    line = row.as_segment();
            }
            const dimension_text text = number();
            EXPECT_EQ(text.label, each.label);
            // Upright excludes -90, so a number on a vertical line reads upwards, at 90. The
            // margin above 90 is for rounding.
            EXPECT_THAT(text.degrees, testing::AllOf(testing::Gt(-89), testing::Lt(90.001)));
            for (const point end : {line.start, line.end})
                EXPECT_NEAR(cross(polar(1, text.degrees), text.start - end), 1, 1e-6) << each.kind;
        }
        for (const cad_object row : rows())
            copy_scale_array(row.id(), row.id(), 2, 0, 0, 0);
        EXPECT_EQ(number().label, each.doubled);
    }
}

TEST_F(Dimensions, AMirroredOneGrowsAtTheEndThatIsStretched) {
    place("non_ortho", {{0, 0}, {50, 0}, {20, 30}});
    copy_mirror_array(0, 0, 0, 0, 0, 1, 90);
    // Mirroring may swap which end is on the left, so the test looks it up. Moving the left end by
    // -15 makes 50 into 65.
    const bool starts_left = cad_object(0).start_point().x < cad_object(0).end_point().x;
    stretch_line_array(0, 0, starts_left ? "startpoint" : "endpoint", -15, 0, 0);
    EXPECT_EQ(number().label, "65");
}

TEST_F(Dimensions, ARowIsOffsetTowardsAPoint) {
    add_line({0, 0, 3}, {10, 0, 3});
    add_line({4, 4}, {4, 4});
    // The point chooses only the side, not the distance: (50, -9) is below the line, so it goes to
    // y -2. The second line has no length and thus no side, and the result is empty.
    EXPECT_THAT(offset_line_by_id_to_side(0, 2, {50, -9}), Optional(runs({0, -2}, {10, -2})));
    EXPECT_FALSE(offset_line_by_id_to_side(1, 2, {50, -9}));
}

} // namespace
} // namespace ravelin
