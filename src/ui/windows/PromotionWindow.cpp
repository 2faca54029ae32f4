#include "PromotionWindow.h"

#include "Platform.h"
#include "ProgramIdentity.h"
#include "referral/PromotionChoice.h"
#include "website/VendorPages.h"
#include "widgets/Appearance.h"
#include "widgets/Controls.h"
#include "widgets/LinkLabel.h"
#include "widgets/PromptField.h"
#include "widgets/ScreenReader.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace rori {

using namespace Appearance;
using VendorPages::PageKey;

namespace {

// From the caption's left edge to the downloads frame, less a gap.
constexpr int CaptionRoom = 7320 - 1080 - 120;

QGroupBox *navyFrame(QWidget *parent, const char *name, const char *caption, const QRect &place)
{
    QGroupBox *frame = Controls::frame(parent, name, QString::fromLatin1(caption), place,
                                       verdana(9.75, Bold), Qt::white);
    setBackground(frame, Navy);
    return frame;
}

} // namespace

namespace {

// A screen reader announces a dialog with everything it says, as it does the about window; a
// plain top-level widget is a bare filler to it, which it names and nothing more.
class AccessibleWindow : public QAccessibleWidget
{
public:
    explicit AccessibleWindow(PromotionWindow *window)
        : QAccessibleWidget(window, QAccessible::Dialog)
    { }
};

} // namespace

PromotionWindow::PromotionWindow(Platform &platform, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::WindowStaysOnTopHint)
    , m_platform(platform)
{
    ScreenReader::useInterface<PromotionWindow, AccessibleWindow>();
    // Topmost comes from the window flags, which must be in place before the window is shown.
    Controls::nameWindow(this, "frmPromotion");
    setWindowTitle(QString::fromLatin1(WindowTitle));
    setWindowIcon(applicationIcon());
    setFixedSize(px(11115), px(4725));
    // The font the window is laid out with, whatever the desktop's font is.
    setFont(Appearance::font("MS Sans Serif", 8.25));
    setBackground(this, Qt::white);

    createHeader();
    QPushButton *visit = createVisitButton();
    QPushButton *exit = Controls::button(this, "cmdClose", QStringLiteral("E&xit"),
                                         twips(6000, 2760, 1245, 375), font());
    connect(exit, &QPushButton::clicked, this, &PromotionWindow::endProgram);
    QPushButton *submit = createReferralForm(
        navyFrame(this, "Frame2", "Refer A Friend", twips(120, 3240, 7065, 1455)));
    LinkLabel *goToHome = createDownloadsPanel();

    Controls::chainTabOrder({exit, visit, m_nameEdit, submit, m_emailEdit, m_friendEmailEdit,
                             m_friendNameEdit, m_messageEdit, goToHome});
    exit->setFocus();
}

// The icon, the window's title and the message drawn for this run.
void PromotionWindow::createHeader()
{
    QLabel *icon
        = Controls::label(this, "picPromotionIcon", QString(), twips(360, 120, 540, 540), font());
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(applicationIcon().pixmap(32, 32));
    // The window is white on every palette, so its own texts are black on every palette too.
    // Sized to its text, up to the downloads frame.
    Controls::label(this, "lblPromotionCaption", windowTitle(), twips(1080, 240, CaptionRoom, 0),
                    Appearance::font("MS Sans Serif", 18), Qt::black);

    m_platform.seedRandom();
    const int message = PromotionChoice::promotionMessageIndex(m_platform.nextRandom());
    Controls::label(this, "Label2", PromotionChoice::PromotionMessages[message],
                    twips(120, 840, 6975, 1095), verdana(9.75, Bold), Qt::black);
}

QPushButton *PromotionWindow::createVisitButton()
{
    QPushButton *visit
        = Controls::button(this, "Check1", QStringLiteral("Click Here To Visit VevadedeZaviv Now"),
                           twips(30, 2040, 7185, 555), verdana(14.25));
    visit->setCursor(Qt::PointingHandCursor);
    // Dark blue on the button face of the desktop the window was laid out for, whatever the
    // palette's buttons look like.
    QPalette visitPalette = visit->palette();
    visitPalette.setColor(QPalette::ButtonText, DarkBlue);
    visitPalette.setColor(QPalette::Button, ButtonFace);
    visit->setPalette(visitPalette);
    // A plain push button: it never stays ticked, so each click opens the page exactly once.
    Controls::openPagesFrom(m_platform, {{visit, PageKey::HomePage}});
    return visit;
}

// The vendor's other programs: a text and a link; gives the link.
LinkLabel *PromotionWindow::createDownloadsPanel()
{
    QGroupBox *downloads
        = navyFrame(this, "Frame6", "Download Dezezuve Softwares", twips(7320, 120, 3735, 4575));
    // Read with the window as it opens, as the message above is.
    Controls::windowText(
        downloads, "Label3",
        QStringLiteral("If you have enjoyed this software you will surely be "
                       "interested in our other Dezezuve Softwares. From a single "
                       "software, we have now grown to become the world\u2019s "
                       "largest resource of dezezuve softwares. Be it astrology, "
                       "psychic, tarot, numerology or occult, we have programs in all "
                       "fields thus giving our users a wide choice depending on their "
                       "interests.")
            + QString(61, u' ')
            + QStringLiteral("All the programs in the Dezezuve Softwares suite are "
                             "simple and easy to use. They are not only fun to use "
                             "but also very informative. Try them out today and share "
                             "your experience with your friends and family. "),
        twips(120, 360, 3495, 3855), verdana(9), Qt::white);
    LinkLabel *goToHome = Controls::link(
        downloads, "lblGoToHome", QStringLiteral("Click Here To Visit Dezezuve Softwares"),
        twips(75, 4250, 0, 0), verdana(9, Bold | Underlined), Yellow);
    Controls::openPagesFrom(m_platform, {{goToHome, PageKey::Daderividuvavarez}});
    return goToHome;
}

QPushButton *PromotionWindow::createReferralForm(QGroupBox *frame)
{
    using namespace Referral;
    // The text boxes take the window's own font, not the frame's caption font.
    auto field = [this, frame](const char *name, const char *prompt, const QRect &place) {
        auto *field = new PromptLineEdit(QString::fromLatin1(prompt), frame);
        Controls::place(field, name, place, font());
        return field;
    };
    m_nameEdit = field("txtName", NamePlaceholder, twips(85, 360, 3375, 285));
    m_emailEdit = field("txtEmail", EmailPlaceholder, twips(3600, 360, 3375, 285));
    m_friendNameEdit = field("txtFriendName", FriendNamePlaceholder, twips(85, 720, 3375, 285));
    m_friendEmailEdit
        = field("txtFriendEmail", FriendEmailPlaceholder, twips(3600, 720, 3375, 285));
    for (PromptLineEdit *email : {m_emailEdit, m_friendEmailEdit}) {
        email->setRefusedKeys(&Referral::refusesKey);
        connect(email, &PromptLineEdit::keyRefused, this, [this, email] {
            Controls::showRefusal(m_platform, Referral::SpaceInEmailMessage, this);
            email->setFocus();
        });
    }

    // Deliberately below the frame's visible area: unseen, but reachable with Tab.
    // No longer than the referral address can carry, counted as the address counts it: a longer
    // message could never be sent. Each line break is sent as CR LF.
    m_messageEdit = new PromptTextEdit(
        QString::fromLatin1(MessagePlaceholder), longestField(),
        [](char32_t c) {
            return c == U'\n' ? addressBytes(U'\r') + addressBytes(U'\n') : addressBytes(c);
        },
        frame);
    Controls::place(m_messageEdit, "txtMessage", twips(4800, 3600, 1815, 495), font());
    m_messageEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_messageEdit->setTabChangesFocus(true);
    m_messageEdit->setFormText(QString::fromLatin1(MessagePlaceholder) + QLatin1StringView("\r\n"));

    QPushButton *submit
        = Controls::button(frame, "cmdSubmit", QStringLiteral("Refer A Friend &Now"),
                           twips(1920, 1080, 3375, 285), verdana(8.25, Bold));
    Controls::pressOncePerKey(submit);
    connect(submit, &QPushButton::clicked, this, &PromotionWindow::submitReferral);
    return submit;
}

void PromotionWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit endProgram();
}

void PromotionWindow::submitReferral()
{
    const Referral::Fields fields{m_nameEdit->text(), m_emailEdit->text(),
                                  m_messageEdit->formText(), m_friendNameEdit->text(),
                                  m_friendEmailEdit->text()};
    const Referral::Outcome outcome = Referral::submit(fields, m_referral);
    if (outcome.message) {
        Controls::showRefusal(m_platform, outcome.message, this);
        return;
    }
    Referral::openReferral(m_platform, outcome.address);
}

} // namespace rori
