#pragma once

#include "referral/Referral.h"

#include <QWidget>

class QGroupBox;
class QPushButton;
class QLineEdit;
class QPlainTextEdit;

namespace rori {

class Platform;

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
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *createReferralForm(QGroupBox *frame);
    void submitReferral();
    const char *placeholderOf(const QObject *field) const;
    QString fieldText(QWidget *field) const;
    void setFieldText(QWidget *field, const QString &text);

    Platform &m_platform;
    QLineEdit *m_nameEdit = nullptr;
    QLineEdit *m_emailEdit = nullptr;
    QPlainTextEdit *m_messageEdit = nullptr;
    QLineEdit *m_friendNameEdit = nullptr;
    QLineEdit *m_friendEmailEdit = nullptr;
    Referral::Values m_referral;
};

} // namespace rori
