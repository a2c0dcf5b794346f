/*
 * Copies three typed sizes, the arrows' length and height and the text height, into the shared
 * variables when the dialog is accepted; rejecting it leaves them as they were.
 */
#include "annotation/dialog_dimension_edit.h"

#include "model/numbers.h"
#include "model/variables.h"
#include "ui_dialog_dimension_edit.h"

namespace ravelin {

Dialog_dimension_edit::Dialog_dimension_edit(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui_Dialog_dimension_edit>()) {
    ui->setupUi(this);
}

// Defined here, where the form's class is complete, because the unique_ptr needs that to delete
// it.
Dialog_dimension_edit::~Dialog_dimension_edit() = default;

void Dialog_dimension_edit::on_buttonBox_accepted() {
    arrow_lenght = to_number(ui->lineEdit_arrow_lenght->text());
    arrow_height = to_number(ui->lineEdit_arrow_height->text());
    dimension_text_height = to_number(ui->lineEdit_dimension_text_height->text());
    accept();
}

} // namespace ravelin
