#pragma once

#include "modTellAFriend.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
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
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createReferralForm();
    void Form_Load();
    void cmdSubmit_Click();
    QString fieldText(QWidget *field) const;
    void setFieldText(QWidget *field, const QString &text);
    const char *placeholderOf(QWidget *field) const;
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

    QLineEdit *txtName = nullptr;
    QLineEdit *txtEmail = nullptr;
    QPlainTextEdit *txtMessage = nullptr;
    QLineEdit *txtFriendName = nullptr;
    QLineEdit *txtFriendEmail = nullptr;
    QPushButton *cmdSubmit = nullptr;
    modTellAFriend::ReferralValues m_referral;
};

} // namespace rori
