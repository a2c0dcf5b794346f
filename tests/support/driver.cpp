/*
 * Runs the main window inside a test and feeds it mouse, key and dialog events as a user would.
 * The window's own ticks are blocked and the view's timer is stopped, so time moves only through
 * frame, which paints, lets Qt handle its events and sends one tick. Most input methods send their
 * events and then settle, which repeats frames until no input waits. Qt messages, OpenGL errors
 * and unexpected dialogs are gathered on the way and reported by complaints. The files of a run go
 * to a directory of its own.
 */
#include "support/driver.h"

#include "display/gl.h"
#include "model/input_queue.h"
#include "model/tool_protocol.h"

#include <QAbstractButton>
#include <QAction>
#include <QMouseEvent>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include <sanitizer/lsan_interface.h>

namespace ravelin {
namespace {

// Qt's message handler is a plain function without an object, so the list cannot be a member of
// the driver.
QStringList complaints_so_far;

void note_message(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text) {
    // The screen has no window manager, and refuses the focus to a dialog that has closed again;
    // nor can it place, for Qt's own late query, a dialog window that is already gone.
    const bool is_about_a_closed_window =
        text.contains("(SetInputFocus)") ||
        (text.contains("(BadWindow)") && text.contains("(TranslateCoords)"));
    if (!is_about_a_closed_window)
        complaints_so_far.append(text);
}

// QApplication keeps referring to argc and argv for as long as it lives, so they are static and
// outlast this call.
std::unique_ptr<QApplication> make_application() {
    static char name[] = "ravelin";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

// A click on a disabled button has no effect and raises no error here.
void push(const QObject& parent, const QString& button) {
    child<QAbstractButton>(parent, button).click();
}

driver::driver() {
    // The flag is set by the first driver and never cleared, so a second one in the same process
    // throws even after the first is gone.
    static bool globals_are_used = false;
    if (std::exchange(globals_are_used, true))
        throw std::logic_error("a window needs a process of its own: run the tests through ctest");

    // The directory, the variables and the message handler have to be in place before the
    // application is made: it reads the environment as it starts, and its first messages should be
    // caught too.
    QDir::setCurrent(directory_.path());
    for (const char* variable : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"})
        qputenv(variable, QFile::encodeName(directory_.path()));
    qInstallMessageHandler(note_message);
    application_ = make_application();
    application_->installEventFilter(this);

    window_ = std::make_unique<MainWindow>();
    // From here on, the view is painted by frame and not by its own timer.
    child<QTimer>(view()).stop();
    window_->show();
    while (!window_->windowHandle()->isExposed())
        QApplication::processEvents();
    look_at({}, 2);
}

// The window goes before the application, as widgets must not outlive it. The working directory is
// left before the members, directory_ among them, are destroyed.
driver::~driver() {
    window_.reset();
#ifdef __SANITIZE_ADDRESS__
    // Now, while the graphics driver is still loaded and its own memory can be told from ours.
    __lsan_do_leak_check();
#endif
    application_.reset();
    QDir::setCurrent(previous_directory_);
}

bool driver::eventFilter(QObject* receiver, QEvent* event) {
    // The answer waits for the event loop, so it runs once the dialog is up and not in the middle
    // of being shown. With the dialog as its context, the call is dropped if the dialog is
    // destroyed first.
    if (event->type() == QEvent::Show)
        if (auto* dialog = qobject_cast<QDialog*>(receiver); dialog && dialog->isModal())
            QTimer::singleShot(0, dialog, [this, dialog] { answer_dialog(*dialog); });

    // Windows of other tests share the screen, so its own pointer and focus mean nothing here.
    const bool from_screen = event->type() == QEvent::ActivationChange ||
                             (event->spontaneous() && dynamic_cast<QInputEvent*>(event));
    // Ticks that Qt's timers send to the window are swallowed, and only those sent by tick get
    // through. Events sent by the driver are not spontaneous, so the filter on the screen's input
    // does not stop them.
    const bool stray_tick =
        event->type() == QEvent::Timer && receiver == window_.get() && !ticking_;
    return from_screen || stray_tick;
}

// The answer leaves the queue before it runs, so it can queue and open further dialogs itself.
// With neither a queued nor a usual answer, the dialog is noted as a complaint. One still visible
// at the end is rejected, or its caller would wait forever.
void driver::answer_dialog(QDialog& dialog) {
    auto answer = usual_answer_;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    if (answer)
        answer(dialog);
    else
        complaints_so_far.append("unexpected dialog: " + dialog.windowTitle());
    if (dialog.isVisible())
        dialog.reject();
}

void driver::frame() {
    view().makeCurrent();
    view().paintGL();
    if (const GLenum error = glGetError())
        complaints_so_far.append(QString("OpenGL error 0x%1").arg(error, 0, 16));
    QApplication::processEvents();
    tick();
}

void driver::tick() {
    QTimerEvent event(-1); // an id that no timer of Qt has
    ticking_ = true;
    QApplication::sendEvent(window_.get(), &event);
    ticking_ = false;
}

void driver::settle() {
    // A tool's dialog opens only once a frame is over, possibly one frame later when the input
    // was served by a repaint of the view's own. The limit matters while such a dialog is open,
    // when the input has to wait.
    const auto is_behind = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const bool dialog_is_shown =
            std::any_of(windows.begin(), windows.end(), [](QWidget* window) {
                return qobject_cast<QDialog*>(window) && window->isVisible();
            });
        return input_is_waiting() || (tool_dialog_is_open() && !dialog_is_shown);
    };
    for (int i = 0; i < 1000 && is_behind(); ++i)
        frame();
    // Runs even when nothing was waiting, so each call gives at least one frame.
    frame();
}

void driver::start(const QString& action) {
    child<QAction>(*window_, action).trigger();
    settle();
}

void driver::push_button(const QString& name) {
    push(*window_, name);
    settle();
}

void driver::move_to(point where) {
    send_mouse(QEvent::MouseMove, pixel_of(where));
    settle();
}

void driver::click_at(point where) {
    send_click(where);
    settle();
}

// Key codes below 0x80 match their characters, so Qt::Key_A also sends the text "a". Keys such as
// Return lie above and send no text.
void driver::press(Qt::Key key) {
    send_keystroke(key, key < 0x80 ? QString(QChar(key).toLower()) : QString());
    settle();
}

void driver::hold(Qt::Key key) {
    send_key(QEvent::KeyPress, key);
    settle();
}

void driver::release(Qt::Key key) {
    send_key(QEvent::KeyRelease, key);
    settle();
}

// The key code is that of the capital, as Qt names its keys: "l" is sent as Qt::Key_L with the
// text "l".
void driver::type(const QString& text) {
    for (const QChar letter : text)
        send_keystroke(letter.toUpper().unicode(), letter);
    settle();
}

void driver::enter(const QString& text) {
    type(text);
    press(Qt::Key_Return);
}

void driver::draw_line(point from, point to) {
    start("action_line");
    click_at(from);
    click_at(to);
}

// Sets a state instead of flipping it as start does, so repeating a call changes nothing.
void driver::switch_all_snaps(bool on) {
    for (QAction* action : window_->findChildren<QAction*>())
        if (action->objectName().startsWith("action_snap_"))
            action->setChecked(on);
    settle();
}

void driver::install_starter_tables() {
    for (const QFileInfo& table : QDir(source_path("defaults")).entryInfoList(QDir::Files))
        put_file(table.fileName(), file_text(table.filePath()).toUtf8());
    update_mainwindow = true;
    settle();
}

// Rounding half the width down puts the center on a whole pixel even when the width is odd: with
// 801 pixels at 2 per mm, the left edge is 200 mm from the center, which lands on pixel 400. The
// bottom is stored multiplied by aspect, and pixel_of divides by it again.
void driver::look_at(point center, double pixels_per_mm) {
    const double span = screen_pixel_width / pixels_per_mm;
    zoom_cad_left = center.x - std::floor(screen_pixel_width / 2) / pixels_per_mm;
    zoom_cad_bottom = (center.y - std::floor(screen_pixel_height / 2) / pixels_per_mm) * aspect;
    zoom_cad_right = zoom_cad_left + span;
    zoom_cad_top = zoom_cad_bottom + span;
    settle();
}

void driver::on_dialog(std::function<void(QDialog&)> answer) {
    answers_.push_back(std::move(answer));
}

void driver::send_mouse(QEvent::Type type, QPoint pixel, Qt::MouseButtons buttons) {
    const auto changed = static_cast<Qt::MouseButton>(type == QEvent::MouseMove ? 0 : int(buttons));
    QMouseEvent event(type, pixel, changed, buttons, Qt::NoModifier);
    QApplication::sendEvent(&view(), &event);
}

// The three events go out with no frame between them, and the caller settles afterwards.
void driver::send_click(point where) {
    send_mouse(QEvent::MouseMove, pixel_of(where));
    view().setFocus(); // Qt does this only for presses that come from the screen
    send_mouse(QEvent::MouseButtonPress, pixel_of(where), Qt::LeftButton);
    send_mouse(QEvent::MouseButtonRelease, pixel_of(where));
}

// The event goes to whatever has the focus in the window, so some widget must have it. A click
// moves it to the view.
void driver::send_key(QEvent::Type type, int key, const QString& text) {
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QApplication::sendEvent(window_->focusWidget(), &event);
}

void driver::send_keystroke(int key, const QString& text) {
    send_key(QEvent::KeyPress, key, text);
    send_key(QEvent::KeyRelease, key, text);
}

void driver::send_wheel(int delta) {
    const QPointF where(mouse_pixel_pos_x, printer_pixel_pos_y);
    QWheelEvent event(where, where, {}, {0, delta}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&view(), &event);
}

QString driver::status_line() { return child<QTextBrowser>(*window_, "textBrowser").toPlainText(); }

// The inverse of what look_at sets up, with y turned round because pixels count downwards. In a
// view of 800 by 600 pixels at 2 per mm around the origin, (10, 20) is pixel (420, 260).
QPoint driver::pixel_of(point where) const {
    const double pixels_per_mm = screen_pixel_width / (zoom_cad_right - zoom_cad_left);
    return {qRound((where.x - zoom_cad_left) * pixels_per_mm),
            qRound(screen_pixel_height - (where.y - zoom_cad_bottom / aspect) * pixels_per_mm)};
}

QImage driver::screenshot() { return view().grabFramebuffer(); }

// Looks at a square with sides of twice the reach, so 8 gives 16 by 16 pixels. Only exact matches
// count, not blended shades. Parts of the square beyond the image are copied as transparent pixels
// and do not match an opaque colour.
int driver::pixels_near(point where, const QColor& color, int reach) {
    const QImage around =
        screenshot().copy(QRect(pixel_of(where) - QPoint(reach, reach), QSize(2, 2) * reach));
    int count = 0;
    for (int y = 0; y < around.height(); ++y)
        for (int x = 0; x < around.width(); ++x)
            count += around.pixel(x, y) == color.rgb();
    return count;
}

// An answer still queued means that its dialog did not open, which counts as a complaint of its
// own.
QStringList driver::complaints() const {
    return answers_.empty() ? complaints_so_far
                            : complaints_so_far + QStringList("an expected dialog never opened");
}

QString file_text(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + name.toStdString());
    return QString::fromUtf8(file.readAll());
}

// Replaces a file that already exists, and throws if it cannot be opened or takes fewer bytes than
// given.
void put_file(const QString& name, const QByteArray& content) {
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + name.toStdString());
}

// The directory has to be defined as a string literal, since it is joined to the slash at compile
// time.
QString source_path(const QString& name) { return RAVELIN_SOURCE_DIR "/" + name; }

} // namespace ravelin
