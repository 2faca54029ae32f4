#pragma once

#include <QComboBox>

namespace rori {

// A drop-down list whose chosen entry a screen reader speaks. Qt's accessibility bridge
// offers a screen reader no way to learn which entry is chosen, and Orca takes a combo box's
// change of name as redundant: so the chosen entry is the list's description, which is spoken
// with the list, and each change of entry while the list has the focus presents the list anew.
class ChoiceBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ChoiceBox(QWidget *parent = nullptr);

private:
    void presentChosenEntry();
};

} // namespace rori
