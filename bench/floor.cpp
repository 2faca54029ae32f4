// The floors of the start-up benchmark, on the same Qt: a bare window ("floor"), or a window
// holding one label ("floor label"), the least a program that draws text pays (fontconfig,
// harfbuzz, freetype).
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(440, 345);
    if (QApplication::arguments().contains(QStringLiteral("label")))
        new QLabel(QStringLiteral("Personal Details"), &window);
    window.show();
    return QApplication::exec();
}
