#include "CommandLine.h"

#include "ProgramIdentity.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstring>

namespace rori::CommandLine {

namespace {

// The spellings Qt's help and version options take.
bool asksSomething(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char *option : {"-h", "--help", "--help-all", "-?", "/?", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

std::optional<int> answer(int argc, char *argv[])
{
    // Every ordinary start passes here: it must cost nothing.
    if (!asksSomething(argc, argv))
        return std::nullopt;
    // A core application needs no display; Qt's parser names the program after it.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Version));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("%1: a desktop health quiz that adds up the risk of a heart attack in the "
                       "next ten years.")
            .arg(QString::fromLatin1(ApplicationTitle)));
    parser.addHelpOption();
    parser.addVersionOption();
    // Unknown arguments are ignored, as in an ordinary start.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion(); // exits
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0); // exits
    return std::nullopt;
}

} // namespace rori::CommandLine
