#include "ControlStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <cmath>

namespace rori {

namespace {

// Relative luminance as the contrast guidelines define it.
double luminance(const QColor &colour)
{
    const auto linear
        = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
           + 0.0722 * linear(colour.blueF());
}

// Black and white stand out equally from a colour of this luminance: (L + 0.05) / 0.05 equals
// 1.05 / (L + 0.05). Either stands out at least 4.5:1 from any colour.
constexpr double EvenLuminance = 0.179;

// A control's own frame is a line a pixel wide: the mark lies inside it, on the control's face,
// where it stands out from both.
constexpr int FrameWidth = 1;

void drawFocusMark(QPainter *painter, const QRect &rect, const QColor &drawnOn)
{
    constexpr int inset = FrameWidth + 1;
    const QColor mark = luminance(drawnOn) > EvenLuminance ? Qt::black : Qt::white;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(mark, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->drawRect(QRectF(rect).adjusted(inset, inset, -inset, -inset));
    painter->restore();
}

bool hasFocus(const QStyleOption *option, const QWidget *widget)
{
    return widget && (option->state & QStyle::State_HasFocus);
}

} // namespace

// A style of the application's own kind: a proxy left without a base would take the desktop's
// style instead, whatever the application was given.
ControlStyle::ControlStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{ }

// One for every control of the application's style, made again only when that style changes:
// each one makes a style of its own to draw with.
ControlStyle *ControlStyle::forApplicationStyle()
{
    static QPointer<ControlStyle> shared;
    static QString sharedFor;
    const QString name = QApplication::style()->name();
    if (!shared || sharedFor != name) {
        shared = new ControlStyle;
        shared->setParent(qApp);
        sharedFor = name;
    }
    return shared;
}

void ControlStyle::applyTo(QWidget *control)
{
    control->setStyle(forApplicationStyle());
}

void ControlStyle::applyToControls(QWidget *window)
{
    ControlStyle *style = forApplicationStyle();
    const QWidgetList controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if ((control->focusPolicy() & Qt::TabFocus) && control->style() != style)
            control->setStyle(style);
    }
}

int ControlStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    if (hint == SH_ComboBox_Popup)
        return 0;
    if (hint == SH_Menu_AllowActiveAndDisabled)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ControlStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_PanelLineEdit && hasFocus(option, widget))
        drawFocusMark(painter, option->rect, option->palette.color(QPalette::Base));
}

void ControlStyle::drawControl(ControlElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && hasFocus(option, widget))
        drawFocusMark(painter, option->rect, option->palette.color(QPalette::Button));
}

void ControlStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                      QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox && hasFocus(option, widget))
        drawFocusMark(painter, option->rect, option->palette.color(QPalette::Button));
}

} // namespace rori
