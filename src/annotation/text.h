// The tools that place a text and change one. Both ask for it in the text dialog.
#pragma once

namespace ravelin {

// A press gives the insertion point and opens the dialog; a second press, anywhere, adds the text.
void text();

// Enter opens the dialog for the selection.
void text_edit();

} // namespace ravelin
