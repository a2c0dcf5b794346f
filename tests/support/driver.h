// Works the real main window as a user would, in a temporary working directory. Its timers are
// silenced: time passes only when the driver steps a frame.
#pragma once

#include "app/mainwindow.h"
#include "app/opengl.h"
#include "geometry/point.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <stdexcept>

namespace ravelin {

// The child widget or action of that name.
template <class Object>
Object& child(const QObject& parent, const QString& name = {}) {
    if (auto* found = parent.findChild<Object*>(name))
        return *found;
    throw std::runtime_error("no such child: " + name.toStdString());
}

// Clicks the button of that name.
void push(const QObject& parent, const QString& button);

class driver : private QObject {
public:
    // Opens the window on an empty working directory, at 2 pixels a millimetre around the origin.
    driver();
    ~driver() override;

    MainWindow& window() { return *window_; }
    opengl& view() { return child<opengl>(*window_); }

    // ---- Time ----

    void tick();   // one UI tick
    void frame();  // one repaint and one UI tick
    void settle(); // frames until all input is served and has had its effect

    // ---- Acting. Each of these settles. ----

    void start(const QString& action); // triggers it, or toggles a checkable one
    void push_button(const QString& name);
    void move_to(point where);
    void click_at(point where);
    void press(Qt::Key key); // on the widget that has the focus
    void hold(Qt::Key key);
    void release(Qt::Key key);
    void type(const QString& text);
    void enter(const QString& text); // types it and presses Return

    void draw_line(point from, point to);
    void switch_all_snaps(bool on);
    void install_starter_tables();

    // Whole multiples of 1 / pixels_per_mm from the centre can be clicked exactly.
    void look_at(point center, double pixels_per_mm);

    // What to do with the next modal dialog; it is closed afterwards if it is still open.
    void on_dialog(std::function<void(QDialog&)> answer);

    // The same for all dialogs that have no answer of their own waiting.
    void on_other_dialogs(std::function<void(QDialog&)> answer) {
        usual_answer_ = std::move(answer);
    }

    // ---- Raw events, which wait for a frame ----

    void send_mouse(QEvent::Type type, QPoint pixel, Qt::MouseButtons buttons = Qt::NoButton);
    void send_click(point where);
    void send_key(QEvent::Type type, int key, const QString& text = {});
    void send_keystroke(int key, const QString& text = {});
    void send_wheel(int delta);

    // ---- Looking ----

    QString status_line(); // as plain text
    QPoint pixel_of(point where) const;
    QImage screenshot(); // of the view

    // How many pixels of that colour the view shows within `reach` pixels of a point, to each side.
    int pixels_near(point where, const QColor& color, int reach = 2);

    // Qt's warnings, OpenGL's errors, and dialogs that nobody expected or that never came.
    QStringList complaints() const;

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
    void answer_dialog(QDialog& dialog);

    QTemporaryDir directory_;
    QString previous_directory_ = QDir::currentPath();
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<MainWindow> window_;
    std::deque<std::function<void(QDialog&)>> answers_;
    std::function<void(QDialog&)> usual_answer_;
    bool ticking_ = false;
};

// Files in the working directory, or at an absolute path.
QString file_text(const QString& name);
void put_file(const QString& name, const QByteArray& content);

// A file of the repository, such as "defaults/layer.txt".
QString source_path(const QString& name);

} // namespace ravelin
