// The table of layers, which gives new objects their colour. An object keeps a copy of the colour,
// so editing the table changes nothing that is drawn already.
#pragma once

#include "styles/style_dialog.h"

#include <memory>

class Ui_Dialog_color;

namespace ravelin {

// A colour for the widgets from channels that should, but need not, lie from 0 to 255.
QColor layer_color(int red, int green, int blue, int alpha);

class Dialog_color : public style_dialog {
    Q_OBJECT

public:
    explicit Dialog_color(QWidget* parent = nullptr);
    ~Dialog_color() override;

    // Refills the colour lists and the layer names from the file.
    static void extern_toolbar_load();

    // Paints each row's swatch in the row's colour.
    void update_colors();

protected:
    void timerEvent(QTimerEvent* event) override;

    // The combo box follows only when the dialog closes.
    void after_save() override {}

private slots:
    void on_toolButton_color_window_clicked();
    void on_toolButton_clicked();
    void on_lineEdit_r_returnPressed() { show_preview(); }
    void on_lineEdit_g_returnPressed() { show_preview(); }
    void on_lineEdit_b_returnPressed() { show_preview(); }
    void on_lineEdit_a_returnPressed() { show_preview(); }

private:
    void show_preview();

    std::unique_ptr<Ui_Dialog_color> ui;
};

} // namespace ravelin
