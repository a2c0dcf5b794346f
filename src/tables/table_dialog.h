// The base of the dialogs that edit a table file. It has the slots of the buttons that all their
// forms name alike.
#pragma once

#include "tables/table_editor.h"

#include <QDialog>

namespace ravelin {

class table_dialog : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

    void load_table();

    // A failure is told in the status line, and the dialog keeps its edits.
    [[nodiscard]] bool save_table();

protected:
    // A dialog's constructor calls this once it has built its form.
    void edit_table(QTableWidget& table, const table_format& format);

    table_editor& editor() { return *editor_; }

    // What follows the new and the load button, and a save button that has succeeded.
    virtual void after_new() {}
    virtual void after_load() {}
    virtual void after_save() {}

private slots:
    void on_pushButton_new_clicked();
    void on_pushButton_delete_clicked();
    void on_pushButton_load_clicked();
    void on_pushButton_save_clicked();
    void on_toolButton_move_up_clicked();
    void on_toolButton_move_down_clicked();

private:
    std::optional<table_editor> editor_;
};

} // namespace ravelin
