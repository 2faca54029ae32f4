#include "app/frmMain.h"
#include "platform/Appearance.h"
#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    rori::Appearance::installFontSubstitutes();
    rori::QtPlatform platform;
    platform.seedRandom();
    rori::frmMain window(platform);
    window.show();
    window.CoBrand_Randomize();
    return app.exec();
}
