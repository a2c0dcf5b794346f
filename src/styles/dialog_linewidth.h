// The table of line widths, in pixels, that new objects can be drawn with.
#pragma once

#include "styles/style_dialog.h"

#include <memory>

class Ui_Dialog_linewidth;

namespace ravelin {

class Dialog_linewidth : public style_dialog {
    Q_OBJECT

public:
    explicit Dialog_linewidth(QWidget* parent = nullptr);
    ~Dialog_linewidth() override;

    // Refills the linewidth lists from the file.
    static void extern_toolbar_load();

private:
    std::unique_ptr<Ui_Dialog_linewidth> ui;
};

} // namespace ravelin
