// A file browser that imports and exports DXF. No action of the main window opens it.
#pragma once

#include <QDialog>

#include <memory>

class QFileSystemModel;
class Ui_Dialog_file;

namespace ravelin {

class Dialog_file : public QDialog {
    Q_OBJECT

public:
    explicit Dialog_file(QWidget* parent = nullptr);
    ~Dialog_file() override;

private slots:
    void on_dirview_clicked(const QModelIndex& index);
    void on_fileview_clicked(const QModelIndex& index);
    void on_buttonBox_open_accepted();
    void on_buttonBox_save_accepted();

private:
    std::unique_ptr<Ui_Dialog_file> ui;
    QFileSystemModel* dirModel;
    QFileSystemModel* fileModel;
};

} // namespace ravelin
