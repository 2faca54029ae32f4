#pragma once

#include <QFont>
#include <QIcon>

class QWidget;

// The fonts and icon the windows are drawn with, and where a window opens.
namespace rori::Appearance {

// Maps the Windows families to fonts that a Debian desktop has; call once per process.
void installFontSubstitutes();

// Whether another family stands in for the font's own: the family is missing here, or has no
// face that draws it at the font's size. The places were measured for the family itself, and a
// stand-in may need narrowing to fit them.
bool isStandIn(const QFont &font);

// The font a form names, as the desktop the form was laid out on draws it: a whole number of
// pixels high at 96 DPI (8 points are 11 pixels, 8.25 points), in the family named, or in its
// stand-ins where the system cannot draw that family at that size.
QFont font(const QFont &named);

QIcon applicationIcon();

// Places a window, already sized, in the middle of the screen of the window it is opened from
// (origin), or of the primary screen when it is the first.
void centreOnScreen(QWidget *window, const QWidget *origin = nullptr);

// As centreOnScreen, for a window laid out as a form: where the form is larger than the screen's
// free area, its controls scroll inside a window that fits.
void placeOnScreen(QWidget *window, const QWidget *origin = nullptr);

} // namespace rori::Appearance
