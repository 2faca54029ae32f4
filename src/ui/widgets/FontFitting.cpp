#include "FontFitting.h"

#include "Appearance.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

namespace rori {

namespace {

// The height of a line in the family a place was measured for (Verdana and MS Sans Serif both
// set a line 1.215 em high, 13 pixels at 8.25 points).
int measuredLineHeight(const QFont &placedFont)
{
    return int(placedFont.pointSizeF() * 96 / 72 * 1.215);
}

// Where a label may lie in its container: inside a box, clear of its line by a pixel of the
// box's own colour, so that no text touches the line.
QRect roomIn(const QWidget *container)
{
    const auto *box = qobject_cast<const QFrame *>(container);
    if (box && box->frameWidth() > 0)
        return box->contentsRect().adjusted(1, 1, -1, -1);
    return container->rect();
}

// The place of a label that needs more height than it was given, if it can have it without
// covering anything beside or below it (or, failing that, above it) or leaving its container.
std::optional<QRect> tallerPlace(const QLabel *label, int height)
{
    const QWidget *container = label->parentWidget();
    const QRect place = label->geometry();
    const int more = height - place.height();
    for (const QRect &tried : {place.adjusted(0, 0, 0, more), place.adjusted(0, -more, 0, 0)}) {
        bool free = !container || roomIn(container).contains(tried);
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
bool fits(QWidget *control, const QFont &placedFont, const QRect &place, std::optional<int> room)
{
    if (auto *label = qobject_cast<QLabel *>(control)) {
        if (label->text().isEmpty())
            return true;
        if (room)
            return label->sizeHint().width() <= *room;
        const int needed = label->heightForWidth(label->width());
        const int lineHeight = label->fontMetrics().lineSpacing();
        const int lines = (needed + lineHeight / 2) / lineHeight;
        if (lines > qMax(1, place.height() / measuredLineHeight(placedFont)))
            return false;
        if (needed <= place.height())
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

// Whether the control lies on a page that its stack does not show.
bool onHiddenPage(const QWidget *control)
{
    for (const QWidget *child = control; child && !child->isWindow();
         child = child->parentWidget()) {
        const auto *stack = qobject_cast<const QStackedWidget *>(child->parentWidget());
        if (stack && stack->currentWidget() != child)
            return true;
    }
    return false;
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

} // namespace

void FontFitting::fit(QWidget *window)
{
    // Every font is read before any is changed: a control whose form names only some of its
    // font's attributes takes the rest from its container's font as the form gave it.
    const QWidgetList controls = window->findChildren<QWidget *>();
    std::vector<std::pair<QWidget *, QFont>> named;
    const auto keepNamedFont = [&named](QWidget *widget) {
        if (widget->testAttribute(Qt::WA_SetFont))
            named.emplace_back(widget, widget->font());
    };
    keepNamedFont(window);
    for (QWidget *control : controls)
        keepNamedFont(control);
    for (const auto &[control, font] : named)
        control->setFont(Appearance::font(font));

    for (QWidget *control : controls) {
        const bool label = qobject_cast<QLabel *>(control);
        if (!label && !qobject_cast<QPushButton *>(control))
            continue;
        std::optional<int> room;
        if (label && control->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed)
            room = control->width();
        m_placed.push_back({control, control->geometry(), control->font(), room});
    }
    // The texts sized to their own width first: a label that needs more height keeps clear of
    // them where they end, not where the form's box for them ends.
    std::stable_partition(m_placed.begin(), m_placed.end(),
                          [](const Placed &placed) { return placed.room.has_value(); });
    // Measuring texts loads fonts: a page shown later is measured then, not at start-up.
    const QList<QStackedWidget *> stacks = window->findChildren<QStackedWidget *>();
    for (const QStackedWidget *stack : stacks) {
        m_pagesShown.push_back(QObject::connect(stack, &QStackedWidget::currentChanged, stack,
                                                [this] { fitShown(); }));
    }
    fitShown();
}

FontFitting::~FontFitting()
{
    for (const QMetaObject::Connection &connection : m_pagesShown)
        QObject::disconnect(connection);
}

void FontFitting::fitShown()
{
    for (Placed &placed : m_placed) {
        if (!placed.fitted && !onHiddenPage(placed.control))
            fitToPlace(placed);
    }
}

void FontFitting::setText(QLabel *label, const QString &text)
{
    label->setText(text);
    const auto placed = std::find_if(m_placed.begin(), m_placed.end(),
                                     [label](const Placed &p) { return p.control == label; });
    if (placed != m_placed.end())
        fitToPlace(*placed);
}

// A stand-in font may be wider or taller than the family the place was measured for. Tries it
// as it is, then narrower, then smaller, until the text fits; a text that fits nowhere gets
// the smallest try. A narrower face that comes out slanted (some families have their narrow
// faces in italic alone) is no narrower face of the same text, and is passed over.
void FontFitting::fitToPlace(Placed &placed)
{
    placed.fitted = true;
    QWidget *control = placed.control;
    auto tryFont = [&placed, control](const QFont &font) {
        control->setGeometry(placed.place);
        control->setFont(font);
        if (placed.room)
            control->adjustSize();
        return fits(control, placed.font, placed.place, placed.room);
    };
    if (tryFont(placed.font) || !Appearance::isStandIn(placed.font))
        return;
    QFont font = placed.font;
    for (const int stretch : {int(QFont::SemiCondensed), int(QFont::Condensed)}) {
        QFont narrower = font;
        narrower.setStretch(stretch);
        if (slanted(narrower) != slanted(placed.font))
            continue;
        font = narrower;
        if (tryFont(font))
            return;
    }
    const qreal points = placed.font.pointSizeF();
    for (qreal smaller = points - 0.25; smaller >= points * 0.7; smaller -= 0.25) {
        font.setPointSizeF(smaller);
        if (tryFont(font))
            return;
    }
}

} // namespace rori
