/*
 * Fills the box from the shared text in edit mode and, on acceptance, writes the result either to
 * the selected rows or back to that shared text.
 */
#include "annotation/dialog_textedit.h"

#include "annotation/line_breaks.h"
#include "model/rows.h"
#include "ui_dialog_textedit.h"

namespace ravelin {

Dialog_textedit::Dialog_textedit(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui_Dialog_textedit>()) {
    ui->setupUi(this);
    if (mode_text_edit) {
        text_edit_string = with_line_breaks(text_edit_string);
        ui->plainTextEdit->setPlainText(text_edit_string);
    }
}

Dialog_textedit::~Dialog_textedit() = default;

void Dialog_textedit::on_buttonBox_accepted() {
    const QString typed = ui->plainTextEdit->toPlainText();
    if (mode_text_edit) {
        // Rows hold their line breaks as tokens, so the typed text is converted once before every
        // selected row receives it.
        const QString stored = with_break_tokens(typed);
        for (const cad_object row : committed_rows())
            if (row.selected())
                row.set_text(stored);
    } else {
        text_edit_string = typed;
    }
    accept();
}

} // namespace ravelin
