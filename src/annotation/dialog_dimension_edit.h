// Sets the size of the arrows and of the number for the dimensions still to come.
#pragma once

#include <QDialog>

#include <memory>

class Ui_Dialog_dimension_edit;

namespace ravelin {

class Dialog_dimension_edit : public QDialog {
    Q_OBJECT

public:
    explicit Dialog_dimension_edit(QWidget* parent = nullptr);
    ~Dialog_dimension_edit() override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected() { reject(); }

private:
    std::unique_ptr<Ui_Dialog_dimension_edit> ui;
};

} // namespace ravelin
