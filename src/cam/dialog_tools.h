// The table of cutting tools. The checked one gives the CAM run its diameter, heights and speeds.
#pragma once

#include "tables/table_dialog.h"

#include <memory>

class Ui_Dialog_tools;

namespace ravelin {

class Dialog_tools : public table_dialog {
    Q_OBJECT

public:
    explicit Dialog_tools(QWidget* parent = nullptr);
    ~Dialog_tools() override;

    // From the file. With no tool checked it returns false, and the globals keep their values.
    static bool load_selected_data();

private slots:
    void on_pushButton_insert_clicked();
    void on_pushButton_save_and_close_clicked();

private:
    std::unique_ptr<Ui_Dialog_tools> ui;
};

} // namespace ravelin
