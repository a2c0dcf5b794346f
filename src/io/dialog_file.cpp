/*
 * Lets the user pick a file from a folder tree and a file list, then starts the DXF import or
 * export. sPath carries the last click between the slots: a folder from the tree, a file from the
 * list. The names travel in filename_in and filename_out, so these are set before the calls.
 */
#include "io/dialog_file.h"

#include "io/dxf_export.h"
#include "io/dxf_import.h"
#include "model/tool_protocol.h"
#include "ui_dialog_file.h"

#include <QFileSystemModel>

namespace ravelin {

Dialog_file::Dialog_file(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui_Dialog_file>()), dirModel(new QFileSystemModel(this)),
      fileModel(new QFileSystemModel(this)) {
    // Also connects the on_... slots by name, so renaming a slot or its widget cuts the
    // connection.
    ui->setupUi(this);

    dirModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    dirModel->setRootPath(QDir::rootPath());
    ui->dirview->setModel(dirModel);
    for (const int all_but_the_name : {1, 2, 3})
        ui->dirview->hideColumn(all_but_the_name);

    fileModel->setFilter(QDir::Files | QDir::NoDotAndDotDot);
    ui->fileview->setModel(fileModel);
    ui->fileview->setColumnWidth(0, 500);
}

// Defined here, where Ui_Dialog_file is complete, because unique_ptr needs that to delete it.
Dialog_file::~Dialog_file() = default;

void Dialog_file::on_dirview_clicked(const QModelIndex& index) {
    sPath = dirModel->fileInfo(index).absoluteFilePath();
    ui->fileview->setRootIndex(fileModel->setRootPath(sPath));
}

void Dialog_file::on_fileview_clicked(const QModelIndex& index) {
    sPath = fileModel->fileInfo(index).absoluteFilePath();
    ui->lineEdit->setText(sPath);
}

void Dialog_file::on_buttonBox_open_accepted() {
    cancel_tool();
    filename_in = ui->lineEdit->text();
    import_dxf();
    close();
}

void Dialog_file::on_buttonBox_save_accepted() {
    // A bare name goes into the folder last clicked in; before any click, the working directory.
    const QFileInfo clicked(sPath);
    // After a click on /a/b.dxf, the name c.dxf becomes /a/c.dxf; a full path stays as typed.
    const QDir folder = clicked.isFile() ? clicked.dir() : QDir(sPath);
    filename_out = folder.absoluteFilePath(ui->lineEdit->text());
    clear_failures();
    export_dxf();
    close();
}

} // namespace ravelin
