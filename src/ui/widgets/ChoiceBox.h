#pragma once

#include <QComboBox>

namespace rori {

// A drop-down list whose chosen entry a screen reader speaks. Qt's accessibility bridge
// offers a screen reader no way to learn which entry is chosen, and Orca takes a combo box's
// change of name as redundant: so the chosen entry is the list's description, which is spoken
// with the list, and each change of entry while the list has the focus presents the list anew.
// It opens below its box and carries the program's focus mark (ControlStyle).
class ChoiceBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ChoiceBox(QWidget *parent = nullptr);

    // One entry for each value, shown in the user's language; the first is chosen.
    void setValues(const QStringList &values);
    // The chosen entry's value, in the source language whatever the entry shows.
    QString currentValue() const;

    void showPopup() override;

private:
    void presentChosenEntry();
};

} // namespace rori
