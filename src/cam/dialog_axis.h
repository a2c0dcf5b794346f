// The two tables that describe the machine's axes: its base and, with a 2 in every name, its head.
// They are kept for the user; nothing of them reaches the G-code.
#pragma once

#include "tables/table_dialog.h"

#include <memory>

class Ui_Dialog_axis;

namespace ravelin {

class Dialog_axis : public table_dialog {
    Q_OBJECT

public:
    explicit Dialog_axis(QWidget* parent = nullptr);
    ~Dialog_axis() override;

    void load_table2() { head_->load_table(); }
    [[nodiscard]] bool save_table2() { return head_->save_table(); }

    // From the files. With no record checked the globals keep their values.
    static void load_selected_data();
    static void load_selected_data2();

protected:
    void after_load() override { load_selected_data(); }
    void after_save() override { load_selected_data(); }

private slots:
    void on_pushButton_insert_new_clicked() { editor().insert_row(); }

    void on_pushButton_new_2_clicked() { head_->append_row(); }
    void on_pushButton_insert_new_2_clicked() { head_->insert_row(); }
    void on_pushButton_delete_2_clicked() { head_->delete_rows(); }
    void on_pushButton_load_2_clicked();
    void on_pushButton_save_2_clicked();
    void on_toolButton_move_up_2_clicked() { head_->move_current_row(-1); }
    void on_toolButton_move_down_2_clicked() { head_->move_current_row(1); }

    void on_pushButton_save_and_close_clicked();

private:
    std::unique_ptr<Ui_Dialog_axis> ui;
    std::unique_ptr<table_editor> head_;
};

} // namespace ravelin
