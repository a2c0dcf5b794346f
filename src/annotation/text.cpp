/*
 * Runs the two text tools as steps that return at once and keep their place in globals between
 * frames. Placing stores the point, opens the dialog, and writes the row from those globals at the
 * second press. Editing loads the selected text before it opens the same dialog.
 */
#include "annotation/text.h"

#include "annotation/dialog_textedit.h"
#include "annotation/line_breaks.h"
#include "model/tool_protocol.h"
#include "snap/selection_phase.h"
#include "snap/snap_chain.h"

namespace ravelin {
namespace {

void commit_text() {
    const cad_object row = begin_object(type_text);
    row.set_start_point({text_pos_x, text_pos_y});
    row.set_end_point(row.start_point());
    row.set_char_height(text_height);
    row.set_text(with_break_tokens(text_edit_string));
    commit(1);
}

// A window around a text often catches lines too, which must not blank the dialog.
void load_last_selected_text() {
    // With several texts selected the last in row order wins; with none the string keeps its
    // former value.
    for (const cad_object row : committed_rows())
        if (row.selected() && row.type() == type_text)
            text_edit_string = row.text();
}

} // namespace

void text() {
    enum { await_start, start_pressed, await_placing, placing_pressed };
    const point at = run_snap_chain();
    switch (click) {
    case await_start:
        prompt("text", "click start point");
        break;
    case start_pressed:
        text_pos_x = at.x;
        text_pos_y = at.y;
        click = await_placing;
        // exec() blocks until the dialog closes, so it is put off rather than run inside the step.
        run_after_frame([] { Dialog_textedit().exec(); });
        break;
    case await_placing:
        prompt("text", "click to display text");
        break;
    case placing_pressed:
        commit_text();
        finish_tool("text", "enter for repeat");
        break;
    }
}

void text_edit() {
    begin_selecting_step("text edit", "select text and press enter");
    // Until Enter arrives, a call does no more than the selecting step.
    if (!take_enter())
        return;

    load_last_selected_text();
    run_after_frame([] {
        Dialog_textedit().exec();
        finish_tool("text edit");
    });
}

} // namespace ravelin
