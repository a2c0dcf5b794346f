/*
 * Fills the form from the picked window and, on OK, reads it back into the shared print variables.
 * OK alone sets `print_now`, while both buttons clear `mode_print`, by which the caller of exec()
 * tells a button from a plain close.
 */
#include "print/dialog_print.h"

#include "model/variables.h"
#include "ui_dialog_print.h"

namespace ravelin {
namespace {

// Sizes are in millimetres. The combo box is filled in this order, so its index selects the row
// here: 8 is A4 portrait, 210 by 297.
constexpr struct {
    const char* entry;
    int width;
    int height;
} papers[] = {
    {"A0 portrait (841x1189)", 841, 1189}, {"A0 landscape (1189x841)", 1189, 841},
    {"A1 portrait (594x841)", 594, 841},   {"A1 landscape (841x594)", 841, 594},
    {"A2 portrait (420x594)", 420, 594},   {"A2 landscape (594x420)", 594, 420},
    {"A3 portrait (297x420)", 297, 420},   {"A3 landscape (420x297)", 420, 297},
    {"A4 portrait (210x297", 210, 297},    {"A4 landscape (297x210)", 297, 210},
    {"A5 portrait (148x210)", 148, 210},   {"A5 landscape (210x148)", 210, 148},
    {"A6 portrait (105x148)", 105, 148},   {"A6 landscape (148x105)", 148, 105},
};

} // namespace

Dialog_print::Dialog_print(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui_Dialog_print>()) {
    // Connects the slots by their names, so it has to come before the first addItem(), which
    // already relies on on_comboBox_currentIndexChanged().
    ui->setupUi(this);
    ui->lineEdit_x_start->setText(QString::number(print_x0));
    ui->lineEdit_y_start->setText(QString::number(print_y0));
    ui->lineEdit_x_end->setText(QString::number(print_x1));
    ui->lineEdit_y_end->setText(QString::number(print_y1));
    for (const auto& paper : papers)
        ui->comboBox->addItem(paper.entry); // the first becomes current, which sets `papersize`
}

// `Ui_Dialog_print` is a complete type here, which the unique_ptr needs to delete it.
Dialog_print::~Dialog_print() = default;

void Dialog_print::on_buttonBox_accepted() {
    // toInt() gives 0 for text that is no whole number, so an empty margin counts as 0.
    print_x0 = ui->lineEdit_x_start->text().toInt();
    print_y0 = ui->lineEdit_y_start->text().toInt();
    print_x1 = ui->lineEdit_x_end->text().toInt();
    print_y1 = ui->lineEdit_y_end->text().toInt();
    filename_out = ui->lineEdit_filename_out->text();
    file_type = ui->comboBox_file_extension->currentText();
    margin_top = ui->lineEdit_margin_top->text().toInt();
    margin_bottom = ui->lineEdit_margin_bottom->text().toInt();
    margin_left = ui->lineEdit_margin_left->text().toInt();
    margin_right = ui->lineEdit_margin_right->text().toInt();
    print_now = true;
    mode_print = false;
    accept();
}

void Dialog_print::on_buttonBox_rejected() {
    mode_print = false;
    reject();
}

void Dialog_print::on_comboBox_currentIndexChanged(int index) {
    papersize.clear();
    // At -1 no entry is current; `papersize` then stays empty and the PDF falls back to A4.
    if (index < 0)
        return;
    const auto& paper = papers[index];
    ui->lineEdit_papersize_width->setText(QString::number(paper.width));
    ui->lineEdit_papersize_height->setText(QString::number(paper.height));
    papersize = {paper.width, paper.height};
}

void Dialog_print::on_comboBox_file_extension_currentIndexChanged(int index) {
    if (index >= 0)
        file_type = ui->comboBox_file_extension->itemText(index);
}

} // namespace ravelin
