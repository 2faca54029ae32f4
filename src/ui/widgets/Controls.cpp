#include "Controls.h"

#include "Appearance.h"
#include "ChoiceBox.h"
#include "LinkLabel.h"
#include "Platform.h"
#include "ProgramIdentity.h"
#include "WindowText.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace rori::Controls {

namespace {

// The font a control was placed with, before any narrowing.
constexpr char PlacedFont[] = "roriPlacedFont";
// For a control sized to its text: the most width it may take, 0 for no limit.
constexpr char Room[] = "roriRoom";
// For a control with a place: the place it was given, before a label takes more height.
constexpr char Place[] = "roriPlace";

// The height of a line in the family a place was measured for (Verdana and MS Sans Serif both
// set a line 1.215 em high, 13 pixels at 8.25 points).
int measuredLineHeight(const QFont &placedFont)
{
    return int(placedFont.pointSizeF() * 96 / 72 * 1.215);
}

// The place of a label that needs more height than it was given, if it can have it without
// covering anything beside or below it (or, failing that, above it) or leaving its container.
std::optional<QRect> tallerPlace(const QLabel *label, int height)
{
    const QWidget *container = label->parentWidget();
    const QRect place = label->geometry();
    const int more = height - place.height();
    for (const QRect &tried : {place.adjusted(0, 0, 0, more), place.adjusted(0, -more, 0, 0)}) {
        bool free = !container || container->rect().contains(tried);
        for (const QObject *object : container ? container->children() : QObjectList()) {
            const auto *other = qobject_cast<const QWidget *>(object);
            if (free && other && other != label && !other->isWindow()
                && other->geometry().intersects(tried) && !other->geometry().intersects(place))
                free = false;
        }
        if (free)
            return tried;
    }
    return std::nullopt;
}

// Whether the control's text keeps within its place. A wrapped label fits when it takes no
// more lines than its place held in the family it was measured for; where a stand-in's lines
// are taller, the label is given the height they need, if nothing else is covered.
bool fits(QWidget *control, const QFont &placedFont)
{
    if (auto *label = qobject_cast<QLabel *>(control)) {
        if (label->text().isEmpty())
            return true;
        if (const QVariant room = label->property(Room); room.isValid())
            return room.toInt() <= 0 || label->sizeHint().width() <= room.toInt();
        const int placedHeight = label->property(Place).toRect().height();
        const int needed = label->heightForWidth(label->width());
        const int lineHeight = label->fontMetrics().lineSpacing();
        const int lines = (needed + lineHeight / 2) / lineHeight;
        if (lines > qMax(1, placedHeight / measuredLineHeight(placedFont)))
            return false;
        if (needed <= placedHeight)
            return true;
        const std::optional<QRect> taller = tallerPlace(label, needed);
        if (taller)
            label->setGeometry(*taller);
        return taller.has_value();
    }
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        // The caption, the focus frame and the bevel: a few pixels on each side.
        constexpr int Margin = 4;
        const QFontMetrics metrics = button->fontMetrics();
        const QString caption = QString(button->text()).remove(u'&');
        return metrics.horizontalAdvance(caption) + 2 * Margin <= button->width()
               && metrics.height() + Margin <= button->height();
    }
    return true;
}

// Whether the face the font gets is drawn slanted: some families list their narrow slanted
// faces under upright styles, and only the style's name tells.
bool slanted(const QFont &font)
{
    const QFontInfo face(font);
    return face.style() != QFont::StyleNormal
           || face.styleName().contains(QLatin1StringView("Italic"), Qt::CaseInsensitive)
           || face.styleName().contains(QLatin1StringView("Oblique"), Qt::CaseInsensitive);
}

// A stand-in font may be wider or taller than the family the place was measured for. Tries it
// as it is, then narrower, then smaller, until the text fits; a text that fits nowhere gets
// the smallest try. A narrower face that comes out slanted (some families have their narrow
// faces in italic alone) is no narrower face of the same text, and is passed over.
void fitToPlace(QWidget *control)
{
    const QFont placedFont = control->property(PlacedFont).value<QFont>();
    const bool sizedToText = control->property(Room).isValid();
    const QVariant place = control->property(Place);
    auto tryFont = [control, sizedToText, &placedFont, &place](const QFont &font) {
        if (place.isValid())
            control->setGeometry(place.toRect());
        control->setFont(font);
        if (sizedToText)
            control->adjustSize();
        return fits(control, placedFont);
    };
    if (tryFont(placedFont) || !Appearance::isStandIn(placedFont))
        return;
    QFont font = placedFont;
    for (const int stretch : {int(QFont::SemiCondensed), int(QFont::Condensed)}) {
        QFont narrower = font;
        narrower.setStretch(stretch);
        if (slanted(narrower) != slanted(placedFont))
            continue;
        font = narrower;
        if (tryFont(font))
            return;
    }
    const qreal points = placedFont.pointSizeF();
    for (qreal smaller = points - 0.25; smaller >= points * 0.7; smaller -= 0.25) {
        font.setPointSizeF(smaller);
        if (tryFont(font))
            return;
    }
}

template <typename Control>
Control *placed(Control *control, const char *name, const QRect &place, const QFont &font)
{
    control->setObjectName(QLatin1StringView(name));
    control->setProperty(PlacedFont, font);
    if (place.isEmpty()) {
        // Sized to its text, within the width given, else within its container.
        control->move(place.topLeft());
        const QWidget *container = control->parentWidget();
        const int room = place.width() > 0 ? place.width()
                         : container       ? container->width() - place.x()
                                           : 0;
        control->setProperty(Room, room);
    } else {
        control->setGeometry(place);
        control->setProperty(Place, place);
    }
    fitToPlace(control);
    // A label placed before may have taken more height where this control now stands: it fits
    // again, now that the control is there to keep clear of.
    if (QWidget *container = control->parentWidget()) {
        for (QObject *child : container->children()) {
            auto *label = qobject_cast<QLabel *>(child);
            if (!label)
                continue;
            const QRect labelPlace = label->property(Place).toRect();
            if (label != static_cast<QWidget *>(control) && label->geometry() != labelPlace
                && label->geometry().intersects(control->geometry())
                && !labelPlace.intersects(control->geometry()))
                fitToPlace(label);
        }
    }
    return control;
}

template <typename Label>
Label *textLabel(Label *label, const char *name, const QRect &place, const QFont &font,
                 std::optional<QColor> colour, Qt::Alignment alignment)
{
    label->setAlignment(alignment);
    label->setWordWrap(!place.isEmpty());
    if (colour)
        Appearance::setTextColour(label, *colour);
    return placed(label, name, place, font);
}

// Drops the repeats of a key held down on the control it watches.
class KeyRepeatFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->isAutoRepeat())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void nameWindow(QWidget *window, const char *name)
{
    window->setObjectName(QLatin1StringView(name));
    window->setWindowRole(window->objectName());
}

QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &place,
              const QFont &font, std::optional<QColor> colour, Qt::Alignment alignment)
{
    return textLabel(new QLabel(text, parent), name, place, font, colour, alignment);
}

QLabel *windowText(QWidget *parent, const char *name, const QString &text, const QRect &place,
                   const QFont &font, const QColor &colour)
{
    return textLabel(new WindowText(text, parent), name, place, font, colour,
                     Qt::AlignLeft | Qt::AlignTop);
}

LinkLabel *link(QWidget *parent, const char *name, const QString &text, const QRect &place,
                const QFont &font, const QColor &colour, Qt::Alignment alignment)
{
    return textLabel(new LinkLabel(text, parent), name, place, font, colour, alignment);
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QRect &place,
                    const QFont &font)
{
    auto *button = placed(new QPushButton(caption, parent), name, place, font);
    // Enter presses the focused button, as on the desktop these windows come from.
    button->setAutoDefault(true);
    return button;
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption, const QRect &place,
                 const QFont &font, const QColor &colour)
{
    auto *frame = placed(new QGroupBox(caption, parent), name, place, font);
    Appearance::setTextColour(frame, colour);
    return frame;
}

QLineEdit *lineEdit(QWidget *parent, const char *name, const QString &text, const QRect &place,
                    const QFont &font)
{
    return placed(new QLineEdit(text, parent), name, place, font);
}

QComboBox *comboBox(QWidget *parent, const char *name, const QRect &place, const QFont &font)
{
    return placed(new ChoiceBox(parent), name, place, font);
}

void place(QWidget *control, const char *name, const QRect &place, const QFont &font)
{
    placed(control, name, place, font);
}

void setText(QLabel *label, const QString &text)
{
    label->setText(text);
    fitToPlace(label);
}

void chainTabOrder(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void openPagesFrom(Platform &platform, std::initializer_list<PageLink> links)
{
    for (const PageLink &link : links) {
        const auto open = [&platform, key = link.key] { VendorPages::open(platform, key); };
        if (auto *action = qobject_cast<QAction *>(link.control))
            QObject::connect(action, &QAction::triggered, action, open);
        else if (auto *label = qobject_cast<LinkLabel *>(link.control))
            QObject::connect(label, &LinkLabel::clicked, label, open);
        else if (auto *button = qobject_cast<QPushButton *>(link.control)) {
            pressOncePerKey(button);
            QObject::connect(button, &QAbstractButton::clicked, button, open);
        } else
            Q_UNREACHABLE();
    }
}

void pressOncePerKey(QPushButton *button)
{
    button->installEventFilter(new KeyRepeatFilter(button));
}

void showRefusal(Platform &platform, const QString &message, QWidget *window)
{
    platform.messageBox(message, QString::fromLatin1(ApplicationTitle), MessageIcon::Critical,
                        MessageButtons::Ok, window);
}

void showRefusal(Platform &platform, const char *message, QWidget *window)
{
    showRefusal(platform, QString::fromLatin1(message), window);
}

} // namespace rori::Controls

#include "Controls.moc"
