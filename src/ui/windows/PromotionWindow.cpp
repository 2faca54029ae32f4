#include "PromotionWindow.h"

#include "Platform.h"
#include "ProgramIdentity.h"
#include "Translation.h"
#include "referral/PromotionChoice.h"
#include "ui_PromotionWindow.h"
#include "website/VendorPages.h"
#include "widgets/Appearance.h"
#include "widgets/ControlStyle.h"
#include "widgets/Controls.h"
#include "widgets/ScreenReader.h"

#include <QAccessibleWidget>
#include <QCloseEvent>

namespace rori {

using VendorPages::PageKey;

namespace {

// A screen reader announces a dialog with everything it says, as it does the about window; a
// plain top-level window is a frame to it, which it names and nothing more. The window is a
// dialog until it shows a message box: back from the box, the user hears where the focus is,
// not the whole window again.
class AccessibleWindow : public QAccessibleWidget
{
public:
    explicit AccessibleWindow(PromotionWindow *window)
        : QAccessibleWidget(window,
                            window->hasShownAMessage() ? QAccessible::Window : QAccessible::Dialog)
    { }
};

} // namespace

PromotionWindow::PromotionWindow(Platform &platform, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::WindowStaysOnTopHint)
    , m_platform(platform)
    , m_ui(std::make_unique<Ui::PromotionWindow>())
{
    ScreenReader::useInterface<PromotionWindow, AccessibleWindow>();
    // Topmost comes from the window flags, which must be in place before the window is shown.
    m_ui->setupUi(this);
    // The form's name tells this window apart from the others of the same title.
    setWindowRole(objectName());
    setWindowTitle(QString::fromLatin1(WindowTitle));
    setWindowIcon(Appearance::applicationIcon());
    m_ui->iconLabel->setPixmap(windowIcon().pixmap(32, 32));
    m_ui->titleLabel->setText(windowTitle());
    m_platform.seedRandom();
    const int message = PromotionChoice::promotionMessageIndex(m_platform.nextRandom());
    m_ui->messageLabel->setText(translated(PromotionChoice::PromotionMessages[message].data()));
    setUpReferralForm();
    m_fitting.fit(this);
    ControlStyle::applyToControls(this);

    // The visit button is a plain push button: it never stays ticked, so each click opens the
    // page exactly once.
    Controls::openPagesFrom(m_platform, {
                                            {m_ui->visitForumButton, PageKey::HomePage},
                                            {m_ui->downloadsLink, PageKey::Daderividuvavarez},
                                        });
    connect(m_ui->exitButton, &QPushButton::clicked, this, &PromotionWindow::endProgram);
    Controls::pressOncePerKey(m_ui->referButton);
    connect(m_ui->referButton, &QPushButton::clicked, this, &PromotionWindow::submitReferral);
    m_ui->exitButton->setFocus();
}

PromotionWindow::~PromotionWindow() = default;

void PromotionWindow::setUpReferralForm()
{
    using namespace Referral;
    m_ui->nameEdit->setPrompt(translated(NamePlaceholder));
    m_ui->emailEdit->setPrompt(translated(EmailPlaceholder));
    m_ui->friendNameEdit->setPrompt(translated(FriendNamePlaceholder));
    m_ui->friendEmailEdit->setPrompt(translated(FriendEmailPlaceholder));
    for (PromptLineEdit *email : {m_ui->emailEdit, m_ui->friendEmailEdit}) {
        email->setRefusedKeys(&Referral::refusesKey);
        connect(email, &PromptLineEdit::keyRefused, this, [this, email] {
            refuse(Referral::SpaceInEmailMessage);
            email->setFocus();
        });
    }

    // Deliberately below the frame's visible area: unseen, but reachable with Tab.
    // No longer than the referral address can carry, counted as the address counts it: a longer
    // message could never be sent. Each line break is sent as CR LF.
    PromptTextEdit *message = m_ui->messageEdit;
    message->setPrompt(translated(MessagePlaceholder));
    message->setCapacity(longestField(), [](char32_t c) {
        return c == U'\n' ? addressBytes(U'\r') + addressBytes(U'\n') : addressBytes(c);
    });
    message->setFormText(translated(MessagePlaceholder) + QLatin1StringView("\r\n"));
}

void PromotionWindow::refuse(const char *message)
{
    if (!m_messageShown) {
        m_messageShown = true;
        // The window is a frame from now on, to a reader that knows it as a dialog.
        ScreenReader::renewObjects(this);
    }
    Controls::showRefusal(m_platform, message, this);
}

void PromotionWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit endProgram();
}

void PromotionWindow::submitReferral()
{
    const Referral::Fields fields{m_ui->nameEdit->text(), m_ui->emailEdit->text(),
                                  m_ui->messageEdit->formText(), m_ui->friendNameEdit->text(),
                                  m_ui->friendEmailEdit->text()};
    const Referral::Outcome outcome = Referral::submit(fields, m_referral);
    if (outcome.message) {
        refuse(outcome.message);
        return;
    }
    Referral::openReferral(m_platform, outcome.address);
}

} // namespace rori
