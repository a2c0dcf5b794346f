// Turns the print window into a file: a PNG of exactly its pixels, or a PDF page that it fills up
// to the margins.
#pragma once

class QOpenGLWidget;

namespace ravelin {

// Writes what the print dialog has asked for, from a fresh frame of the view.
void render_print_window(QOpenGLWidget& view);

} // namespace ravelin
