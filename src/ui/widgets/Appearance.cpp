#include "Appearance.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace rori::Appearance {

void installFontSubstitutes()
{
    // In order of preference: the closest in shape and width first (DejaVu Sans was drawn after
    // Verdana's model; Liberation Sans and Nimbus Sans keep Arial's widths, as MS Sans Serif
    // nearly does), then whatever sans-serif family a Debian desktop is likely to have.
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                                QStringLiteral("FreeSans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                                QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("FreeSans")});
    // A family missing here falls back to a sans-serif one, for the fonts the forms give as
    // for the fonts fitted to them: both then ask the system for the same faces.
    QFont font = QGuiApplication::font();
    font.setStyleHint(QFont::SansSerif);
    QGuiApplication::setFont(font);
}

namespace {

// What the font database says of a family, asked once: a missing family is looked up among
// fontconfig's aliases each time. Forgotten when fonts are added or removed.
struct FontFacts
{
    QHash<QString, bool> installed;
    QHash<QString, bool> drawsAt; // by family and size in quarter points
};

FontFacts &fontFacts()
{
    static FontFacts facts;
    [[maybe_unused]] static const bool watching = [] {
        if (qGuiApp) {
            QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                             [] { facts = FontFacts(); });
        }
        return true;
    }();
    return facts;
}

bool installed(const QString &family)
{
    QHash<QString, bool> &known = fontFacts().installed;
    auto found = known.find(family);
    if (found == known.end())
        found = known.insert(family, QFontDatabase::hasFamily(family));
    return *found;
}

// Whether the system draws the family at this size in a face of its own. A raster face (the
// form Windows, and Wine's own fonts, give MS Sans Serif) has a few sizes and draws any other
// at the nearest of them, far smaller: for the places it counts as missing.
bool drawsAt(const QString &family, qreal points)
{
    if (!installed(family))
        return false;
    QHash<QString, bool> &known = fontFacts().drawsAt;
    const QString key = family + u'/' + QString::number(qRound(points * 4));
    auto found = known.find(key);
    if (found == known.end()) {
        found
            = known.insert(key, QFontDatabase::isScalable(family)
                                    || QFontDatabase::pointSizes(family).contains(qRound(points)));
    }
    return *found;
}

} // namespace

QFont font(const QFont &named)
{
    const QString name = named.family();
    const qreal points = std::round(named.pointSizeF() * 96 / 72) * 72 / 96;
    QFont f(name);
    // Qt itself turns to the substitutes only for a family it cannot find at all.
    if (installed(name) && !drawsAt(name, points))
        f.setFamilies(QFont::substitutes(name));
    // Without any of the stand-ins, fontconfig's choice is still a sans-serif family.
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(named.bold());
    f.setUnderline(named.underline());
    return f;
}

bool isStandIn(const QFont &font)
{
    return font.families().size() != 1 || !drawsAt(font.family(), font.pointSizeF());
}

QIcon applicationIcon()
{
    QIcon icon;
    // Large sizes too: on a scaled screen Qt picks the next larger image and never blows up a
    // small one.
    for (const int size : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/rori-%1.png").arg(size), QSize(size, size));
    return icon;
}

namespace {

// The screen a window opened from origin belongs on: the origin's, wherever the user has moved
// it; the primary screen for the first window. Before a window is shown its own screen is the
// one under (0,0), which on two monitors may be neither.
QScreen *targetScreen(const QWidget *origin)
{
    if (origin && origin->window()->screen())
        return origin->window()->screen();
    return QGuiApplication::primaryScreen();
}

// Centres the frame on the screen's free area; a frame larger than that area keeps its title
// bar and its top-left part on it.
void centreFrame(QWidget *window, const QScreen *screen)
{
    const QRect area = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    frame.moveLeft(qMax(frame.left(), area.left()));
    frame.moveTop(qMax(frame.top(), area.top()));
    window->move(frame.topLeft()); // move() places the frame
}

// The window manager gives a window its frame only once it is shown: until then the frame is
// taken to be the window itself, which leaves the window low by half its title bar. Centres
// the window again as soon as the frame is known, then goes.
class FrameCentring : public QObject
{
    Q_OBJECT

public:
    FrameCentring(QWidget *window, QScreen *screen)
        : QObject(window)
        , m_screen(screen)
    { }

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
                if (m_screen)
                    centreFrame(window, m_screen);
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    QPointer<QScreen> m_screen;
};

} // namespace

void centreOnScreen(QWidget *window, const QWidget *origin)
{
    QScreen *screen = targetScreen(origin);
    if (!screen)
        return;
    window->setScreen(screen);
    centreFrame(window, screen);
    window->installEventFilter(new FrameCentring(window, screen));
}

} // namespace rori::Appearance

#include "Appearance.moc"
