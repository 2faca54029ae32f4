#pragma once

#include "website/VendorPages.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <initializer_list>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

namespace rori {

class LinkLabel;
class Platform;

// The one way every window makes its controls: the given name as the object name, the place
// (from Appearance::twips), the font and, where the layout fixes it, the text colour. A place
// with no height lets the control take the size of its text, up to the width given or else to
// its container's edge; a label with a size wraps its words.
// Where a stand-in font is too wide or too tall for the place, the text is set narrower.
namespace Controls {

// The given name as the window's object name, and as its role, which tells it apart from the
// other windows of the same title for the desktop and its tools.
void nameWindow(QWidget *window, const char *name);

QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &place,
              const QFont &font, std::optional<QColor> colour = {},
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
// A label that a screen reader reads with its window, even inside a titled frame.
QLabel *windowText(QWidget *parent, const char *name, const QString &text, const QRect &place,
                   const QFont &font, const QColor &colour);
LinkLabel *link(QWidget *parent, const char *name, const QString &text, const QRect &place,
                const QFont &font, const QColor &colour,
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QRect &place,
                    const QFont &font);
QGroupBox *frame(QWidget *parent, const char *name, const QString &caption, const QRect &place,
                 const QFont &font, const QColor &colour);
QLineEdit *lineEdit(QWidget *parent, const char *name, const QString &text, const QRect &place,
                    const QFont &font);
QComboBox *comboBox(QWidget *parent, const char *name, const QRect &place, const QFont &font);
// Any other control, made by its window, placed the same way.
void place(QWidget *control, const char *name, const QRect &place, const QFont &font);

// A new text for a placed label, narrowed as the factory narrows every text to fit its place.
void setText(QLabel *label, const QString &text);

// Tab visits the controls in the order given.
void chainTabOrder(std::initializer_list<QWidget *> controls);

// A control that only opens one of the vendor's pages: a menu entry, a link or a button.
struct PageLink
{
    QObject *control;
    VendorPages::PageKey key;
};
void openPagesFrom(Platform &platform, std::initializer_list<PageLink> links);

// A button that acts once a key press: the keyboard's repeat, while Enter or Space is held
// down, is ignored. Given to every button that opens a page or sends something.
void pressOncePerKey(QPushButton *button);

// The critical box that refuses what the user typed or asked for, above its window.
void showRefusal(Platform &platform, const QString &message, QWidget *window);
void showRefusal(Platform &platform, const char *message, QWidget *window);

} // namespace Controls

} // namespace rori
