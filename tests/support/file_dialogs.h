// Runs "open" and "save as" through their real dialogs.
#pragma once

#include "support/driver.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace ravelin {

// The filters of the open dialog, in its order.
enum class file_kind { rvd, dxf };

// Types the name into a file dialog and confirms it.
inline void choose_file(QDialog& dialog, const QString& name) {
    child<QLineEdit>(dialog, "fileNameEdit").setText(name);
    dialog.accept();
}

// The file has to exist: the dialog accepts no other.
inline void open_file(driver& user, const QString& name, file_kind kind = file_kind::rvd) {
    user.on_dialog([=](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        files.selectNameFilter(files.nameFilters().at(static_cast<int>(kind)));
        choose_file(dialog, name);
    });
    user.start("action_open_file");
}

// Where the file exists, `replace` has to be Yes or No, the answer to the dialog's question.
inline void save_as(driver& user, const QString& name,
                    QMessageBox::StandardButton replace = QMessageBox::NoButton) {
    user.on_dialog([=](QDialog& dialog) { choose_file(dialog, name); });
    if (replace != QMessageBox::NoButton)
        user.on_dialog(
            [=](QDialog& box) { dynamic_cast<QMessageBox&>(box).button(replace)->click(); });
    user.start("action_save_as");
}

} // namespace ravelin
