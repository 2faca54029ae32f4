#include "app/Application.h"
#include "platform/Appearance.h"
#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The program ends through its own end-of-program step, not when the main window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral("example.dezezuve.Vazavazuder"));
    QApplication::setWindowIcon(rori::Appearance::applicationIcon());
    rori::Appearance::installFontSubstitutes();

    rori::QtPlatform platform;
    rori::Application application(platform);
    if (!application.StartApplication())
        return 0;
    return QApplication::exec();
}
