// Asks for a text. A new one goes into `text_edit_string`; while the text-edit tool runs, the
// dialog starts from that string and writes into the selected rows.
#pragma once

#include <QDialog>

#include <memory>

class Ui_Dialog_textedit;

namespace ravelin {

class Dialog_textedit : public QDialog {
    Q_OBJECT

public:
    explicit Dialog_textedit(QWidget* parent = nullptr);
    ~Dialog_textedit() override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected() { reject(); }

private:
    std::unique_ptr<Ui_Dialog_textedit> ui;
};

} // namespace ravelin
