#include "Controls.h"

#include "Appearance.h"
#include "LinkLabel.h"
#include "Platform.h"
#include "ProgramIdentity.h"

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

// Whether the control's text keeps within its place.
bool fits(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty())
            return true;
        if (label->wordWrap())
            return label->heightForWidth(label->width()) <= label->height();
        if (const QVariant room = label->property(Room); room.isValid())
            return room.toInt() <= 0 || label->sizeHint().width() <= room.toInt();
        const QSize needed = label->sizeHint();
        return needed.width() <= label->width() && needed.height() <= label->height();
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

// A stand-in font may be wider or taller than the family the place was measured for. Tries it
// as it is, then narrower, then smaller, until the text fits; a text that fits nowhere gets
// the smallest try.
void fitToPlace(QWidget *control)
{
    const QFont placedFont = control->property(PlacedFont).value<QFont>();
    const bool sizedToText = control->property(Room).isValid();
    auto tryFont = [control, sizedToText](const QFont &font) {
        control->setFont(font);
        if (sizedToText)
            control->adjustSize();
        return fits(control);
    };
    if (tryFont(placedFont) || !Appearance::isStandIn(placedFont))
        return;
    QFont font = placedFont;
    for (const int stretch : {int(QFont::SemiCondensed), int(QFont::Condensed)}) {
        font.setStretch(stretch);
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
    }
    fitToPlace(control);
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
    return placed(new QComboBox(parent), name, place, font);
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

void showRefusal(Platform &platform, const char *message, QWidget *window)
{
    platform.messageBox(QString::fromLatin1(message), QString::fromLatin1(ApplicationTitle),
                        MessageIcon::Critical, MessageButtons::Ok, window);
}

} // namespace rori::Controls

#include "Controls.moc"
