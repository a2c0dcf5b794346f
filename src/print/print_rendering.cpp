#include "print/print_rendering.h"

#include "model/files.h"
#include "model/status_line.h"
#include "model/variables.h"

#include <QBuffer>
#include <QOpenGLWidget>
#include <QPainter>
#include <QPdfWriter>

#include <tuple>

namespace ravelin {
namespace {

// In pixels. The corners are free text, and the picture has to fit into memory.
constexpr qint64 longest_window_side = 10000;

constexpr double mm_per_inch = 25.4;

std::nullopt_t refuse(const QString& reason) {
    report_failure("nothing was printed: " + reason);
    return std::nullopt;
}

// Also makes `print_x0` and `print_y0` the top left corner.
std::optional<QRect> print_window() {
    const qint64 width = std::abs(qint64{print_x1} - print_x0);
    const qint64 height = std::abs(qint64{print_y1} - print_y0);
    print_x0 = std::min(print_x0, print_x1);
    print_y0 = std::min(print_y0, print_y1);
    if (width == 0 || height == 0)
        return refuse("the print window has no width or no height");
    if (std::max(width, height) > longest_window_side)
        return refuse(QString("the print window is more than %1 pixels wide or high")
                          .arg(longest_window_side));
    return QRect(print_x0, print_y0, width, height);
}

// Transparent where the window reaches beyond the view.
QImage picture_of(QOpenGLWidget& view, const QRect& window) {
    QImage picture(window.size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    if (window.intersects(view.rect()))
        QPainter(&picture).drawImage(-window.topLeft(), view.grabFramebuffer());
    return picture;
}

std::optional<QByteArray> as_png(const QImage& picture) {
    QBuffer file;
    if (!picture.save(&file, "png"))
        return refuse("the picture could not be encoded");
    return file.data();
}

// Where the picture goes, in millimetres: as large as the margins allow, and midway between them.
std::optional<QRectF> place_on_paper(QSizeF picture, QSizeF paper) {
    const QMarginsF margins(std::max(margin_left, 0), std::max(margin_top, 0),
                            std::max(margin_right, 0), std::max(margin_bottom, 0));
    const QRectF room = QRectF({}, paper).marginsRemoved(margins);
    if (room.isEmpty())
        return refuse("the margins leave no room on the paper");
    QRectF place({}, picture.scaled(room.size(), Qt::KeepAspectRatio));
    place.moveCenter(room.center());
    return place;
}

// Where the window reaches beyond the view the paper stays blank. A PDF viewer that scales a
// picture with transparent parts blends their hidden colour into its edges.
QImage on_white(const QImage& picture) {
    QImage paper(picture.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(0, 0, picture);
    return paper;
}

std::optional<QByteArray> as_pdf(const QImage& picture) {
    const QSizeF paper = papersize.size() == 2 ? QSizeF(papersize[0], papersize[1])
                                               : QPageSize::definitionSize(QPageSize::A4);
    const auto place = place_on_paper(picture.size(), paper);
    if (!place)
        return std::nullopt;

    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&file);
    pdf.setPageSize(QPageSize(paper, QPageSize::Millimeter, {}, QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF());

    QPainter painter(&pdf);
    painter.setRenderHint(QPainter::LosslessImageRendering); // JPEG would smear thin lines
    painter.scale(pdf.resolution() / mm_per_inch, pdf.resolution() / mm_per_inch);
    painter.drawImage(*place, on_white(picture));
    painter.end();
    return file.data();
}

} // namespace

void render_print_window(QOpenGLWidget& view) {
    if (file_type != "pdf" && file_type != "png")
        return;
    const auto window = print_window();
    if (!window)
        return;
    const QImage picture = picture_of(view, *window);
    if (const auto content = file_type == "pdf" ? as_pdf(picture) : as_png(picture))
        std::ignore = write_file(in_working_directory(filename_out + "." + file_type), *content);
}

} // namespace ravelin
