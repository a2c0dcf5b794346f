// Start-up, the keys and the insert box.
#include "app/mainwindow.h"

#include "cam/dialog_tools.h"
#include "model/input_queue.h"
#include "model/numbers.h"
#include "model/row_operations.h"
#include "model/undo.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QKeyEvent>
#include <QScreen>

namespace ravelin {
namespace {

QComboBox* add_style_box(QToolBar& toolbar) {
    auto* box = new QComboBox;
    box->setMinimumWidth(250);
    box->setFocusPolicy(Qt::NoFocus); // with the focus it would swallow the tools' letter keys
    toolbar.addWidget(box);
    return box;
}

// What the key types: a character, "\b" for Backspace, or nothing.
QString typed_by(const QKeyEvent& event) {
    if (event.modifiers().testFlag(Qt::ControlModifier))
        return {};
    if (event.key() == Qt::Key_Backspace)
        return "\b";
    return !event.text().isEmpty() && event.text().at(0).isPrint() ? event.text() : QString();
}

void delete_selection() {
    if (mode_cad && count_selected_rows() > 0)
        update_undo_array();
    delete_selected_cad_array_objects();
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui_MainWindow>()) {
    ui->setupUi(this);
    setWindowIcon(QIcon(":icons/mainwindow.svg"));
    add_toolbar_widgets();
    fit_to_screen();
    ui->dockWidget->hide();
    for (QPlainTextEdit* block : ui->dockWidget->findChildren<QPlainTextEdit*>())
        block->document()->setDocumentMargin(1); // the lowest boxes hold just one line
    ui->openGLWidget->setFocus();
    ui->lineEdit_insertbox->installEventFilter(this);
    ui->dockWidget_5->installEventFilter(this);

    mode_cad = true;
    Dialog_tools::load_selected_data();
    text_height = to_number(text_height_box_->text());
    update_mainwindow = true; // the first tick loads the style tables
    startTimer(frame_interval_ms);
}

MainWindow::~MainWindow() = default;

// A screen too small for the form gets a window as large as its free area, which a window manager
// then fills with the frame included.
void MainWindow::fit_to_screen() {
    const QRect room = screen()->availableGeometry();
    if (room.width() >= width() && room.height() >= height())
        return;
    setGeometry(QRect(room.topLeft(), size().boundedTo(room.size())));
    setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::add_toolbar_widgets() {
    text_height_box_ = new QLineEdit("5.00");
    text_height_box_->setMinimumSize(50, 20);
    text_height_box_->setMaximumSize(75, 20);
    text_height_box_->setMaxLength(10);
    text_height_box_->setFocusPolicy(Qt::ClickFocus);
    auto* validator = new QDoubleValidator(0, 10000, 3, this);
    QLocale point_as_decimal_sign = QLocale::c();
    point_as_decimal_sign.setNumberOptions(QLocale::RejectGroupSeparator);
    validator->setLocale(point_as_decimal_sign);
    text_height_box_->setValidator(validator);
    ui->toolBar_text->addWidget(text_height_box_);

    color_box_ = add_style_box(*ui->toolBar_color);
    linetype_box_ = add_style_box(*ui->toolBar_linetype);
    linewidth_box_ = add_style_box(*ui->toolBar_linewidth);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Repeats that pile up behind slow frames would go on acting after the key is released.
    if (event->isAutoRepeat() && tool_is_behind_input())
        return;
    queue_key_press(event->key(), typed_by(*event));
    if (event->key() == Qt::Key_Delete)
        delete_selection();
    else if (event->key() == Qt::Key_F8)
        ui->action_ortho->toggle();
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) { queue_key_release(event->key()); }

void MainWindow::changeEvent(QEvent* event) {
    // The release of a key that is held now will go to another window.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        for (const int key : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Z})
            queue_key_release(key);
    QMainWindow::changeEvent(event);
}

// Whether the box has yet to follow earlier input, which may read it, empty it or take its focus.
bool MainWindow::insert_box_is_behind() const {
    return insert_box_was_wanted_ && (tool_is_behind_input() || !entry_focus || clear_user_input);
}

bool MainWindow::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);

    // A floating dock passes no key on by itself, and typing must not overtake earlier input.
    const bool for_the_queue =
        receiver == ui->dockWidget_5 || (insert_box_is_behind() && !typed_by(*key).isEmpty());
    if (for_the_queue)
        event->type() == QEvent::KeyPress ? keyPressEvent(key) : keyReleaseEvent(key);
    return for_the_queue;
}

void MainWindow::on_lineEdit_insertbox_textChanged(const QString& text) {
    double_user_input = to_number(text);
    string_user_input = text;
}

} // namespace ravelin
