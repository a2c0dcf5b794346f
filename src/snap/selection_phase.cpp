/*
 * Holds `click` below `await_base` while the user selects; taking Enter sets it to that value,
 * which ends the selection and lets further presses count as the tool's points.
 */
#include "snap/selection_phase.h"

#include "model/tool_protocol.h"
#include "snap/snap_chain.h"

namespace ravelin {
namespace {

enum { before_first_press, picking };

} // namespace

bool is_selecting() { return click < await_base; }

void continue_selecting(selection_method select) {
    if (!is_selecting())
        return;
    click = std::min<int>(click, picking); // so that picks never add up to a state of the tool
    select(true);
}

point begin_selecting_step(const QString& mode, const QString& request, selection_method select) {
    // The point is copied before the selection step, whose search for the hovered object can move
    // `snap_cad_pos` again.
    const point at = run_snap_chain(snap_variant::selecting);
    if (click == before_first_press) {
        prompt(mode, request);
        clear_user_input = true;
    }
    continue_selecting(select);
    return at;
}

bool enter_asks_for_base(const QString& mode, const QString& request) {
    if (!take_enter())
        return false;
    prompt(mode, request);
    click = await_base;
    return true;
}

} // namespace ravelin
