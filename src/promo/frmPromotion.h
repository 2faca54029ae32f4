#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;

namespace rori {

class LinkLabel;
class Platform;

// The last window of a run: a message, two links and the refer-a-friend form. It stays on top
// of every other window until the program ends.
class frmPromotion : public QWidget
{
    Q_OBJECT

public:
    explicit frmPromotion(Platform &platform, QWidget *parent = nullptr);

signals:
    // Exit, or the window is closing: the program ends. Never cancelled.
    void endProgram();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Check1_Click();
    void lblGoToHome_Click();

    Platform &m_platform;

    QLabel *picPromotionIcon = nullptr;
    QLabel *lblPromotionCaption = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Check1 = nullptr;
    QPushButton *cmdClose = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame6 = nullptr;
    QLabel *Label3 = nullptr;
    LinkLabel *lblGoToHome = nullptr;
};

} // namespace rori
