#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRect>

class QWidget;

// Layouts are given in twips and fonts by Windows family names; these helpers turn them into
// what Qt understands.
namespace rori::Appearance {

inline constexpr QColor DarkBlue{0, 0, 192};
inline constexpr QColor LightCyan{128, 255, 255};
inline constexpr QColor LightMagenta{255, 128, 255};
inline constexpr QColor Blue{0, 0, 255};
inline constexpr QColor ButtonFace{240, 240, 240};
inline constexpr QColor Navy{0, 0, 128};
inline constexpr QColor Yellow{255, 255, 0};
inline constexpr QColor Red{255, 0, 0};

// 15 twips are one device-independent pixel.
constexpr int px(int twips)
{
    return (twips + 7) / 15;
}
constexpr QRect twips(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

// Maps the Windows families to fonts that a Debian desktop has; call once per process.
void installFontSubstitutes();

// Whether another family stands in for the font's own: the family is missing here, or has no
// face that draws it at the font's size. The places were measured for the family itself, and a
// stand-in may need narrowing to fit them.
bool isStandIn(const QFont &font);

enum FontStyle { Regular = 0x0, Bold = 0x1, Underlined = 0x2 };
Q_DECLARE_FLAGS(FontStyles, FontStyle)

// The Windows family at that size, or its stand-ins where the system cannot draw it so.
QFont font(const char *family, qreal points, FontStyles style = Regular);
inline QFont verdana(qreal points, FontStyles style = Regular)
{
    return font("Verdana", points, style);
}

void setTextColour(QWidget *widget, const QColor &colour);
void setBackground(QWidget *widget, const QColor &colour);

QIcon applicationIcon();

// Places a window, already sized, in the middle of the screen of the window it is opened from
// (origin), or of the primary screen when it is the first.
void centreOnScreen(QWidget *window, const QWidget *origin = nullptr);

} // namespace rori::Appearance

Q_DECLARE_OPERATORS_FOR_FLAGS(rori::Appearance::FontStyles)
