#pragma once

#include <QProxyStyle>

namespace rori {

// The application's style, whichever it is, with the program's departures from it:
// - a drop-down list opens below its box, as the program's lists always do: some styles
//   (Fusion) open it over the box, hiding the question it answers;
// - the arrow keys reach a menu bar's greyed entries, as Windows menus let them;
// - a button, text box or list that has the keyboard focus carries a mark that stands out
//   whatever the style and palette: a line two pixels wide just inside its frame, black or
//   white, whichever differs more from the control's face. The styles' own marks are a
//   one-pixel line hardly darker than the border (Fusion), a caret alone in a text box, or a
//   dotted frame in the inverse of the window colour. (A link marks its own focus: LinkLabel.)
class ControlStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ControlStyle();

    // Gives the style to the control, or to every control of the window that takes the focus.
    // All share one, for the application's style.
    static void applyTo(QWidget *control);
    static void applyToControls(QWidget *window);

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;

private:
    static ControlStyle *forApplicationStyle();
};

} // namespace rori
