// The drawing area. Its repaints drive the frames, and it turns the mouse into the cursor
// position, presses, pan, zoom and rotation.
#pragma once

#include <QOpenGLWidget>

namespace ravelin {

// Of the repaint and of the UI tick.
inline constexpr int frame_interval_ms = 25;

class opengl : public QOpenGLWidget {
    Q_OBJECT

public:
    explicit opengl(QWidget* parent = nullptr);

    void paintGL() override;

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace ravelin
