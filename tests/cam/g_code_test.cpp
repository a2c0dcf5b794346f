// The program's text, line by line.
#include "support/cam_test.h"

#include <QLineEdit>

namespace ravelin {
namespace {

using testing::IsEmpty;
using testing::Not;

using GCode = cam_test;

// The whole program around the given blocks. Its opening ends with a retract to the travel height,
// 2, so an empty drawing still gives these lines and M30.
QString program_of(const QString& blocks) {
    return "G21 (unit:mm)\nG40 (cutter compensation off)\nG90  (absolute distance, no offsets)\n"
           "G64P0.01 (path following accuracy)\nF1 (initialize feedrate)\n"
           "S1 (initialize spindle speed/power)\nG0 Z2.000\n\n" +
           blocks + "M30 (program end)\n";
}

// Power 100, cut height 1 and plunge speed 500 are the values of the test tool, as use_tool_where
// lists them.
const QString torch_on = "M3 S100.000\nG4 P0.5 (delay)\nG1 Z1.000 F500.000\n";
const QString torch_off = "M5 (torch off)\nG0 Z2.000\n\n";

// With a tool 2 wide, round the plate from (0, 0) to (100, 50), from its lower left corner.
const QString around_the_plate = "G1 X-1.000 Y-1.000 Z1.000 F1500\n"
                                 "G1 X-1.000 Y51.000 Z1.000 F1500.000\n"
                                 "G1 X101.000 Y51.000 Z1.000 F1500.000\n"
                                 "G1 X101.000 Y-1.000 Z1.000 F1500.000\n"
                                 "G1 X-1.000 Y-1.000 Z1.000 F1500.000\n";

TEST_F(GCode, OfNothingARectangleAndACircle) {
    EXPECT_EQ(produce(), program_of(""));

    // The tool's radius of 1 puts the path's corner at (-1, -1), and the lead-in of 5 starts the
    // torch at X-6. The first cutting move has the speed as typed, F1500, and later moves have it
    // with three decimals.
    draw_part({rectangle_of({0, 0}, {100, 50})});
    EXPECT_EQ(produce(), program_of("(Closded contour id : 1 Depth:0)\n"
                                    "G0 X-6.000 Y-1.000 Z2.000\nG0 Z3.000\n" +
                                    torch_on + around_the_plate + torch_off));
    EXPECT_EQ(cam_counter, 9);
    EXPECT_EQ(messagebox_text, "<b><i>mode cam </i></b> ");

    // The path's radius is 10 + 1, so it starts at 50 - 11 = 39 and the torch pierces 5 before
    // that, at 34. A full circle is written without X and Y, since it ends where it starts.
    start("action_new_file");
    add_circle({50, 50}, 10);
    EXPECT_EQ(produce(), program_of("(Closded contour id : 1 Depth:0)\n"
                                    "G0 X34.000 Y50.000 Z2.000\nG0 Z3.000\n" +
                                    torch_on +
                                    "G1 X39.000 Y50.000 Z1.000 F1500\n"
                                    "G2 I11.000 J0.000 F1500.000\n" +
                                    torch_off));
}

TEST_F(GCode, AnOpenChainIsCutAsDrawnAndAnArcStartsWhereTheTorchStands) {
    // The line ends 0.56 from the arc's end at (0, 0), near enough to be joined by a short cut.
    // The arc is drawn counterclockwise from (20, 0), but the torch arrives at its other end, so
    // it is cut backwards, as G2 from (0, 0).
    add_line({-10, 0.5}, {0.25, 0.5});
    add_arc({10, 0}, 10, 0, 180);
    // The ends lie 10 * sin(0.02 degrees) = 0.0035 apart, so the arc is written as a straight move
    // to Y0.003.
    add_arc({50, 0}, 10, 0, 0.02);      // its ends round to nearly one point
    // The ends are again 0.0035 apart, but here the arc closes on itself: it is cut as a full
    // circle outside the line, with radius 100 + 1.
    add_arc({300, 0}, 100, 0, 359.998); // all but a full turn
    const QString program = produce();
    EXPECT_THAT(program,
                says("(Open Contour id : 3 Depth:0)\nG0 X-10.000 Y0.500 Z2.000\n" + torch_on +
                     "G1 X0.250 Y0.500 F1500.000\nG1 X0.000 Y0.000 F1500.000\n"
                     "G2 X20.000 Y0.000 Z1.000 I10.000 J0.000 F1500.000\n" +
                     torch_off));
    EXPECT_THAT(program, says(torch_on + "G1 X60.000 Y0.003 Z1.000 F1500.000\n"));
    EXPECT_THAT(program, says("G2 I-101.000 J0.004 F1500.000\n"));
}

TEST_F(GCode, AnArcWhoseEndsRoundToOnePointIsWrittenInHalves) {
    // A round hole with a hairline slit.
    const point lip = polar(10, 0.01);
    // The arc runs from one lip of the slit, round by (-10, 0), to the other; two lines then meet
    // at (15, 0) to form the slit.
    const part plate{{{type_arc, {lip, {-10, 0}, {lip.x, -lip.y}}},
                      {type_line, {{lip.x, -lip.y}, {15, 0}}},
                      {type_line, {{15, 0}, lip}}},
                     circle_of({}, 30)};
    EXPECT_THAT(faults_in_cutting(plate, draw_part(plate)), IsEmpty());
    // The slit's walls close in to a sharp V, which the tool rounds as a corner.
    EXPECT_EQ(status_line().trimmed(), "mode cam");
    // The arc is split halfway, on the path of radius 10 - 1 = 9. Written whole, its end would
    // read the same as its start, which is how a full circle looks.
    EXPECT_THAT(produce(), says("G3 X-9.000 Y0.000"));
}

TEST_F(GCode, TangentPiecesKeepTheirEndsAndTheLastArcRetractsWithTheRapidWord) {
    // A slot with round ends of radius 5, cut at radius 6. Its lines and arcs are tangent, so the
    // offset pieces still meet and no corner move comes between the five.
    draw_part({polygon_of({{0, 10}, {20, 10, -180}, {20, 0}, {0, 0, -180}})});
    const QString moves = "G1 X0.000 Y11.000 Z1.000 F1500\n"
                          "G1 X20.000 Y11.000 Z1.000 F1500.000\n"
                          "G2 X20.000 Y-1.000 Z1.000 I0.000 J-6.000 F1500.000\n"
                          "G1 X0.000 Y-1.000 Z1.000 F1500.000\n"
                          "G2 X0.000 Y11.000 Z1.000 I0.000 J6.000 F1500.000\n";
    EXPECT_THAT(produce(), says(moves + torch_off));
    // G-code motion words stay in force, so after the closing G2 a bare Z would still belong to an
    // arc. The retract therefore needs its own rapid word, and takes it from the post-processor
    // table when one is selected.
    put_file("postprocessor.txt", "select\n2\nrapid move\nG00\nfeedrate\nF\n\n");
    EXPECT_THAT(produce(), says(moves + "M5 (torch off)\nG00 Z2.000\n"));
}

TEST_F(GCode, CornersAreMitredUnlessThatGoesFarOrIntoAPart) {
    // The tip of 10 degrees would reach 11.5 radii beyond its corner.
    const double half_base = 100 * std::tan(to_radians(5));
    // The corners at the base are mitred: there the path reaches Y 8.749 + 1.091 = 9.840. The tip
    // is rounded instead, by an arc of radius 1 about (100, 0), whose start lies (0.087, 0.996)
    // from it.
    draw_part({polygon_of({{0, -half_base}, {0, half_base}, {100, 0}})});
    EXPECT_THAT(produce(), says("G1 X-1.000 Y9.840 Z1.000 F1500.000\n"
                                "G1 X100.087 Y0.996 Z1.000 F1500.000\n"
                                "G2 X100.087 Y-0.996 Z1.000 I-0.087 J-0.996 F1500.000\n"));

    start("action_new_file");
    // The facing corners are 1.5 * sqrt(2) = 2.12 apart, so the tool just passes. A mitre would
    // take it to (11, 11), only 0.71 from the other square, so the corner is rounded about (10,
    // 10).
    draw_part({rectangle_of({0, 0}, {10, 10}), rectangle_of({11.5, 11.5}, {20, 20})});
    EXPECT_THAT(produce(), says("G2 X11.000 Y10.000 Z1.000 I0.000 J-1.000 F1500.000\n"));
    EXPECT_EQ(status_line().trimmed(), "mode cam");
}

TEST_F(GCode, TheLeadInIsTheUsualOneWhereThatFits) {
    // The big circle is the outline and the other four are holes in it. The holes are burnt first,
    // so the outline is burn 4 although it is drawn first.
    draw_part({circle_of({}, 100), circle_of({0, 50}, 10), circle_of({50, 0}, 3),
               rectangle_of({-1, -1}, {20, 20}), rectangle_of({-50, 0}, {-20, 4})});
    // The outline's start point now lies at its top, which is where burn 4 has to begin: from (0,
    // 106) down to (0, 101).
    cad_object(0).set_quadrant_left({0, 100}); // turned
    // With no start point stored, the hole must still be entered from its left, as burn 0 shows.
    cad_object(1).set_quadrant_left({});       // never set
    const std::vector<burn> burns = read_burns(produce());
    ASSERT_EQ(burns.size(), 5U);
    // The first point of a burn is where the torch pierces, the second where the path begins.
    const auto lead_in = [&](int i) { return segment{burns[i].points[0], burns[i].points[1]}; };
    // The path's radius is 10 - 1 = 9, and the usual lead-in of 5 fits inside it: -9 + 5 = -4.
    EXPECT_THAT(lead_in(0), runs({-4, 50}, {-9, 50}));
    // The path's radius is only 2, so a lead-in of 5 would cross the hole and leave it on the
    // other side.
    EXPECT_THAT(lead_in(1), runs({50, 0}, {48, 0})); // from the centre
    // From a corner the lead-in runs along the diagonal: 5 / sqrt(2) = 3.536 each way.
    EXPECT_THAT(lead_in(2), runs({3.536, 3.536}, {0, 0}));
    EXPECT_NEAR(lead_in(3).start.y, 2, 0.01); // midway between the walls
    EXPECT_THAT(lead_in(4), runs({0, 106}, {0, 101}));
}

TEST_F(GCode, PartsTooCloseForTheToolAreNamedAndPiercedInScrap) {
    // The two parts overlap between x 10 and 20, so neither path can avoid the other part.
    draw_part({rectangle_of({0, -20}, {20, 40}), rectangle_of({10, 0}, {50, 20})});
    for (const burn& cut : read_burns(produce())) {
        // Each box is a part grown by the tool's radius, 1, and no pierce may lie in either. The
        // extra parentheses keep the macro from splitting its argument at the commas in the
        // braces.
        EXPECT_FALSE((box{{-1, -21}, {21, 41}}.contains(cut.points[0])));
        EXPECT_FALSE((box{{9, -1}, {51, 21}}.contains(cut.points[0])));
    }
    EXPECT_THAT(status_line(), says("contours 1, 2 cut into a neighbour"));
}

TEST_F(GCode, NegativeValuesGoToTheOtherSide) {
    // The path lies inside the circle, at radius 10 - 1 = 9, and the lead-in starts 5 to the right
    // of its start at X-9 instead of 5 to the left.
    add_circle({}, 10);
    use_tool(-2);
    use_lead_in(-5);
    EXPECT_THAT(produce(), says("G0 X-4.000 Y0.000 Z2.000\nG0 Z3.000\n" + torch_on +
                                "G1 X-9.000 Y0.000 Z1.000 F1500\nG2 I9.000 J0.000 F1500.000\n"));
}

TEST_F(GCode, OnlyAPlainSpeedIsWrittenAsTypedAndAMissingOneIsTold) {
    add_circle({}, 10);
    const QString no_speed = "the cutting speed of the tool is ";
    // Each case is the text typed, the speed written and the note expected. The first tuple fixes
    // the types for the rest. A number in another form, such as 1e3 or one with a leading space,
    // is accepted but rewritten with three decimals; text that is no number gives 0.000 and a
    // note.
    for (const auto& [typed, written, told] :
         {std::tuple("12.50", "12.50", QString()),
          {"1e3", "1000.000", ""},
          {" 15", "15.000", ""},
          {"9 M3", "0.000", no_speed + "\"9 M3\", which is no number"},
          {"2,5", "0.000", no_speed + "\"2,5\", which is no number"},
          {"", "0.000", no_speed + "empty"}}) {
        SCOPED_TRACE(typed);
        use_tool(2, typed);
        EXPECT_THAT(produce(), says(QString("G1 X-11.000 Y0.000 Z1.000 F%1\n").arg(written)));
        EXPECT_EQ(status_line().trimmed(), ("mode cam " + told).trimmed());
    }
    // Even with no tool at all a program is still written, and the note says why it may be of no
    // use.
    put_file("tools.txt", "");
    EXPECT_THAT(read_burns(produce()), Not(IsEmpty()));
    EXPECT_EQ(status_line(), "mode cam no tool is selected in the tool table");
}

TEST_F(GCode, AToolOfNoWidthIsToldAndWrittenAsGiven) {
    add_circle({}, 10);
    const QString on_the_line = "G1 X-10.000 Y0.000 Z1.000 F1500\nG2 I10.000 J0.000 F1500.000\n";
    // Without a usable width the path is the drawn circle itself, radius 10. A width of -2 is used
    // as given, which moves the path to radius 9, but is told all the same.
    for (const auto& [typed, told, cut] :
         {std::tuple("2,5", "\"2,5\", which is no number", on_the_line),
          {"", "empty", on_the_line},
          {"0", "0", on_the_line},
          {"-2", "-2", "G1 X-9.000 Y0.000 Z1.000 F1500\nG2 I9.000 J0.000 F1500.000\n"}}) {
        SCOPED_TRACE(typed);
        use_tool(typed);
        EXPECT_THAT(produce(), says(cut));
        EXPECT_EQ(status_line(), QString("mode cam the diameter of the tool is ") + told);
    }
}

// The tool of use_tool(2) with one field as typed.
void use_tool_where(const QString& field, const QString& typed) {
    // Labels and values alternate, as in the saved table.
    QStringList lines{"select",       "2",   "description", "torch", "diameter",    "2",
                      "power - rpm",  "100", "cutspeed",    "1500",  "start delay", "0",
                      "start height", "3",   "cut height",  "1",     "end delay",   "0",
                      "plunge speed", "500"};
    // The field must be one of the labels above. For an unknown one indexOf gives -1, and the
    // typed text would replace "select".
    lines[lines.indexOf(field) + 1] = typed;
    put_file("tools.txt", (lines.join('\n') + "\n\n").toUtf8());
}

TEST_F(GCode, AToolValueThatIsNoNumberIsToldAndWrittenAsZero) {
    add_circle({}, 10);
    // The pierce, torch on and the plunge, from start height, power, cut height and plunge speed.
    const auto pierce = [](const char* start, const char* power, const char* cut,
                           const char* plunge) {
        // The cut height, %3, stands both in the plunge and in the first cutting move, so a wrong
        // value shows in both.
        return QString("G0 X-16.000 Y0.000 Z2.000\nG0 Z%1\nM3 S%2\nG4 P0.5 (delay)\n"
                       "G1 Z%3 F%4\nG1 X-11.000 Y0.000 Z%3 F1500\nG2 I11.000 J0.000 F1500.000\n")
            .arg(start, power, cut, plunge);
    };
    const QString no_number = "\"3,5\", which is no number";
    // Zero is accepted silently for start height and power, but a plunge speed has to be above 0:
    // 0.001 passes, while 0 and -0.001 are told and still written. The two delays are not
    // reported, and the program keeps its G4 P0.5 whatever they hold.
    for (const auto& [field, typed, cut, told] :
         {std::tuple("start height", " 3.5", pierce("3.500", "100.000", "1.000", "500.000"),
                     QString()),
          {"start height", "0", pierce("0.000", "100.000", "1.000", "500.000"), ""},
          {"start height", "3,5", pierce("0.000", "100.000", "1.000", "500.000"),
           "the start height of the tool is " + no_number},
          {"start height", "", pierce("0.000", "100.000", "1.000", "500.000"),
           "the start height of the tool is empty"},
          {"cut height", "-0.5", pierce("3.000", "100.000", "-0.500", "500.000"), ""},
          {"cut height", "3,5", pierce("3.000", "100.000", "0.000", "500.000"),
           "the cut height of the tool is " + no_number},
          {"cut height", "abc", pierce("3.000", "100.000", "0.000", "500.000"),
           "the cut height of the tool is \"abc\", which is no number"},
          {"power - rpm", "0", pierce("3.000", "0.000", "1.000", "500.000"), ""},
          {"power - rpm", "", pierce("3.000", "0.000", "1.000", "500.000"),
           "the power of the tool is empty"},
          {"power - rpm", "3,5", pierce("3.000", "0.000", "1.000", "500.000"),
           "the power of the tool is " + no_number},
          {"plunge speed", "0.001", pierce("3.000", "100.000", "1.000", "0.001"), ""},
          {"plunge speed", "0", pierce("3.000", "100.000", "1.000", "0.000"),
           "the plunge speed of the tool is 0"},
          {"plunge speed", "-0.001", pierce("3.000", "100.000", "1.000", "-0.001"),
           "the plunge speed of the tool is -0.001"},
          {"plunge speed", "abc", pierce("3.000", "100.000", "1.000", "0.000"),
           "the plunge speed of the tool is \"abc\", which is no number"},
          {"plunge speed", "", pierce("3.000", "100.000", "1.000", "0.000"),
           "the plunge speed of the tool is empty"},
          {"start delay", "3,5", pierce("3.000", "100.000", "1.000", "500.000"), ""},
          {"end delay", "", pierce("3.000", "100.000", "1.000", "500.000"), ""}}) {
        SCOPED_TRACE(QString("%1 \"%2\"").arg(field, typed).toStdString());
        use_tool_where(field, typed);
        EXPECT_THAT(produce(), says(cut + torch_off));
        EXPECT_EQ(status_line().trimmed(), ("mode cam " + told).trimmed());
    }

    // Each is told, in the order of the tool table.
    put_file("tools.txt", "select\n2\ndescription\ntorch\ndiameter\n2\npower - rpm\nx\n"
                          "cutspeed\n1500\nstart delay\n0\nstart height\n3,5\ncut height\n1,5\n"
                          "end delay\n0\nplunge speed\n0\n\n");
    // One run with four bad values: each becomes 0 on its own, and the notes are joined with
    // semicolons.
    EXPECT_THAT(produce(), says(pierce("0.000", "0.000", "0.000", "0.000")));
    EXPECT_EQ(status_line(), "mode cam the power of the tool is \"x\", which is no number; "
                             "the start height of the tool is " +
                                 no_number +
                                 "; the cut height of the tool is \"1,5\", which is no number; "
                                 "the plunge speed of the tool is 0");
}

TEST_F(GCode, ALeadInThatIsNoNumberIsToldAndCutAsNone) {
    add_circle({}, 10);
    // With no lead-in the torch comes down on the path's start, and the first cutting move goes to
    // the place where it already stands.
    const QString on_the_path =
        "G0 X-11.000 Y0.000 Z2.000\nG0 Z3.000\n" + torch_on + "G1 X-11.000 Y0.000 Z1.000 F1500\n";
    // Unlike text that is no number, -5 is obeyed: the pierce moves from the path's start at X-11
    // to X-6, inside the part.
    for (const auto& [typed, pierce, told] :
         {std::tuple("0", on_the_path, QString()),
          {"-5", QString("G0 X-6.000 Y0.000 Z2.000\n"),
           "the lead-in is -5, so the torch pierces on the part's side of the path"},
          {"3,5", on_the_path, "the lead-in is \"3,5\", which is no number"},
          {"abc", on_the_path, "the lead-in is \"abc\", which is no number"},
          {"", on_the_path, "the lead-in is empty"}}) {
        SCOPED_TRACE(typed);
        // Typed straight into the field, because some of these cases are not numbers.
        child<QLineEdit>(window(), "lineEdit_lead_in").setText(typed);
        EXPECT_THAT(produce(), says(pierce));
        EXPECT_EQ(status_line().trimmed(), ("mode cam " + told).trimmed());
    }
}

// The hole's path starts at (41, 25) and runs into the hole, the plate's at (-1, -1) with the
// plate on its right: a lead-in below 0 pierces that far on the part's side, and is told.
TEST_F(GCode, ALeadInBelowZeroPiercesOnThePartsSideAndIsTold) {
    draw_part({rectangle_of({0, 0}, {100, 50}), circle_of({50, 25}, 10)});
    const QString inside = ", so the torch pierces on the part's side of the path";
    // The cases just either side of 0 fix the limit: -0.001 already pierces on the part's side and
    // is told, while 0 and 0.001 are not.
    for (const auto& [typed, in_the_hole, at_the_plate, told] :
         {std::tuple("-5", "X36.000 Y25.000", "X4.000 Y-1.000", "the lead-in is -5" + inside),
          {"-0.001", "X40.999 Y25.000", "X-0.999 Y-1.000", "the lead-in is -0.001" + inside},
          {"0", "X41.000 Y25.000", "X-1.000 Y-1.000", ""},
          {"0.001", "X41.001 Y25.000", "X-1.001 Y-1.000", ""}}) {
        SCOPED_TRACE(typed);
        child<QLineEdit>(window(), "lineEdit_lead_in").setText(typed);
        const QString program = produce();
        EXPECT_THAT(program, says(QString("G0 ") + in_the_hole + " Z2.000\n"));
        EXPECT_THAT(program, says(QString("G0 ") + at_the_plate + " Z2.000\n"));
        EXPECT_EQ(status_line().trimmed(), ("mode cam " + told).trimmed());
    }

    // The whole program, to show that only the pierces move. The hole, at depth 1, comes before
    // the outline around it, and both paths are the same as with an ordinary lead-in.
    use_lead_in(-5);
    EXPECT_EQ(produce(), program_of("(Closded contour id : 1 Depth:1)\n"
                                    "G0 X36.000 Y25.000 Z2.000\nG0 Z3.000\n" +
                                    torch_on +
                                    "G1 X41.000 Y25.000 Z1.000 F1500\n"
                                    "G3 I9.000 J0.000 F1500.000\n" +
                                    torch_off +
                                    "(Closded contour id : 2 Depth:0)\n"
                                    "G0 X4.000 Y-1.000 Z2.000\nG0 Z3.000\n" +
                                    torch_on + around_the_plate + torch_off));

    // Where no path has a lead-in, none pierces in a part.
    start("action_new_file");
    add_line({0, 0}, {100, 0});
    produce();
    EXPECT_EQ(status_line(), "mode cam contour 1 open, cut on the line");
}

TEST_F(GCode, ATravelHeightNotAboveThePlateIsToldAndWrittenAsGiven) {
    add_circle({}, 10);
    // A height of 0 would drag the torch across the plate's surface, so it is told, as a negative
    // one is. Text that is no number is written as 0.000, and a lone space counts as empty.
    for (const auto& [typed, written, told] : {std::tuple("0", "0.000", "0"),
                                               {"-1.5", "-1.500", "-1.5"},
                                               {"2,5", "0.000", "\"2,5\", which is no number"},
                                               {" ", "0.000", "empty"}}) {
        SCOPED_TRACE(typed);
        child<QLineEdit>(window(), "lineEdit_travelheight").setText(typed);
        EXPECT_THAT(produce(), says(QString("M5 (torch off)\nG0 Z%1\n").arg(written)));
        EXPECT_EQ(status_line(), QString("mode cam the travel height is ") + told);
    }
}

} // namespace
} // namespace ravelin
