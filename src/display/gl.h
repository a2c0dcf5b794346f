// Immediate-mode OpenGL in terms of points and colours. Only for use inside a frame.
#pragma once

#include "model/rows.h"

#include <GL/gl.h>

#include <initializer_list>

namespace ravelin {

inline void gl_vertex(point p) { glVertex3d(p.x, p.y, p.z); }

inline void gl_color(const rgba& color) {
    glColor4d(color.red, color.green, color.blue, color.alpha);
}

template <class Points = std::initializer_list<point>>
void draw_vertices(GLenum primitive, const Points& points) {
    glBegin(primitive);
    for (const point p : points)
        gl_vertex(p);
    glEnd();
}

} // namespace ravelin
