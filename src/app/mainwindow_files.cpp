// The commands "open" and "save as".
#include "app/mainwindow.h"

#include "annotation/text_pass.h"
#include "io/dxf_import.h"
#include "io/rvd_file.h"
#include "model/tool_protocol.h"

#include <QFileDialog>
#include <QMessageBox>

namespace ravelin {
namespace {

// The open dialog hands back the chosen filter as this exact text, and the slot compares it with
// dxf_filter to pick the reader, so both uses must share one constant.
const QString rvd_filter = "rvd files (*.rvd)";
const QString dxf_filter = "dxf files (*.dxf)";

// Qt would ask about replacing the name as it was typed, which is not always the one written.
class save_dialog : public QFileDialog {
public:
    explicit save_dialog(QWidget* parent)
        : QFileDialog(parent, "Save as", QDir::currentPath(), rvd_filter) {
        setOptions(DontUseNativeDialog | DontConfirmOverwrite); // a native one bypasses accept()
        setAcceptMode(AcceptSave);
    }

    // The name that is really written: "plate" becomes "plate.rvd", while "plate.rvd" stays as it
    // is. The overwrite check and the caller both use it, so the question is about the right file.
    QString path() const { return chosen().contains(".rvd") ? chosen() : chosen() + ".rvd"; }

protected:
    // Accepting a folder only opens it in the dialog, so no question is asked then. When the user
    // answers No, the base accept() is not called and the dialog stays open for another name.
    void accept() override {
        const bool enters_folder = QFileInfo(chosen()).isDir();
        if (enters_folder || !QFileInfo::exists(path()) || may_replace())
            QFileDialog::accept();
    }

private:
    // Empty when nothing is selected, since value(0) does not fail on an empty list.
    QString chosen() const { return selectedFiles().value(0); }

    bool may_replace() {
        const QString question =
            QFileInfo(path()).fileName() + " already exists.\nDo you want to replace it?";
        return QMessageBox::warning(this, windowTitle(), question,
                                    QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No) == QMessageBox::Yes;
    }
};

} // namespace

// An empty path means that the dialog was cancelled; the running tool and the drawing are then
// left alone.
void MainWindow::on_action_open_file_triggered() {
    QString filter;
    const QString path = QFileDialog::getOpenFileName(this, "Open", QDir::currentPath(),
                                                      rvd_filter + ";;" + dxf_filter, &filter,
                                                      QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    cancel_tool();
    if (filter == dxf_filter) {
        // import_dxf() is not given the path as an argument, so the global is set before the call.
        filename_in = path;
        import_dxf(extent_of_texts());
    } else {
        read_rvd(path);
    }
}

void MainWindow::on_action_save_as_triggered() {
    save_dialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Cleared only after the dialog is accepted, so a cancelled save keeps the earlier failures on
    // the status line.
    clear_failures();
    write_rvd(dialog.path());
}

} // namespace ravelin
