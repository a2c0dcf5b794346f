// The table of line patterns that new objects can be drawn with.
#pragma once

#include "styles/style_dialog.h"

#include <memory>

class Ui_Dialog_linetype;

namespace ravelin {

class Dialog_linetype : public style_dialog {
    Q_OBJECT

public:
    explicit Dialog_linetype(QWidget* parent = nullptr);
    ~Dialog_linetype() override;

    // Refills the linetype lists from the file.
    static void extern_toolbar_load();

    // Reads the decimal digits of a number as binary digits: 101 gives 5.
    static int binaryToDecimal(qint64 digits);

private:
    std::unique_ptr<Ui_Dialog_linetype> ui;
};

} // namespace ravelin
