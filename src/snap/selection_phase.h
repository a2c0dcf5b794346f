// How the tools that work on selected objects begin: the user selects, with as many presses as
// that takes, and only then does `click` count the tool's own points.
#pragma once

#include "geometry/point.h"
#include "snap/selection.h"

#include <QString>

namespace ravelin {

// The values of `click` once the selection is done. A tool may add further ones.
enum { await_base = 999, base_pressed, await_target, target_pressed };

bool is_selecting();

using selection_method = void (*)(bool with_rectangle);

// One step of the selection, if the user is still selecting.
void continue_selecting(selection_method select = window_select);

// What most of these tools do first in every step. Until the first press it also shows the request
// and empties the insert box. Returns the snap point.
point begin_selecting_step(const QString& mode,
                           const QString& request = "select objects and press enter",
                           selection_method select = window_select);

// Takes a waiting Enter: the selection stays as it is, and the tool asks for its base point.
bool enter_asks_for_base(const QString& mode, const QString& request = "click base point");

} // namespace ravelin
