// What Qt's own INI reader sees in a file: every key with its value, a line each, sorted; or
// the value of one key. The fault tests read the program's settings file through it.
#include <QCoreApplication>
#include <QSettings>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 2 || argc > 3) {
        std::fputs("usage: ini_reader FILE [KEY]\n", stderr);
        return 2;
    }
    const QSettings settings(QString::fromLocal8Bit(argv[1]), QSettings::IniFormat);
    auto show = [](const QVariant &value) {
        return value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList
                   ? QStringLiteral("(") + value.toStringList().join(u',') + u')'
                   : value.toString();
    };
    if (argc == 3) {
        std::printf("%s\n", qPrintable(show(settings.value(QString::fromLocal8Bit(argv[2])))));
        return 0;
    }
    QStringList keys = settings.allKeys();
    keys.sort();
    for (const QString &key : std::as_const(keys))
        std::printf("%s=%s\n", qPrintable(key), qPrintable(show(settings.value(key))));
    return 0;
}
