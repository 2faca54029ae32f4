#pragma once

#include "AccessibleLineEdit.h"

#include <QLineEdit>

namespace rori {

// The box the age is typed into. It asks the age check about every key that types something
// and refuses what it refuses; a letter with Alt that is no access key is not typed either,
// and nothing is said about it. Drops are refused, since they would pass by the check; text
// written by an assistive tool passes it.
class AgeBox : public QLineEdit, public TypingRules
{
    Q_OBJECT

public:
    explicit AgeBox(QWidget *parent = nullptr);

    [[nodiscard]] bool refusesCharacter(char32_t character) const override;

signals:
    // A key was refused, and the user is to be told that only numbers are accepted.
    void refused();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace rori
