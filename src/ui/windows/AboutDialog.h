#pragma once

#include <QDialog>

namespace rori {

class Platform;

// Names the program, says what it does and links to the vendor's site. Shown modal, and made
// afresh each time.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(Platform &platform, QWidget *parent = nullptr);
};

} // namespace rori
