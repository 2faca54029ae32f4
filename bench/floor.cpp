// The floor of the start-up benchmark: a bare window on the same Qt, nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(440, 345);
    window.show();
    return QApplication::exec();
}
