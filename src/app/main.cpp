#include "app/mainwindow.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

QtMessageHandler print_message = nullptr;

// When a modal dialog closes under the pointer, Qt asks the X server about the dialog's frame,
// which the window manager may have destroyed by then. Qt copes with that, but prints the error.
void drop_harmless_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!(text.contains("(BadWindow)") && text.contains("(TranslateCoords)")))
        print_message(type, context, text);
}

struct held_message {
    QtMsgType type;
    const char* category; // Qt's names of categories are static
    QString text;
};

std::vector<held_message> held_messages;

void print_held_messages() {
    for (const held_message& message : std::exchange(held_messages, {}))
        drop_harmless_message(message.type, {nullptr, 0, nullptr, message.category}, message.text);
}

// Takes Qt's messages while the application starts, until it is known whether a display could be
// opened. Without one Qt ends the process with a hint about its plugins, which points the wrong
// way: the user is told in one line what is missing instead.
void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        held_messages.push_back({type, context.category, text});
        return;
    }
    for (const held_message& message : held_messages) {
        if (message.text.contains("could not connect to display")) {
            std::fputs("no display: set DISPLAY, or see the README for a virtual screen\n", stderr);
            std::_Exit(EXIT_FAILURE);
        }
    }
    print_held_messages();
    print_message(type, context, text);
}

} // namespace

int main(int argc, char* argv[]) {
    print_message = qInstallMessageHandler(hold_message);
    const QApplication application(argc, argv);
    qInstallMessageHandler(drop_harmless_message);
    print_held_messages();

    ravelin::MainWindow window;
    window.show();
    return QApplication::exec();
}
