#pragma once

#include "AccessibleLineEdit.h"
#include "BoundedTextEdit.h"

#include <QLineEdit>

namespace rori {

// Form fields that show their prompt ("Your Name") as their text. Moving into a field whose
// text is its prompt clears it; leaving a field with nothing in it puts the prompt back.
// Switching to another program or opening a context menu is no move between fields. The text
// a field hands to the form is the text the user sees, prompt included.

class PromptLineEdit : public QLineEdit, public TypingRules
{
    Q_OBJECT

public:
    explicit PromptLineEdit(QWidget *parent = nullptr);

    // The prompt becomes the field's text and its name for a screen reader.
    void setPrompt(const QString &prompt);

    // Typed characters for which refuses() is true are not typed; the field says so instead.
    void setRefusedKeys(bool (*refuses)(char32_t));
    [[nodiscard]] bool refusesCharacter(char32_t character) const override;

signals:
    void keyRefused();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_prompt;
    bool (*m_refuses)(char32_t) = nullptr;
};

// The same for several lines, bounded in length; its lines end in carriage return and line
// feed, as the form sends them.
class PromptTextEdit : public BoundedTextEdit
{
    Q_OBJECT

public:
    using BoundedTextEdit::BoundedTextEdit;

    // The prompt becomes the field's name for a screen reader; its text is set apart.
    void setPrompt(const QString &prompt);

    QString formText() const;
    void setFormText(const QString &text);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString m_prompt;
};

} // namespace rori
