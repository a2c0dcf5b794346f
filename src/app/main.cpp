#include "app/mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    ravelin::MainWindow window;
    window.show();
    return QApplication::exec();
}
