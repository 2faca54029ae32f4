#include "ProgramIdentity.h"
#include "ProgramRun.h"
#include "platform/CommandLine.h"
#include "platform/ProcessSetup.h"
#include "platform/QtPlatform.h"
#include "widgets/Appearance.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = rori::CommandLine::answer(argc, argv))
        return *status;
    // A menu bar of our own: looking for a desktop-wide one would ask D-Bus at every start.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    if (!rori::ProcessSetup::prepare())
        return 1;
    // The settings and the instance lock are keyed by the program's own name, whatever name it
    // was started under (a link of another name, a renamed copy).
    QCoreApplication::setApplicationName(QString::fromLatin1(rori::ExecutableName));
    // Qt's own options (-reverse, -title, -style, ...) are none of the program's: Qt sees no
    // argument. Its environment variables still apply.
    int qtArguments = 1;
    QApplication app(qtArguments, argv);
    // The program ends through its own end-of-program step, not when the main window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(rori::DesktopId));
    QApplication::setWindowIcon(rori::Appearance::applicationIcon());
    rori::Appearance::installFontSubstitutes();

    rori::QtPlatform platform;
    rori::ProgramRun run(platform);
    if (!run.start())
        return 0;
    return QApplication::exec();
}
