#include "display/passes.h"

#include "display/gl.h"
#include "display/row_style.h"
#include "display/row_vertices.h"

namespace ravelin {
namespace {

constexpr int mark_drawn = 2;

bool same_style(const line_style& a, const line_style& b) {
    return a.color.same_rgb(b.color) && a.color.alpha == b.color.alpha &&
           a.stipple_pattern == b.stipple_pattern && a.stipple_scale == b.stipple_scale &&
           a.line_width == b.line_width;
}

// Draws rows one after another. A state change costs more than several lines, so consecutive rows
// of one style share it, and consecutive lines also share their glBegin.
class row_painter {
public:
    template <class Row>
    void draw(Row row) {
        row.set_draw_mark(mark_drawn);
        if (row.type() == type_empty)
            return;
        use(drawn_style(row));
        if (row.type() == type_line) {
            add_line(row.as_segment());
        } else {
            end_lines();
            draw_row_shape(row);
        }
    }

    ~row_painter() { end_lines(); }

private:
    void use(const line_style& style) {
        if (style_ && same_style(*style_, style))
            return;
        end_lines();
        apply_style(style);
        style_ = style;
    }

    void add_line(const segment& line) {
        if (!in_lines_)
            glBegin(GL_LINES);
        in_lines_ = true;
        gl_vertex(line.start);
        gl_vertex(line.end);
    }

    void end_lines() {
        if (in_lines_)
            glEnd();
        in_lines_ = false;
    }

    std::optional<line_style> style_;
    bool in_lines_ = false;
};

// The drawing keeps an end angle of 360 as 0, except where that would undo a full turn.
void normalise_end_angle(cad_object row) {
    if (row.type() == type_arc && row.angle_end() == 360 && !row.as_arc().is_full_turn())
        row.set_angle_end(0);
}

} // namespace

void display_cad() {
    row_painter painter;
    for (const cad_object row : drawn_rows()) {
        normalise_end_angle(row);
        painter.draw(row);
    }
}

void display_cam() {
    row_painter painter;
    const int last = std::min(cam_counter + preview_rows, array_rows);
    for (const cam_object row : row_range<cam_object>(0, last))
        painter.draw(row);
}

void display_solid() {
    gl_color({solid_color_red, solid_color_green, solid_color_blue, solid_color_alpha});
    glBegin(GL_TRIANGLES);
    for (const triangle_vertex vertex : row_range<triangle_vertex>(0, triangle_counter))
        gl_vertex(vertex.position());
    glEnd();
}

} // namespace ravelin
