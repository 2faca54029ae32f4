#include "Appearance.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHash>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace rori::Appearance {

void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QFont font(const char *family, qreal points, bool bold, bool underline)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    // The layouts were measured in the Windows families; the wider stand-ins for them are set a
    // little narrower, so the texts keep within their places.
    static QHash<QString, bool> installed;
    auto present = installed.find(f.family());
    if (present == installed.end())
        present = installed.insert(f.family(), QFontDatabase::hasFamily(f.family()));
    if (!*present)
        f.setStretch(QFont::SemiCondensed);
    return f;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/rori-%1.png").arg(size), QSize(size, size));
    return icon;
}

namespace {

void centreFrame(QWidget *window)
{
    if (const QScreen *screen = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft()); // move() places the frame
    }
}

// The window manager gives a window its frame only once it is shown: until then the frame is
// taken to be the window itself, which leaves the window low by half its title bar. Centres
// the window again as soon as the frame is known, then goes.
class FrameCentring : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
        case QEvent::WindowActivate: {
            auto *window = static_cast<QWidget *>(watched);
            if (window->isVisible() && window->frameGeometry().size() != window->size()) {
                window->removeEventFilter(this);
                deleteLater();
                centreFrame(window);
            }
            break;
        }
        default:
            break;
        }
        return false;
    }
};

} // namespace

void centreOnScreen(QWidget *window)
{
    centreFrame(window);
    window->installEventFilter(new FrameCentring(window));
}

} // namespace rori::Appearance
