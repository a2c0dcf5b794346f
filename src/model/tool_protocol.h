// What every tool does to start, to take its keys, to make objects and to end.
//
// A tool is a step function that the dispatcher calls once a frame while the tool's flag is set.
// Its state is `click`: a left press adds 1, and the step that sees this sets the next state.
#pragma once

#include "model/rows.h"
#include "model/status_line.h"

#include <functional>

namespace ravelin {

// ---- Starting and ending ----

// Drops the running tool with its preview. The selection and the prompt stay.
void stop_tool();

// Stops the running tool and sets the flag of another.
void start_tool(bool& flag);

// Ends the running tool after its work, with its last prompt. The insert box keeps its text for a
// repeat, unless the tool sets `clear_user_input`.
void finish_tool(const QString& mode, const QString& html = "enter for repeat or Esc for cancel");

// What Escape does.
void cancel_tool();

// What an Enter does that no tool has taken: the tool of that flag, if any, begins anew.
void repeat_tool(bool* flag);

// ---- Keys ----
// Whether that key is waiting. Taking it clears it and, since the tool is about to act on it,
// takes the undo snapshot. (For a press the dispatcher takes the snapshot.)

bool take_enter();
bool take_key(Qt::Key key);

// ---- Making objects ----

line_style current_style();

// Empties a preview row and gives it a type and the current style.
cad_object begin_object(object_type type, int preview_index = 0);

// Whether that many more rows can be committed; if not, the status line says so. Whoever writes
// beyond the preview rows asks first.
[[nodiscard]] bool has_room_for(long long rows);

// Makes objects of the next rows, all of them or, when they do not fit, none.
bool commit(int rows);

void clear_preview_rows();

// ---- Dialogs ----

// Runs `dialog` as soon as this frame is over, since Qt allows no event loop inside a repaint.
// Until it returns, frames only draw: no tool step runs.
void run_after_frame(std::function<void()> dialog);
bool tool_dialog_is_open();

} // namespace ravelin
