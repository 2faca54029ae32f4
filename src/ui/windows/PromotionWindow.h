#pragma once

#include "referral/Referral.h"

#include <QWidget>

class QGroupBox;
class QPushButton;

namespace rori {

class LinkLabel;
class Platform;
class PromptLineEdit;
class PromptTextEdit;

// The last window of a run: a message, two links and the refer-a-friend form. It stays on top
// of every other window until the program ends.
class PromotionWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PromotionWindow(Platform &platform, QWidget *parent = nullptr);

signals:
    // Exit, or the window is closing: the program ends. Never cancelled.
    void endProgram();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createHeader();
    QPushButton *createVisitButton();
    QPushButton *createReferralForm(QGroupBox *frame);
    LinkLabel *createDownloadsPanel();
    void submitReferral();

    Platform &m_platform;
    PromptLineEdit *m_nameEdit = nullptr;
    PromptLineEdit *m_emailEdit = nullptr;
    PromptTextEdit *m_messageEdit = nullptr;
    PromptLineEdit *m_friendNameEdit = nullptr;
    PromptLineEdit *m_friendEmailEdit = nullptr;
    Referral::Values m_referral;
};

} // namespace rori
