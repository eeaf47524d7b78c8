// Starts the program: the application, its font and the main window.
#include <QApplication>

#include <clocale>

#include "app_setup.h"
#include "main_window.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The toolkit adopts the user's locale; numbers are read and written
    // with "." whatever it says.
    setlocale(LC_NUMERIC, "C");
    applyApplicationFont();
    applyApplicationStyle();

    // The controller is never shown: it builds and shows the main window.
    MainWin controller;
    return app.exec();
}
