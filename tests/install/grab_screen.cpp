// Saves the X display's whole screen as a PNG, as a person would see it:
//   zqb_grab_screen <file.png>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2 || !app.primaryScreen())
        return 2;
    return app.primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
