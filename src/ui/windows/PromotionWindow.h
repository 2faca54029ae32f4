#pragma once

#include "referral/Referral.h"
#include "widgets/FontFitting.h"

#include <QWidget>

#include <memory>

namespace Ui {
class PromotionWindow;
}

namespace rori {

class Platform;

// The last window of a run: a message, two links and the refer-a-friend form. It stays on top
// of every other window until the program ends.
class PromotionWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PromotionWindow(Platform &platform, QWidget *parent = nullptr);
    ~PromotionWindow() override;

    // Whether the window has shown a message box: a screen reader has read its texts once
    // already, and is not to read them again when the box closes.
    bool hasShownAMessage() const { return m_messageShown; }

signals:
    // Exit, or the window is closing: the program ends. Never cancelled.
    void endProgram();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setUpReferralForm();
    void submitReferral();
    // Shows a refusal in a message box over the window.
    void refuse(const char *message);

    Platform &m_platform;
    std::unique_ptr<Ui::PromotionWindow> m_ui;
    FontFitting m_fitting;
    Referral::Values m_referral;
    bool m_messageShown = false;
};

} // namespace rori
