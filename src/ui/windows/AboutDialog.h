#pragma once

#include "widgets/FontFitting.h"

#include <QDialog>

#include <memory>

namespace Ui {
class AboutDialog;
}

namespace rori {

class Platform;

// Names the program, says what it does and links to the vendor's site. Shown modal, and made
// afresh each time.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(Platform &platform, QWidget *parent = nullptr);
    ~AboutDialog() override;

private:
    std::unique_ptr<Ui::AboutDialog> m_ui;
    FontFitting m_fitting;
};

} // namespace rori
