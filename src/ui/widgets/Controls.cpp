#include "Controls.h"

#include "Appearance.h"
#include "LinkLabel.h"
#include "Platform.h"
#include "ProgramIdentity.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace rori::Controls {

namespace {

template <typename Control>
Control *placed(Control *control, const char *name, const QRect &place, const QFont &font)
{
    control->setObjectName(QLatin1StringView(name));
    control->setFont(font);
    if (place.isEmpty()) {
        control->move(place.topLeft());
        control->adjustSize();
    } else {
        control->setGeometry(place);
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

} // namespace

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
        else if (auto *button = qobject_cast<QAbstractButton *>(link.control))
            QObject::connect(button, &QAbstractButton::clicked, button, open);
        else
            Q_UNREACHABLE();
    }
}

void showRefusal(Platform &platform, const char *message, QWidget *window)
{
    platform.messageBox(QString::fromLatin1(message), QString::fromLatin1(ApplicationTitle),
                        MessageIcon::Critical, MessageButtons::Ok, window);
}

} // namespace rori::Controls
