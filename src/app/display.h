// The dispatcher: what happens in one frame.
#pragma once

namespace ravelin {

// Takes the next input, runs one step of the active tool, serves undo, Escape and Enter, and
// draws. The view calls it from every repaint, with its matrix set.
void display();

// Ends the running tool and brings back the drawing as it was before its last change.
void undo();

} // namespace ravelin
