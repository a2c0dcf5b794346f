// Asks for the paper, the margins and the file of a print, and lets the picked window be corrected.
// OK leaves the request to the UI tick.
#pragma once

#include <QDialog>

#include <memory>

class Ui_Dialog_print;

namespace ravelin {

class Dialog_print : public QDialog {
    Q_OBJECT

public:
    explicit Dialog_print(QWidget* parent = nullptr);
    ~Dialog_print() override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_comboBox_currentIndexChanged(int index);
    void on_comboBox_file_extension_currentIndexChanged(int index);

private:
    std::unique_ptr<Ui_Dialog_print> ui;
};

} // namespace ravelin
