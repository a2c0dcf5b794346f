/*
 * Walks through the draw and modify tools step by step and compares the message after each step
 * with the full expected HTML. A step pairs an action with the prompt that must follow it, and
 * expect_prompts runs the steps in order. Since an action works on the state the previous one
 * left, the steps cannot be reordered. The small helpers build the actions, so each table reads
 * like a user's session.
 */
#include "model/row_operations.h"
#include "support/drafting_test.h"

namespace ravelin {
namespace {

// Every prompt of the draw and modify tools, word for word, in the order a user meets them.
class Prompts : public drafting_test {
protected:
    // The action is stored and not run while the table is built. It runs just before its prompt is
    // checked.
    struct step {
        std::function<void()> act;
        QString html; // after the mode in bold italics
    };

    // The text must match as a whole, so a blank or line break too many fails. The mode part is
    // passed once for a run of steps, and a tool that changes this part on its way needs a second
    // call that goes on where the first stopped.
    void expect_prompts(const QString& mode, const std::vector<step>& steps) {
        for (const auto& [act, html] : steps) {
            act();
            EXPECT_EQ(messagebox_text, mode + html);
        }
    }

    // The action runs after this function has returned, so the names are captured by value.
    // References to the arguments would no longer be valid by then. The same holds for the helpers
    // below.
    std::function<void()> starting(const QString& tool, const QString& typed = "") {
        return [=] { use(tool, typed, {}); };
    }
    std::function<void()> clicking(point where) {
        return [=] { click_at(where); };
    }
    std::function<void()> pressing(Qt::Key key) {
        return [=] { press(key); };
    }
    std::function<void()> entering(const QString& text) {
        return [=] { enter(text); };
    }
};

// Builds the markup of a key the user can press. A blank passed with the letter ends up inside the
// underlined part, so key("y ") and key("y") are different prompts.
QString key(const QString& letters) { return "<font color=#0000ff><u>" + letters + "</u></font>"; }

TEST_F(Prompts, OfTheDrawTools) {
    const QString arc = "<b><i>mode arc </i></b> ";
    // Three clicks finish an arc, and the fourth prompt offers to repeat it.
    expect_prompts(arc, {{starting("arc"), "click first arc point"},
                         {clicking({0, 0}), "click second arc point"},
                         {clicking({10, 10}), "click last arc point"},
                         {clicking({20, 0}), "enter for repeat or Esc for cancel"}});

    // The two-point tool has three ways to its end. Without a key it takes two clicks, but after D
    // or R the centre alone finishes the circle. It is started again for each way, because a
    // finished tool waits for Enter.
    const QString circle = "<b><i>mode circle </i></b> ";
    expect_prompts(
        circle, {{starting("2p_circle"),
                  key("d") + "iameter or " + key("r") + "adius <br>or click circle centerpoint.."},
                 {clicking({0, 0}), "click circle endpoint.."},
                 {clicking({5, 0}), "enter for repeat"},
                 {starting("2p_circle"),
                  key("d") + "iameter or " + key("r") + "adius <br>or click circle centerpoint.."},
                 {pressing(Qt::Key_D), "input circle diameter, click circle centerpoint"},
                 {clicking({0, 0}), "enter for repeat"},
                 {starting("2p_circle"),
                  key("d") + "iameter or " + key("r") + "adius <br>or click circle centerpoint.."},
                 {pressing(Qt::Key_R), "input circle radius, click circle centerpoint"},
                 {clicking({0, 0}), "enter for repeat"},
                 {starting("3p_circle"), "click first point"},
                 {clicking({-10, 0}), "click second point"},
                 {clicking({0, 10}), "click last point"},
                 {clicking({10, 0}), "enter for repeat"}});

    expect_prompts("<b><i>mode ellipse </i></b> ",
                   {{starting("ellipse"), "click first point base line"},
                    {clicking({-20, 0}), "click second point base line"},
                    {clicking({20, 0}), "click ellipse top point"},
                    {clicking({0, 10}), "enter for repeat or Esc for cancel"}});

    // The number of sides is typed before the first click, so starting passes 6 along. The blank
    // at the end of the second prompt belongs to the expected text.
    expect_prompts("<b><i>mode polygon </i></b> ",
                   {{starting("polygon", "6"), "insert polygon sides, click polygon centerpoint"},
                    {clicking({0, 0}), "click second polygon point "},
                    {clicking({10, 0}), "enter for repeat or Esc for cancel"}});

    // This prompt follows the first corner whether it was typed or clicked, so both runs below
    // share it.
    const QString absolute_or_relative = key("a") + "bsolute coordinate input or " + key(" r") +
                                         "elative coordinate input <br>or click endpoint..";
    // The two runs cross the ways of input. The first types an absolute start and a relative end,
    // the second clicks the start and types an absolute end.
    expect_prompts(
        "<b><i>mode rectangular </i></b> ",
        {{starting("rectangular"),
          "  " + key("a") + "bsolute coordinate input <br>or click startpoint.."},
         {pressing(Qt::Key_A), "input startpoint x,y,z coordinates.. <br> for example : 0,0,0"},
         {entering("0,0,0"), absolute_or_relative},
         {pressing(Qt::Key_R),
          "input relative endpoint x,y,z coordinates.. <br>for example : 0,0,0"},
         {entering("20,10,0"), "enter for repeat or Esc for cancel"},
         {starting("rectangular"),
          "  " + key("a") + "bsolute coordinate input <br>or click startpoint.."},
         {clicking({0, 0}), absolute_or_relative},
         {pressing(Qt::Key_A),
          "input coordinate endpoint x,y,z coordinates.. <br>for example : 0,0,0"},
         {entering("20,10,0"), "enter for repeat or Esc for cancel"}});

    // A cubic curve has four control points, so the same prompt appears after each of the first
    // three clicks and the fourth ends the tool.
    expect_prompts("<b><i>mode cubic bezier curve </i></b> ",
                   {{starting("cubic_bezier_curve"), "click first point"},
                    {clicking({0, 0}), "click next control point"},
                    {clicking({0, 10}), "click next control point"},
                    {clicking({10, 10}), "click next control point"},
                    {clicking({10, 0}), "enter for repeat or Esc for cancel"}});

    // The spline has no fixed number of points. Its prompt stays the same however many are
    // clicked, and the tool is still running when the case ends.
    expect_prompts("<b><i>mode cubic hermite spline </i></b> ",
                   {{starting("spline"), "click first point"},
                    {clicking({0, 0}), "click next control point, Esc to finish"},
                    {clicking({10, 0}), "click next control point, Esc to finish"},
                    {clicking({20, 10}), "click next control point, Esc to finish"}});
}

TEST_F(Prompts, OfTheSelectingTools) {
    // The prompt does not change when an object is selected, so it cannot tell whether the click
    // hit the line. The count makes sure of that.
    const auto selecting_line = [&] {
        click_at({30, 10});
        EXPECT_EQ(count_selected_rows(), 1);
    };
    const QString select = "select objects and press enter";
    const QString finished = "enter for repeat or Esc for cancel";
    // Mirror and rotate ask this same question, and the blanks inside the two keys are part of it.
    const QString question = "delete orginal objects? press " + key("y ") + " or " + key(" n");
    // Gives the next tool one line at a known place. Without it the click at (30, 10) could meet
    // what the tool before has moved or copied there.
    const auto fresh_line = [&] {
        start("action_new_file");
        add_line({10, 10}, {60, 10});
    };

    fresh_line();
    // Enter ends the selection and leads to the base point. Copy also offers a typed distance for
    // the target, which move below does not.
    expect_prompts(
        "<b><i>mode copy </i></b> ",
        {{starting("copy"), select},
         {selecting_line, select},
         {pressing(Qt::Key_Return), "click base point"},
         {clicking({0, 0}), "click target point or insert value and press enter in ortho mode"},
         {clicking({0, 30}), finished}});
    fresh_line();
    expect_prompts("<b><i>mode move </i></b> ", {{starting("move"), select},
                                                 {selecting_line, select},
                                                 {pressing(Qt::Key_Return), "click base point"},
                                                 {clicking({0, 0}), "click target point"},
                                                 {clicking({0, 30}), finished}});
    fresh_line();
    // The second click does not finish the tool. It first asks about the mirrored objects, and N
    // answers that.
    expect_prompts("<b><i>mode mirror </i></b> ",
                   {{starting("mirror"), select},
                    {selecting_line, select},
                    {pressing(Qt::Key_Return), "click first point on mirror line"},
                    {clicking({0, 0}), "click second point on mirror line"},
                    {clicking({0, 30}), question},
                    {pressing(Qt::Key_N), finished}});
    fresh_line();
    // One click is enough, as the angle comes from the input box. The question about the old
    // objects follows directly.
    expect_prompts("<b><i>mode rotate </i></b> ",
                   {{starting("rotate"), select},
                    {selecting_line, select},
                    {pressing(Qt::Key_Return), "insert rotation value, click rotation base point"},
                    {clicking({0, 0}), question},
                    {pressing(Qt::Key_N), finished}});
    fresh_line();
    // Scale takes the same steps as rotate but ends without the question.
    expect_prompts("<b><i>mode scale </i></b> ",
                   {{starting("scale"), select},
                    {selecting_line, select},
                    {pressing(Qt::Key_Return), "insert scale value, click scale base point"},
                    {clicking({0, 0}), finished}});
    fresh_line();
    // The prompt speaks of a window, but a click on the line selects it too, and Enter goes on to
    // the base point.
    expect_prompts("<b><i>mode stretch </i></b> ",
                   {{starting("stretch"), "select window and press enter"},
                    {selecting_line, "select window and press enter"},
                    {pressing(Qt::Key_Return), "click base point"},
                    {clicking({0, 0}), "click target point"},
                    {clicking({0, 30}), finished}});
    fresh_line();
    // Offset has no selection to confirm with Enter. The first click takes the line itself, and
    // the second, 10 above it, chooses the side.
    expect_prompts("<b><i>mode offset </i></b> ",
                   {{starting("offset", "5"), "input offset distance, select object"},
                    {clicking({30, 10}), "click offset side"},
                    {clicking({30, 20}), finished}});
    fresh_line();
    // There is no point to click, so Enter both ends the selection and finishes the tool.
    expect_prompts("<b><i>mode delete </i></b> ", {{starting("delete"), select},
                                                   {selecting_line, select},
                                                   {pressing(Qt::Key_Return), finished}});
}

TEST_F(Prompts, OfTheToolsThatPickTwoObjects) {
    add_line({0, 0}, {50, 0});
    add_line({0, 0}, {0, 50});
    // The mode is written without a blank inside its tags at first and with one at the end, so the
    // same session is checked in two calls. The second call starts nothing anew, and its click is
    // the second corner.
    expect_prompts("<b><i>mode chamfer</i></b> ",
                   {{starting("chamfer", "2.5"),
                     "input chamfer value <br>input value : 2.5, click first corner.. "},
                    {clicking({10, 0}), "click second corner.."}});
    expect_prompts("<b><i>mode chamfer </i></b> ",
                   {{clicking({0, 10}), "enter for repeat or Esc for cancel"}});

    // The chamfer before has cut both lines back to 2.5 from the corner. The fillet clicks at 40
    // lie well clear of that, so they still hit the long lines.
    expect_prompts("<b><i>mode fillet</i></b> ",
                   {{starting("fillet", "4"),
                     "input fillet value <br>input value : 4, click first corner.. "}});
    // Here the form with the blank appears one step earlier than for the chamfer, right after the
    // first corner.
    expect_prompts("<b><i>mode fillet </i></b> ",
                   {{clicking({40, 0}), "click second corner.."},
                    {clicking({0, 40}), "enter for repeat or Esc for cancel"}});

    // This line is the boundary for both tools below. It stands at x = 80, so the line along the x
    // axis, which ends at 50, can be extended to it.
    add_line({80, -50}, {80, 50});
    expect_prompts("<b><i>mode extend</i></b> ", {{starting("extend"), "click boundary line"},
                                                  {clicking({80, 20}), "click line to extend"}});
    // Extend finishes with its own wording, without the mention of Esc that trim has.
    expect_prompts("<b><i>mode extend </i></b> ", {{clicking({30, 0}), "press enter for repeat"}});
    expect_prompts("<b><i>mode trim</i></b> ",
                   {{starting("trim"), "click boundary line"},
                    {clicking({80, 20}), "click line piece to delete"}});
    // The clicked line runs parallel to the boundary and never meets it. Trim still finishes with
    // its usual prompt.
    expect_prompts("<b><i>mode trim </i></b> ",
                   {{clicking({0, 30}), "enter for repeat or Esc for cancel"}});
}

} // namespace

} // namespace ravelin
