#include "Appearance.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QResource>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>
#include <vector>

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
    // The pixels are stored as the images would decode (data/icon-pixels.cpp): a start then
    // reads no image file and loads no image plugin.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the icon's pixels are stored little-endian");
    QIcon icon;
    // Large sizes too: on a scaled screen Qt picks the next larger image and never blows up a
    // small one.
    for (const int size : {16, 32, 48, 64, 128}) {
        const QResource pixels(QStringLiteral(":/icons/pixels/rori-%1.argb32").arg(size));
        if (pixels.compressionAlgorithm() != QResource::NoCompression
            || pixels.size() != qint64(size) * size * 4)
            continue;
        icon.addPixmap(QPixmap::fromImage(
            QImage(pixels.data(), size, size, size * 4, QImage::Format_ARGB32_Premultiplied)));
    }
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

namespace {

// The room a window's frame takes. The window manager tells it only once the window is shown:
// an open window's frame is the best guess for the next, and without one, a title bar and
// borders as large as desktops commonly draw them.
QSize frameExtent(const QWidget *origin)
{
    if (origin && origin->window()->isVisible()) {
        const QWidget *open = origin->window();
        const QSize extent = open->frameGeometry().size() - open->size();
        if (extent.width() > 0 && extent.height() > 0)
            return extent;
    }
    return {16, 40};
}

// The size of a scroll area showing content of the given size in at most room: a scroll bar
// takes room from the other direction, where it may bring in the other bar.
QSize scrolledSize(QSize content, QSize room, int scrollBar)
{
    QSize size = content.boundedTo(room);
    for (int pass = 0; pass < 2; ++pass) {
        if (size.width() < content.width())
            size.setHeight(qMin(content.height() + scrollBar, room.height()));
        if (size.height() < content.height())
            size.setWidth(qMin(content.width() + scrollBar, room.width()));
    }
    return size;
}

constexpr int FocusMarkRoom = 4;

QScrollArea *scrollAreaFor(QWidget *content, QWidget *window)
{
    auto *scroll = new QScrollArea(window);
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control, as in the window that fits.
    scroll->setFocusPolicy(Qt::NoFocus);
    // What the window itself was painted with shows between and behind its controls.
    scroll->viewport()->setBackgroundRole(QPalette::Window);
    scroll->setWidget(content);
    // The control that takes the focus, by Tab, a mnemonic or the program, is scrolled into
    // view with its focus mark.
    QObject::connect(qApp, &QApplication::focusChanged, scroll, [scroll](QWidget *, QWidget *now) {
        if (now && scroll->widget() && scroll->widget()->isAncestorOf(now))
            scroll->ensureWidgetVisible(now, FocusMarkRoom, FocusMarkRoom);
    });
    return scroll;
}

// Moves a window's controls onto a widget of their own, with their places, stacking and tab
// order, for that widget to be scrolled.
QWidget *gatherControls(QWidget *window)
{
    std::vector<QWidget *> tabOrder;
    for (QWidget *next = window->nextInFocusChain(); next != window;
         next = next->nextInFocusChain()) {
        if (window->isAncestorOf(next))
            tabOrder.push_back(next);
    }
    auto *content = new QWidget;
    content->setObjectName(window->objectName() + QLatin1StringView("Content"));
    content->setFixedSize(window->size());
    const QWidgetList controls = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        const bool hidden = control->isHidden();
        control->setParent(content);
        control->setHidden(hidden);
    }
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    return content;
}

// A window larger than the free area of the screen it opens on (a small screen, a scaled one)
// would be cut off there, and what lies beyond could not be reached. There its controls scroll
// inside a window that fits; Tab scrolls to the control it reaches. A window that fits keeps its
// form exactly.
void fitOnScreen(QWidget *window, const QScreen *screen, const QWidget *origin)
{
    // At a fractional scale the screen's size in logical pixels is rounded, up as often as
    // down: a pixel less is never more than the screen.
    const QSize room = screen->availableGeometry().size() - frameExtent(origin) - QSize(1, 1);
    const int scrollBar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        QWidget *client = main->centralWidget();
        const int menu = main->menuWidget() ? main->menuWidget()->sizeHint().height() : 0;
        const QSize clientRoom = room - QSize(0, menu);
        if (!client
            || (client->width() <= clientRoom.width() && client->height() <= clientRoom.height()))
            return;
        main->takeCentralWidget();
        QScrollArea *scroll = scrollAreaFor(client, main);
        scroll->setFixedSize(scrolledSize(client->size(), clientRoom, scrollBar));
        main->setCentralWidget(scroll);
        main->adjustSize();
        return;
    }
    if (window->layout() || (window->width() <= room.width() && window->height() <= room.height()))
        return;
    const QSize designed = window->size();
    QWidget *content = gatherControls(window);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollAreaFor(content, window));
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->setFixedSize(scrolledSize(designed, room, scrollBar));
}

} // namespace

void placeOnScreen(QWidget *window, const QWidget *origin)
{
    if (QScreen *screen = targetScreen(origin))
        fitOnScreen(window, screen, origin);
    centreOnScreen(window, origin);
}

void centreOnScreen(QWidget *window, const QWidget *origin)
{
    QScreen *screen = targetScreen(origin);
    if (!screen)
        return;
    window->setScreen(screen);
    centreFrame(window, screen);
    // Placed again, a window goes where it was placed last.
    qDeleteAll(window->findChildren<FrameCentring *>(Qt::FindDirectChildrenOnly));
    window->installEventFilter(new FrameCentring(window, screen));
}

} // namespace rori::Appearance

#include "Appearance.moc"
