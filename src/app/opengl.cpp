/*
 * Projects the zoom window onto the widget and maps mouse pixels back through that same window.
 * The handlers do not draw: they change shared view and cursor globals, and a repeating timer
 * repaints from them. The vertical zoom bounds are stored without the aspect ratio, so each use
 * here divides them by it. The pixel size and aspect that resizeGL() stores therefore feed both
 * the projection and the cursor position.
 */
#include "app/opengl.h"

#include "app/display.h"
#include "display/gl.h"
#include "display/zoom.h"
#include "model/input_queue.h"

#include <QMouseEvent>
#include <QTimer>

namespace ravelin {
namespace {

// Half the depth of the view, on either side of zero; geometry turned farther than this towards or
// away from the viewer is clipped.
constexpr double view_depth = 100000;

// The snaps reach this part of the visible width.
constexpr double snap_reach = 1.0 / 150;

// With bounds of -100 to 100 both ways and an aspect of 2, the view is 200 wide and 100 high.
void measure_view() {
    screen_cad_width = zoom_cad_right - zoom_cad_left;
    screen_cad_height = (zoom_cad_top - zoom_cad_bottom) / aspect;
}

// Qt counts y downwards and the drawing upwards, hence the flip; printer_pixel_pos_y keeps Qt's
// value. In a view 800 pixels wide that shows -100 to 100, pixel 600 gives 600 * 200 / 800 - 100 =
// 50. The view's rotation is not taken into account.
void track_cursor(QPoint pixel) {
    measure_view();
    printer_pixel_pos_y = pixel.y();
    mouse_pixel_pos_x = pixel.x();
    mouse_pixel_pos_y = screen_pixel_height - pixel.y();
    mouse_cad_pos_x = mouse_pixel_pos_x * screen_cad_width / screen_pixel_width + zoom_cad_left;
    mouse_cad_pos_y =
        mouse_pixel_pos_y * screen_cad_height / screen_pixel_height + zoom_cad_bottom / aspect;
}

} // namespace

opengl::opengl(QWidget* parent) : QOpenGLWidget(parent) {
    // Without tracking, Qt reports moves only while a button is held, and the cursor position
    // would stand still otherwise.
    setMouseTracking(true);
    zoom_home();

    auto* repaint_timer = new QTimer(this);
    connect(repaint_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    repaint_timer->start(frame_interval_ms);
}

void opengl::initializeGL() {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Qt sets the viewport before every repaint.
void opengl::resizeGL(int width, int height) {
    // A collapsed widget can be 0 pixels in size, and both values are used as divisors.
    screen_pixel_width = std::max(width, 1);
    screen_pixel_height = std::max(height, 1);
    aspect = screen_pixel_width / screen_pixel_height;
}

void opengl::paintGL() {
    const GLfloat background = mode_background_white ? 1 : 0;
    glClearColor(background, background, background, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glOrtho(zoom_cad_left, zoom_cad_right, zoom_cad_bottom / aspect, zoom_cad_top / aspect,
            -view_depth, view_depth);
    // Calls made later act on the geometry first, so it is turned about z, then y, then x, and
    // projected last.
    glRotated(gl_rotate_x, 1, 0, 0);
    glRotated(gl_rotate_y, 0, 1, 0);
    glRotated(gl_rotate_z, 0, 0, 1);

    measure_view();
    // Set before display(), so that the snap distance follows the zoom: a view 300 wide gives 2.
    snap_dist = screen_cad_width * snap_reach;
    display();
}

void opengl::mousePressEvent(QMouseEvent* event) {
    // The view may have been zoomed since the mouse last moved.
    track_cursor(event->pos());
    // The comparison is exact, so a press while another button is held down does neither.
    if (event->buttons() == Qt::LeftButton)
        queue_press();
    else if (event->buttons() == Qt::MiddleButton)
        snapshot();
}

void opengl::mouseMoveEvent(QMouseEvent* event) {
    track_cursor(event->pos());

    // Moves keep coming while a drag is outside the view.
    const bool inside_view = rect().contains(event->pos());
    // The pointer changes only when the mouse crosses the edge of the view, which spares loading
    // the icon on every move.
    if (inside_view != (cursor().shape() == Qt::BitmapCursor))
        setCursor(inside_view ? QCursor(QPixmap(":/icons/cad_mouse_pointer.svg"))
                              : QCursor(Qt::ArrowCursor));

    if (event->buttons() == Qt::MiddleButton)
        zoom_pan();
    else if (event->buttons() == Qt::RightButton)
        zoom_rotate();
}

void opengl::wheelEvent(QWheelEvent* event) {
    if (event->angleDelta().y() > 0)
        zoom_in();
    else if (event->angleDelta().y() < 0)
        zoom_out();
    // After a zoom the same pixel lies over another place in the drawing, so the position is taken
    // again.
    track_cursor(event->position().toPoint());
}

} // namespace ravelin
