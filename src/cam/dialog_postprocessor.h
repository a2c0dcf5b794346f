// The table of G-code words for different controllers. Of the checked record the G-code writer
// uses the word for a rapid move.
#pragma once

#include "tables/table_dialog.h"

#include <memory>

class Ui_Dialog_postprocessor;

namespace ravelin {

class Dialog_postprocessor : public table_dialog {
    Q_OBJECT

public:
    explicit Dialog_postprocessor(QWidget* parent = nullptr);
    ~Dialog_postprocessor() override;

    // From the file. With no record checked the globals keep their values.
    static void load_selected_data();

protected:
    void after_new() override;
    void after_save() override { load_selected_data(); }

private slots:
    void on_pushButton_insert_new_clicked();
    void on_pushButton_save_and_close_clicked();

private:
    std::unique_ptr<Ui_Dialog_postprocessor> ui;
};

} // namespace ravelin
