/*
 * Lets the user edit the layers of "layer.txt" and loads them into the shared colour lists. The
 * loader reads the file and needs no open dialog, so the lists do not see cells that are still
 * unsaved. The dialog works on the cells of its table widget, and a timer repaints the swatches
 * from their text.
 */
#include "styles/dialog_color.h"

#include "model/numbers.h"
#include "model/variables.h"
#include "ui_dialog_color.h"

#include <QColorDialog>

namespace ravelin {
namespace {

constexpr int swatch_interval_ms = 500;

// These index both the widget's columns and the fields of a record, so they must keep the order of
// `layer_table`, whose first two columns, 0 and 1, have no name here.
enum {
    name_column = 2,
    swatch_column,
    red_column,
    green_column,
    blue_column,
    alpha_column,
    comment_column,
};

const table_format layer_table{"layer.txt",
                               " ",
                               {check_column("hide"),
                                {"layer nr", 0, 0},
                                {"layer name", "", ""},
                                {"color", "", 0},
                                {"red", 0, 0},
                                {"green", 0, 0},
                                {"blue", 0, 0},
                                {"alpha", 0, 0},
                                {"comment", "", ""}}};

// Fills two lists from the same text, one with whole numbers and one with fractions of 255: "51"
// gives 51 and 0.2.
void load_channel(const std::vector<table_record>& layers, int column, QList<int>& values,
                  QList<double>& gl_values) {
    values.clear();
    gl_values.clear();
    for (const table_record& layer : layers) {
        const QString text = layer[column].value_or("");
        values.append(text.toInt());
        gl_values.append(to_number(text) / 255);
    }
}

} // namespace

QColor layer_color(int red, int green, int blue, int alpha) {
    // QColor takes channels from 0 to 255 only; 300 becomes 255 and -5 becomes 0.
    const auto limited = [](int channel) { return std::clamp(channel, 0, 255); };
    return {limited(red), limited(green), limited(blue), limited(alpha)};
}

Dialog_color::Dialog_color(QWidget* parent)
    : style_dialog(parent), ui(std::make_unique<Ui_Dialog_color>()) {
    ui->setupUi(this);
    ui->tableWidget->setColumnWidth(name_column, 250);
    ui->tableWidget->setColumnWidth(comment_column, 250);
    // The table has to be filled before the swatches are painted, since their colours are read
    // from its cells.
    edit_table(*ui->tableWidget, layer_table);
    show_preview();
    update_colors();
    startTimer(swatch_interval_ms);
}

// Raises the flag whether or not anything was saved. The destructor is defined here because
// `unique_ptr` needs the complete `Ui_Dialog_color`, which the header only declares.
Dialog_color::~Dialog_color() { update_mainwindow = true; }

void Dialog_color::extern_toolbar_load() {
    // One read serves all lists, and each gets one entry per layer, so the same index means the
    // same layer in all of them. `comments` holds the layer names, not the comment column.
    const std::vector<table_record> layers = read_table(layer_table);
    load_channel(layers, red_column, red_list, red_list_gl);
    load_channel(layers, green_column, green_list, green_list_gl);
    load_channel(layers, blue_column, blue_list, blue_list_gl);
    load_channel(layers, alpha_column, alpha_list, alpha_list_gl);
    comments.clear();
    for (const table_record& layer : layers)
        comments.append(layer[name_column].value_or(""));
}

void Dialog_color::update_colors() {
    const QTableWidget& table = *ui->tableWidget;
    for (int row = 0; row < table.rowCount(); ++row) {
        // Each cell read here must have an item, as `item()` returns null for a cell without one.
        const auto channel = [&](int column) { return table.item(row, column)->text().toInt(); };
        table.item(row, swatch_column)
            ->setBackground(layer_color(channel(red_column), channel(green_column),
                                        channel(blue_column), channel(alpha_column)));
    }
}

void Dialog_color::timerEvent(QTimerEvent* /*event*/) { update_colors(); }

void Dialog_color::on_toolButton_color_window_clicked() {
    const QColor picked = QColorDialog::getColor(QColor(0, 0, 6));
    // A cancelled dialog returns an invalid colour, and the fields stay as they are.
    if (!picked.isValid())
        return;
    ui->lineEdit_r->setText(QString::number(picked.red()));
    ui->lineEdit_g->setText(QString::number(picked.green()));
    ui->lineEdit_b->setText(QString::number(picked.blue()));
    ui->lineEdit_a->setText(QString::number(picked.alpha()));
    // Setting the text from code does not emit `returnPressed`, so the preview has to be refreshed
    // here.
    show_preview();
}

// "copy color to selected row"
void Dialog_color::on_toolButton_clicked() {
    const int row = ui->tableWidget->currentRow();
    if (row < 0)
        return;
    // Relies on the four channel columns being adjacent and in the order of the fields. Text that
    // is not a whole number is written as 0. The swatch follows at the next timer tick.
    int column = red_column;
    for (const QLineEdit* field : {ui->lineEdit_r, ui->lineEdit_g, ui->lineEdit_b, ui->lineEdit_a})
        ui->tableWidget->item(row, column++)->setText(QString::number(field->text().toInt()));
}

void Dialog_color::show_preview() {
    ui->label_color_preview->setStyleSheet(QString("background-color:rgb(%1,%2,%3)")
                                               .arg(ui->lineEdit_r->text().toInt())
                                               .arg(ui->lineEdit_g->text().toInt())
                                               .arg(ui->lineEdit_b->text().toInt()));
}

} // namespace ravelin
