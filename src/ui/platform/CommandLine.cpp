#include "CommandLine.h"

#include "ProgramIdentity.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstring>

namespace rori::CommandLine {

namespace {

enum class Question { None, Help, Version };

// The spellings the program answers, the same on every system. Each must stand alone: "-vh"
// is no spelling of either, and is ignored like any other argument. Of the two, the version
// wins, as it does in Qt's own parser.
Question questionAsked(int argc, char *argv[])
{
    Question asked = Question::None;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-v") == 0 || std::strcmp(argv[i], "--version") == 0)
            return Question::Version;
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0)
            asked = Question::Help;
    }
    return asked;
}

} // namespace

std::optional<int> answer(int argc, char *argv[])
{
    // Every ordinary start passes here: it must cost nothing.
    const Question asked = questionAsked(argc, argv);
    if (asked == Question::None)
        return std::nullopt;
    // A core application needs no display; Qt's parser names the program after it. It is given
    // no argument: Qt's own options are none of the program's.
    int noArguments = 1;
    QCoreApplication application(noArguments, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(ExecutableName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Version));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine",
                                    "%1: a desktop health quiz that adds up the risk of a heart "
                                    "attack in the next ten years.")
            .arg(QString::fromLatin1(ApplicationTitle)));
    // Listed by hand rather than with addHelpOption(), which would also list "-?" and
    // "--help-all", spellings the program does not answer.
    parser.addOption(
        {{QStringLiteral("h"), QStringLiteral("help")},
         QCoreApplication::translate("CommandLine", "Displays help on commandline options.")});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      QCoreApplication::translate("CommandLine", "Displays version information.")});
    if (asked == Question::Version)
        parser.showVersion(); // exits
    parser.showHelp(0); // exits
}

} // namespace rori::CommandLine
