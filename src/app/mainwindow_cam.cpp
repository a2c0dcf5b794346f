// The CAM panel, and the menu entries of the machine's tables.
#include "app/mainwindow.h"

#include "cam/cam_rows.h"
#include "cam/contour_offset.h"
#include "cam/dialog_axis.h"
#include "cam/dialog_tools.h"
#include "cam/g_code.h"
#include "model/files.h"
#include "model/row_operations.h"
#include "model/status_line.h"
#include "ui_mainwindow.h"

#include <QFileInfo>

#include <unordered_set>

namespace ravelin {
namespace {

// The order matches the strings given to each item and the header labels in load_treewidget().
enum { caption_column, id_column };

QTreeWidgetItem* contour_item(cam_object row) {
    auto* item = new QTreeWidgetItem({"contour : ", QString::number(row.contour_id())});
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (row.contour_cw())
        item->addChild(new QTreeWidgetItem(QStringList("cw")));
    if (row.contour_ccw())
        item->addChild(new QTreeWidgetItem(QStringList("ccw")));
    return item;
}

} // namespace

// The slot copies the panel's texts into globals as they stand at the press. Unchecking the CAD
// action does not undo the two mode flags, because its slot ignores being switched off.
void MainWindow::on_toolButton_produce_gcode_clicked() {
    mode_cad = false;
    mode_cam = true;
    ui->action_view_cad_opengl->setChecked(false);
    start(mode_contour_offset);
    gcode_startblock = ui->plainTextEdit_tool_start_block->toPlainText();
    gcode_offblock = ui->plainTextEdit_tool_off_block->toPlainText();
    gcode_intro = ui->plainTextEdit_gcode_intro->toPlainText();
    gcode_outtro = ui->plainTextEdit_gcode_outtro->toPlainText();
    travelheight = ui->lineEdit_travelheight->text();
    leadin = ui->lineEdit_lead_in->text();
}

// Earlier failures are dropped first, so that what show_status_line() reports afterwards belongs
// to this save. The file name goes to g_code() through the global, so it has to be set before the
// call.
void MainWindow::on_toolButton_save_gcode_clicked() {
    clear_failures();
    gcode_filename = ui->lineEdit_gcode_filename->text();
    g_code();
}

// The tree, the preview and the contour lists all describe the CAM rows, so they are emptied
// together with them; a tree item left behind would carry the number of a contour that is gone.
void MainWindow::on_toolButton_clear_gcode_clicked() {
    ui->treeWidget_cam->clear();
    ui->plainTextEdit_gcode_preview->clear();
    empty_triangle_array();
    empty_cam_array();
    contournumbers.clear();
    inside.clear();
    mode_cad = true;
    mode_cam = false;
}

// Each row is written, not just the matching ones, which also takes the highlight off the previous
// choice. The colour test leaves out source rows that share the number with their tool path. A cw
// or ccw child has no id text, so a click on it reads as 0.
void MainWindow::on_treeWidget_cam_itemClicked(QTreeWidgetItem* item, int /*column*/) {
    const int id = item->text(id_column).toInt();
    for (const cam_object row : cam_rows())
        row.set_hovered(row.contour_id() == id && has_color(row, tool_path_color));
}

void MainWindow::on_action_tools_triggered() { Dialog_tools().exec(); }

void MainWindow::on_action_axis_triggered() { Dialog_axis().exec(); }

// Lists each cut contour once, in row order: insert().second is true only for the first row with a
// number, so cut rows numbered 4, 4, 7, 4 give the items 4 and 7. Direction children come from
// that first row alone.
void MainWindow::load_treewidget() {
    std::unordered_set<int> listed;
    QList<QTreeWidgetItem*> items;
    for (const cam_object row : cam_rows())
        if (is_cut(row) && listed.insert(row.contour_id()).second)
            items.append(contour_item(row));
    ui->treeWidget_cam->clear();
    ui->treeWidget_cam->setHeaderLabels({"contour", "id"});
    ui->treeWidget_cam->addTopLevelItems(items);
}

// A stale, absent or unreadable preview file leaves the program empty, which clears the old text
// instead of showing a program that no longer fits the rows.
void MainWindow::gcode_preview() {
    const QString path = in_working_directory(gcode_preview_file);
    QString program;
    if (!gcode_preview_is_stale && QFileInfo::exists(path))
        program = QString::fromUtf8(read_file(path).value_or(QByteArray()));
    // The text box would show a final newline as an extra blank line: "a\nb\n" would take three
    // lines instead of two.
    if (program.endsWith('\n'))
        program.chop(1);
    ui->plainTextEdit_gcode_preview->setPlainText(program);
}

} // namespace ravelin
