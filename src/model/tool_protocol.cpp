/*
 * Keeps a pointer to the running tool's flag, so that starting, finishing or cancelling can switch
 * that tool off without knowing which it is. Every such change goes through switch_tool(), which
 * also resets the click state and empties the preview. New objects are built in the rows just past
 * cad_counter and become part of the drawing when commit() moves that counter.
 */
#include "model/tool_protocol.h"

#include "model/input_queue.h"
#include "model/row_operations.h"
#include "model/undo.h"

#include <QTimer>

#include <utility>

namespace ravelin {
namespace {

bool* running_tool = nullptr;
bool dialog_is_open = false;

void switch_tool(bool* flag) {
    // Off before on: a tool restarted with its own flag would otherwise end up switched off.
    if (running_tool)
        *running_tool = false;
    running_tool = flag;
    if (running_tool)
        *running_tool = true;
    click = 0;
    select_click = 0;
    entry_focus = false;
    clear_preview_rows();
}

void forget_keys_and_selection() {
    no_selection();
    int_key = 0;
    key_enter = false;
    keyboard = false;
    relative = false;
}

} // namespace

void stop_tool() {
    switch_tool(nullptr);
    drop_queued_presses();
    clear_failures();
}

void start_tool(bool& flag) {
    stop_tool();
    switch_tool(&flag);
}

// Failures are left standing, so one reported in the tool's last step still shows above the
// closing prompt.
void finish_tool(const QString& mode, const QString& html) {
    switch_tool(nullptr);
    forget_keys_and_selection();
    prompt(mode, html);
}

void cancel_tool() {
    repeat_tool(nullptr);
    messagebox_text.clear();
    clear_user_input = true;
    for (const cad_object row : committed_rows()) {
        row.set_start_neighbor(0);
        row.set_end_neighbor(0);
    }
}

void repeat_tool(bool* flag) {
    switch_tool(flag);
    forget_keys_and_selection();
    clear_failures();
    key_escape = false;
    zoom_click = 0;
}

bool take_enter() {
    if (!std::exchange(key_enter, false))
        return false;
    update_undo_array();
    return true;
}

bool take_key(Qt::Key key) {
    if (int_key != key)
        return false;
    int_key = 0;
    update_undo_array();
    return true;
}

line_style current_style() {
    const rgba color{current_gui_color_red_gl, current_gui_color_green_gl,
                     current_gui_color_blue_gl, current_gui_color_alpha_gl};
    return {color, current_linetype, current_linetype_scale, current_linewidth};
}

cad_object begin_object(object_type type, int preview_index) {
    const cad_object row = preview_row(preview_index);
    row.clear();
    row.set_type(type);
    row.set_style(current_style());
    return row;
}

bool has_room_for(long long rows) {
    if (rows <= max_committed_rows - cad_counter)
        return true;
    report_failure(QString("nothing was added: %1 more objects do not fit, the drawing holds %2 of "
                           "at most %3")
                       .arg(rows)
                       .arg(cad_counter)
                       .arg(max_committed_rows));
    return false;
}

bool commit(int rows) {
    if (!has_room_for(rows)) {
        clear_preview_rows();
        return false;
    }
    // No row is copied: with cad_counter at 10, commit(2) makes rows 10 and 11 part of the
    // drawing, and preview_row(0) is then row 12.
    cad_counter += rows;
    return true;
}

void clear_preview_rows() {
    for (const cad_object row : all_preview_rows())
        row.clear();
}

void run_after_frame(std::function<void()> dialog) {
    // Set here and not in the callback, so that frames drawn before the timer fires already run no
    // tool step.
    dialog_is_open = true;
    QTimer::singleShot(0, [dialog = std::move(dialog)] {
        dialog();
        dialog_is_open = false;
    });
}

bool tool_dialog_is_open() { return dialog_is_open; }

} // namespace ravelin
