#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace rori {

class LinkLabel;
class Platform;

// Names the program, says what it does and links to the vendor's site. Shown modal, and made
// afresh each time.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(Platform &platform, QWidget *parent = nullptr);

private:
    void cmdOK_Click();
    void lblHomePage_Click();
    void lblCoBrand_Click();

    Platform &m_platform;

    QLabel *picIcon = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;
    LinkLabel *lblHomePage = nullptr;
    QLabel *Label3 = nullptr;
    LinkLabel *lblCoBrand = nullptr;
    QFrame *Line2 = nullptr;
    QPushButton *cmdOK = nullptr;
};

} // namespace rori
