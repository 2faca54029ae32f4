#include "ChoiceBox.h"

#include "ControlStyle.h"
#include "ScreenReader.h"
#include "Translation.h"

namespace rori {

ChoiceBox::ChoiceBox(QWidget *parent)
    : QComboBox(parent)
{
    ControlStyle::applyTo(this);
    connect(this, &QComboBox::currentIndexChanged, this, &ChoiceBox::presentChosenEntry);
}

void ChoiceBox::presentChosenEntry()
{
    // While the list is emptied for new entries, there is nothing to present.
    if (currentIndex() < 0)
        return;
    // The description changes on the list's new accessible object, before the screen reader
    // takes that as current: Orca fails on Qt's announcement of a description change (it
    // carries the object where the text belongs) for the object it presents.
    ScreenReader::presentAnew(this, [this] { setAccessibleDescription(currentText()); });
}

void ChoiceBox::setValues(const QStringList &values)
{
    clear();
    for (const QString &value : values)
        addItem(translated(value.toUtf8().constData()), value);
    setCurrentIndex(0);
}

QString ChoiceBox::currentValue() const
{
    return currentData().toString();
}

} // namespace rori
