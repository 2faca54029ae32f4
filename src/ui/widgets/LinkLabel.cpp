#include "LinkLabel.h"

#include "ScreenReader.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace rori {

namespace {

class AccessibleLink : public QAccessibleWidget
{
public:
    explicit AccessibleLink(LinkLabel *link)
        : QAccessibleWidget(link, QAccessible::Link)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            emit static_cast<LinkLabel *>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

} // namespace

LinkLabel::LinkLabel(QWidget *parent)
    : QLabel(parent)
{
    ScreenReader::useInterface<LinkLabel, AccessibleLink>();
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setTextFormat(Qt::PlainText);
}

template <typename Layout> void LinkLabel::asPlainText(Layout layout)
{
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    layout();
    setFocusPolicy(policy);
}

void LinkLabel::setText(const QString &text)
{
    asPlainText([this, &text] { QLabel::setText(text); });
}

void LinkLabel::setAlignment(Qt::Alignment alignment)
{
    asPlainText([this, alignment] { QLabel::setAlignment(alignment); });
}

void LinkLabel::setWordWrap(bool on)
{
    asPlainText([this, on] { QLabel::setWordWrap(on); });
}

bool LinkLabel::event(QEvent *event)
{
    // Polishing and a new style lay the text out too.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) {
        bool handled = false;
        asPlainText([this, event, &handled] { handled = QLabel::event(event); });
        return handled;
    }
    return QLabel::event(event);
}

void LinkLabel::changeEvent(QEvent *event)
{
    // A new font or contents margins lay the text out again.
    asPlainText([this, event] { QLabel::changeEvent(event); });
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

namespace {

bool opensThePage(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

} // namespace

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    if (!opensThePage(event->key())) {
        QLabel::keyPressEvent(event);
        return;
    }
    // A key held down would otherwise open the page, and start a browser, twenty times a second.
    if (!m_heldKey.repeats(event))
        emit clicked();
}

void LinkLabel::keyReleaseEvent(QKeyEvent *event)
{
    if (!opensThePage(event->key()))
        QLabel::keyReleaseEvent(event);
    else
        m_heldKey.released(event);
}

// QLabel's own focus handling would make the document layout for its links.
void LinkLabel::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
}

void LinkLabel::focusOutEvent(QFocusEvent *event)
{
    // The key's release goes to whatever has the focus now.
    m_heldKey.forget();
    QWidget::focusOutEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The focused link is drawn in reverse, each pixel in its opposite colour: a mark as large as
    // the link that stands out from whatever it lies on, with the text as legible as before. A
    // frame would cross the text, which fills the label to its edges.
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.fillRect(rect(), Qt::white);
}

} // namespace rori
