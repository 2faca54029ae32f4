#include "AgeBox.h"

#include "AccessibleLineEdit.h"
#include "ScreenReader.h"
#include "answers/AgeCheck.h"

#include <QKeyEvent>

#include <optional>

namespace rori {

namespace {

// The character a key press without Alt types, as the age check sees it; nullopt for keys
// that type nothing (arrows, Tab, Delete, Home, End), which keep their usual effect.
std::optional<char32_t> typedCharacter(const QKeyEvent *event)
{
    const int key = event->key();
    switch (key) {
    case Qt::Key_Backspace:
        return U'\b';
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return U'\r';
    case Qt::Key_Escape:
        return U'\x1b';
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return std::nullopt;
    default:
        break;
    }
    if ((event->modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return char32_t(key - Qt::Key_A + 1);
    const QString text = event->text();
    if (text.isEmpty() || (text.size() == 1 && text.front() == u'\x7f'))
        return std::nullopt;
    return text.toUcs4().value(0);
}

} // namespace

AgeBox::AgeBox(QWidget *parent)
    : QLineEdit(parent)
{
    ScreenReader::useInterface<AgeBox, AccessibleLineEdit>();
    setAcceptDrops(false);
}

bool AgeBox::refusesCharacter(char32_t character) const
{
    return AgeCheck::decideKey(character) != AgeCheck::KeyDecision::Accept;
}

void AgeBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Qt selects the text as the focus comes, before it tells of the focus: a screen reader
    // would take the box as current from the selection, and say only part of it.
    ScreenReader::presentAnew(this);
}

void AgeBox::keyPressEvent(QKeyEvent *event)
{
    // The access keys never get here: their shortcuts take the press first. Any other key with
    // Alt would type its letter.
    if ((event->modifiers() & Qt::AltModifier) && !event->text().isEmpty()) {
        event->accept();
        return;
    }
    if (const std::optional<char32_t> typed = typedCharacter(event);
        typed && refusesCharacter(*typed)) {
        event->accept();
        emit refused();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace rori
