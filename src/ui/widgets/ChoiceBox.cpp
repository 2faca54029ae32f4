#include "ChoiceBox.h"

#include "ControlStyle.h"
#include "ScreenReader.h"
#include "Translation.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QSignalBlocker>

namespace rori {

ChoiceBox::ChoiceBox(QWidget *parent)
    : QComboBox(parent)
{
    ControlStyle::applyTo(this);
    connect(this, &QComboBox::currentIndexChanged, this, &ChoiceBox::presentChosenEntry);
}

void ChoiceBox::showPopup()
{
    QComboBox::showPopup();
    // The opened list takes the focus on its chosen entry, which Qt does not tell a screen
    // reader of: it only tells of the list, and the user hears how many entries it has but not
    // which is chosen.
    QAbstractItemView *list = view();
    const QModelIndex chosen = list->currentIndex();
    if (QAccessible::isActive() && chosen.isValid()) {
        QAccessibleEvent focus(list, QAccessible::Focus);
        focus.setChild(chosen.row());
        QAccessible::updateAccessibility(&focus);
    }
}

void ChoiceBox::presentChosenEntry()
{
    // While the list is emptied for new entries, there is nothing to present.
    if (currentIndex() < 0)
        return;
    // The description changes on the list's new accessible object, before the screen reader
    // takes that as current: Orca fails on Qt's announcement of a description change (it
    // carries the object where the text belongs) for the object it presents.
    // With its place among the entries, as where-am-I asks: Qt's bridge gives no position.
    const QString entryAndPlace = translated(QT_TRANSLATE_NOOP("rori", "%1, %2 of %3"))
                                      .arg(currentText())
                                      .arg(currentIndex() + 1)
                                      .arg(count());
    ScreenReader::presentAnew(this,
                              [this, entryAndPlace] { setAccessibleDescription(entryAndPlace); });
}

void ChoiceBox::setValues(const QStringList &values)
{
    clear();
    {
        // The first entry becomes the chosen one as it is added, before the others are in.
        const QSignalBlocker filling(this);
        for (const QString &value : values)
            addItem(translated(value.toUtf8().constData()), value);
        setCurrentIndex(0);
    }
    presentChosenEntry();
}

QString ChoiceBox::currentValue() const
{
    return currentData().toString();
}

} // namespace rori
