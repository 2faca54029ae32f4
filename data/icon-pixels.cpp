// Writes the window icon's images as the raw pixels the program embeds, so that it shows its
// icon without decoding images at every start:
//     build/data/icon-pixels resources/icons resources/icons/pixels
// Each size N becomes rori-N.argb32: N rows of N premultiplied ARGB32 pixels, in the byte order
// of the little-endian machines the program is built for.
#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: icon-pixels PNG-FOLDER OUT-FOLDER\n");
        return 2;
    }
    for (const int size : {16, 32, 48, 64, 128}) {
        const QString name = QStringLiteral("rori-%1").arg(size);
        const QImage image = QImage(args[1] + u'/' + name + QLatin1StringView(".png"))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.size() != QSize(size, size)) {
            std::fprintf(stderr, "icon-pixels: %s.png is not a %d-pixel square image\n",
                         qPrintable(name), size);
            return 1;
        }
        QFile out(args[2] + u'/' + name + QLatin1StringView(".argb32"));
        if (!out.open(QIODevice::WriteOnly)
            || out.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes())
                   != image.sizeInBytes()
            || !out.flush()) {
            std::fprintf(stderr, "icon-pixels: cannot write %s: %s\n", qPrintable(out.fileName()),
                         qPrintable(out.errorString()));
            return 1;
        }
    }
    return 0;
}
