/*
 * Clears a field's prompt when the focus moves into it and puts it back when the focus leaves an
 * empty field. Both edits do this through onEntry and onLeave, calling them before their base
 * focus handler. The line edit can also refuse typed characters, emitting keyRefused instead of
 * typing them. The multi-line edit compares and stores its text in CR LF form.
 */
#include "PromptField.h"

#include "AccessibleLineEdit.h"
#include "ScreenReader.h"
#include "referral/Referral.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace rori {

namespace {

// Focus gained or lost because the window became active, or because a popup opened or closed,
// leaves the text alone. So coming back from another program or a context menu keeps what the
// field shows.
bool movesBetweenFields(const QFocusEvent *event)
{
    return event->reason() != Qt::ActiveWindowFocusReason
           && event->reason() != Qt::PopupFocusReason;
}

// The text a field shows on entering it, or nullopt to keep what it has.
std::optional<QString> onEntry(const QFocusEvent *event, const QString &text, const QString &prompt)
{
    // Text that equals the prompt only after Referral::trim still counts as the prompt and is
    // cleared.
    if (movesBetweenFields(event) && Referral::trim(text) == prompt)
        return QString();
    return std::nullopt;
}

std::optional<QString> onLeave(const QFocusEvent *event, const QString &text, const QString &prompt)
{
    if (movesBetweenFields(event) && Referral::trim(text).isEmpty())
        return prompt;
    return std::nullopt;
}

} // namespace

PromptLineEdit::PromptLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    ScreenReader::useInterface<PromptLineEdit, AccessibleLineEdit>();
}

void PromptLineEdit::setPrompt(const QString &prompt)
{
    m_prompt = prompt;
    setText(prompt);
    setAccessibleName(prompt);
}

void PromptLineEdit::setRefusedKeys(bool (*refuses)(char32_t))
{
    m_refuses = refuses;
}

bool PromptLineEdit::refusesCharacter(char32_t character) const
{
    // With no function set, nothing is refused.
    return m_refuses && m_refuses(character);
}

void PromptLineEdit::focusInEvent(QFocusEvent *event)
{
    if (const std::optional<QString> shown = onEntry(event, text(), m_prompt))
        setText(*shown);
    QLineEdit::focusInEvent(event);
    // The text and caret changed before Qt's focus event: a screen reader has taken the field
    // as current without a word.
    ScreenReader::presentAnew(this);
}

void PromptLineEdit::focusOutEvent(QFocusEvent *event)
{
    if (const std::optional<QString> shown = onLeave(event, text(), m_prompt))
        setText(*shown);
    QLineEdit::focusOutEvent(event);
}

void PromptLineEdit::keyPressEvent(QKeyEvent *event)
{
    // Only the first character of the key's text is checked. Accepting the event and returning
    // keeps QLineEdit from inserting it.
    if (!event->text().isEmpty() && refusesCharacter(event->text().front().unicode())) {
        event->accept();
        emit keyRefused();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void PromptTextEdit::setPrompt(const QString &prompt)
{
    m_prompt = prompt;
    setAccessibleName(prompt);
}

QString PromptTextEdit::formText() const
{
    // Each line feed becomes CR LF, so "a\nb" reads as "a\r\nb". The focus handlers compare the
    // prompt against this form.
    return toPlainText().replace(u'\n', QLatin1StringView("\r\n"));
}

void PromptTextEdit::setFormText(const QString &text)
{
    setPlainText(text);
}

void PromptTextEdit::focusInEvent(QFocusEvent *event)
{
    if (const std::optional<QString> shown = onEntry(event, formText(), m_prompt))
        setFormText(*shown);
    BoundedTextEdit::focusInEvent(event);
    ScreenReader::presentAnew(this);
}

void PromptTextEdit::focusOutEvent(QFocusEvent *event)
{
    if (const std::optional<QString> shown = onLeave(event, formText(), m_prompt))
        setFormText(*shown);
    BoundedTextEdit::focusOutEvent(event);
}

} // namespace rori
