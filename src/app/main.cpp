#include "app/mainwindow.h"

#include <QApplication>

namespace {

QtMessageHandler print_message = nullptr;

// When a modal dialog closes under the pointer, Qt asks the X server about the dialog's frame,
// which the window manager may have destroyed by then. Qt copes with that, but prints the error.
void drop_harmless_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!(text.contains("(BadWindow)") && text.contains("(TranslateCoords)")))
        print_message(type, context, text);
}

} // namespace

int main(int argc, char* argv[]) {
    print_message = qInstallMessageHandler(drop_harmless_message);
    const QApplication application(argc, argv);
    ravelin::MainWindow window;
    window.show();
    return QApplication::exec();
}
