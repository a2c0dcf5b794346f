// The UI tick, which keeps the widgets in step with the globals.
#include "app/mainwindow.h"

#include "model/input_queue.h"
#include "model/numbers.h"
#include "model/rows.h"
#include "model/status_line.h"
#include "print/print_rendering.h"
#include "styles/dialog_color.h"
#include "styles/dialog_linetype.h"
#include "styles/dialog_linewidth.h"
#include "ui_mainwindow.h"

#include <QComboBox>

#include <utility>

namespace ravelin {
namespace {

// The style while a table is empty.
constexpr line_style plain_style{white};

// An index that no combo box has, not even an empty one.
constexpr int not_yet_taken = -2;

void fill_color_box(QComboBox& box) {
    Dialog_color::extern_toolbar_load();
    box.clear();
    for (int i = 0; i < comments.size(); ++i) {
        QPixmap swatch(15, 15);
        swatch.fill(layer_color(red_list[i], green_list[i], blue_list[i], alpha_list[i]));
        box.addItem(swatch, "layer : " + comments[i]);
    }
}

void fill_linetype_box(QComboBox& box) {
    Dialog_linetype::extern_toolbar_load();
    box.clear();
    for (int i = 0; i < linetype_scale_list.size(); ++i)
        box.addItem("type : " + linetype_comment_list[i] +
                    ", scale : " + general_text(linetype_scale_list[i]));
}

void fill_linewidth_box(QComboBox& box) {
    Dialog_linewidth::extern_toolbar_load();
    box.clear();
    for (int i = 0; i < linewidth_list.size(); ++i)
        box.addItem("width : " + general_text(linewidth_list[i]) +
                    "mm, type : " + linewidth_comment_list[i]);
}

bool choice_changed(const QComboBox& box, int& taken_index) {
    return std::exchange(taken_index, box.currentIndex()) != box.currentIndex();
}

std::uint16_t stipple_pattern_of(int linetype) {
    if (linetype < 0)
        return plain_style.stipple_pattern;
    return Dialog_linetype::binaryToDecimal(linetype_pattern_list[linetype].toLongLong());
}

} // namespace

void MainWindow::timerEvent(QTimerEvent* /*event*/) {
    if (print_now)
        serve_print_request();
    if (std::exchange(bool_load_treewidget, false)) {
        load_treewidget();
        gcode_preview();
    }
    if (std::exchange(update_mainwindow, false))
        rebuild_style_boxes();
    take_current_style();

    ui->lineEdit_mousecadpos_x->setText(QString::number(mouse_cad_pos_x, 'f', 6));
    ui->lineEdit_mousecadpos_y->setText(QString::number(mouse_cad_pos_y, 'f', 6));
    text_height = to_number(text_height_box_->text());
    show_status_line();
    serve_insert_box();
}

void MainWindow::serve_print_request() {
    // A pick that Enter has repeated runs on the dark background, but paper is white.
    ui->action_background_color->setChecked(true);
    render_print_window(*ui->openGLWidget);
    ui->action_background_color->setChecked(false);
    print_now = false;
}

void MainWindow::rebuild_style_boxes() {
    fill_color_box(*color_box_);
    fill_linetype_box(*linetype_box_);
    fill_linewidth_box(*linewidth_box_);
    current_color = current_linetype_index = current_linewidth_index = not_yet_taken;
}

void MainWindow::take_current_style() {
    if (choice_changed(*color_box_, current_color)) {
        current_gui_color_red_gl = red_list_gl.value(current_color, plain_style.color.red);
        current_gui_color_green_gl = green_list_gl.value(current_color, plain_style.color.green);
        current_gui_color_blue_gl = blue_list_gl.value(current_color, plain_style.color.blue);
        current_gui_color_alpha_gl = alpha_list_gl.value(current_color, plain_style.color.alpha);
    }
    if (choice_changed(*linetype_box_, current_linetype_index)) {
        current_linetype = stipple_pattern_of(current_linetype_index);
        current_linetype_scale =
            linetype_scale_list.value(current_linetype_index, plain_style.stipple_scale);
    }
    if (choice_changed(*linewidth_box_, current_linewidth_index))
        current_linewidth = linewidth_list.value(current_linewidth_index, plain_style.line_width);
}

void MainWindow::show_status_line() {
    // Setting the text scrolls back to its top, which would make a long message unreadable.
    const QString status = status_line_html();
    if (std::exchange(shown_status_, status) == status)
        return;
    ui->textBrowser->setHtml(status);
    if (has_failures())
        ui->dockWidget_5->show(); // behind a closed dock a failed save would pass for a good one
}

void MainWindow::serve_insert_box() {
    QLineEdit& box = *ui->lineEdit_insertbox; // in a window of its own while its dock floats
    if (entry_focus && (!insert_box_was_wanted_ || box.window()->focusWidget() != &box)) {
        // The last value stays for a repeat, but typing replaces it: 5 and then 8 is not 58.
        box.setFocus();
        box.selectAll();
    } else if (!entry_focus && insert_box_was_wanted_) {
        if (box.hasFocus() && box.window() != this)
            activateWindow();
        ui->openGLWidget->setFocus();
    }
    insert_box_was_wanted_ = entry_focus;

    if (std::exchange(clear_user_input, false))
        box.clear();
    for (const QChar typed : take_typed_ahead())
        typed == '\b' ? box.backspace() : box.insert(typed);
}

} // namespace ravelin
