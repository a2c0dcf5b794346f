// What the dialogs of the three style tables share.
#pragma once

#include "tables/table_dialog.h"

namespace ravelin {

class style_dialog : public table_dialog {
    Q_OBJECT

public:
    using table_dialog::table_dialog;

protected:
    // Has the style combo boxes rebuilt.
    void after_save() override;

private slots:
    void on_pushButton_insert_new_clicked();
    void on_toolButton_save_and_close_clicked();
};

} // namespace ravelin
