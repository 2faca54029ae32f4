#include "PromotionWindow.h"

#include "Platform.h"
#include "ProgramIdentity.h"
#include "referral/PromotionChoice.h"
#include "vendor/VendorPages.h"
#include "widgets/Appearance.h"
#include "widgets/BoundedTextEdit.h"
#include "widgets/Controls.h"
#include "widgets/LinkLabel.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace rori {

using namespace Appearance;
using VendorPages::PageKey;

namespace {

constexpr QColor Navy{0, 0, 128};
constexpr QColor Yellow{255, 255, 0};

QGroupBox *navyFrame(QWidget *parent, const char *name, const char *caption, const QRect &place)
{
    QGroupBox *frame = Controls::frame(parent, name, QString::fromLatin1(caption), place,
                                       verdana(9.75, true), Qt::white);
    setBackground(frame, Navy);
    return frame;
}

} // namespace

PromotionWindow::PromotionWindow(Platform &platform, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::WindowStaysOnTopHint)
    , m_platform(platform)
{
    // Topmost comes from the window flags, which must be in place before the window is shown.
    setObjectName(QStringLiteral("frmPromotion"));
    const QString title = QString::fromLatin1(WindowTitle);
    setWindowTitle(title);
    setWindowIcon(applicationIcon());
    setFixedSize(px(11115), px(4725));
    // The font the window is laid out with, whatever the desktop's font is.
    setFont(Appearance::font("MS Sans Serif", 8.25));
    setBackground(this, Qt::white);

    QLabel *icon
        = Controls::label(this, "picPromotionIcon", QString(), twips(360, 120, 540, 540), font());
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(applicationIcon().pixmap(32, 32));
    // The window is white on every palette, so its own texts are black on every palette too.
    Controls::label(this, "lblPromotionCaption", title, twips(1080, 240, 0, 0),
                    Appearance::font("MS Sans Serif", 18), Qt::black);

    m_platform.seedRandom();
    const int message = PromotionChoice::promotionMessageIndex(m_platform.nextRandom());
    Controls::label(this, "Label2", PromotionChoice::PromotionMessages[message],
                    twips(120, 840, 6975, 1095), verdana(9.75, true), Qt::black);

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

    QPushButton *exit = Controls::button(this, "cmdClose", QStringLiteral("E&xit"),
                                         twips(6000, 2760, 1245, 375), font());
    connect(exit, &QPushButton::clicked, this, &PromotionWindow::endProgram);

    QGroupBox *referFrame
        = navyFrame(this, "Frame2", "Refer A Friend", twips(120, 3240, 7065, 1455));
    QGroupBox *downloads
        = navyFrame(this, "Frame6", "Download Dezezuve Softwares", twips(7320, 120, 3735, 4575));
    Controls::label(downloads, "Label3",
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
    LinkLabel *goToHome = Controls::link(downloads, "lblGoToHome",
                                         QStringLiteral("Click Here To Visit Dezezuve Softwares"),
                                         twips(75, 4250, 0, 0), verdana(9, true, true), Yellow);

    // The visit button is a plain push button: it never stays ticked, so each click opens the
    // page exactly once.
    Controls::openPagesFrom(m_platform, {
                                            {visit, PageKey::HomePage},
                                            {goToHome, PageKey::Daderividuvavarez},
                                        });

    QPushButton *submit = createReferralForm(referFrame);
    Controls::chainTabOrder({exit, visit, m_nameEdit, submit, m_emailEdit, m_friendEmailEdit,
                             m_friendNameEdit, m_messageEdit, goToHome});

    exit->setFocus();
}

QPushButton *PromotionWindow::createReferralForm(QGroupBox *frame)
{
    using namespace Referral;
    auto field = [this, frame](const char *name, const char *placeholder, const QRect &place) {
        // Not the frame's caption font.
        QLineEdit *box = Controls::lineEdit(frame, name, QString::fromLatin1(placeholder), place,
                                            verdana(8.25));
        box->setAccessibleName(QString::fromLatin1(placeholder));
        box->installEventFilter(this);
        return box;
    };
    m_nameEdit = field("txtName", NamePlaceholder, twips(85, 360, 3375, 285));
    m_emailEdit = field("txtEmail", EmailPlaceholder, twips(3600, 360, 3375, 285));
    m_friendNameEdit = field("txtFriendName", FriendNamePlaceholder, twips(85, 720, 3375, 285));
    m_friendEmailEdit
        = field("txtFriendEmail", FriendEmailPlaceholder, twips(3600, 720, 3375, 285));

    // Deliberately below the frame's visible area: unseen, but reachable with Tab.
    // No longer than the referral address can carry: a longer message could never be sent.
    m_messageEdit = new BoundedTextEdit(longestField(), frame);
    m_messageEdit->setObjectName(QStringLiteral("txtMessage"));
    m_messageEdit->setGeometry(twips(4800, 3600, 1815, 495));
    m_messageEdit->setFont(verdana(8.25));
    m_messageEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_messageEdit->setTabChangesFocus(true);
    m_messageEdit->setAccessibleName(QString::fromLatin1(MessagePlaceholder));
    m_messageEdit->installEventFilter(this);
    setFieldText(m_messageEdit,
                 QString::fromLatin1(MessagePlaceholder) + QLatin1StringView("\r\n"));

    QPushButton *submit
        = Controls::button(frame, "cmdSubmit", QStringLiteral("Refer A Friend &Now"),
                           twips(1920, 1080, 3375, 285), verdana(8.25, true));
    connect(submit, &QPushButton::clicked, this, &PromotionWindow::submitReferral);
    return submit;
}

void PromotionWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit endProgram();
}

bool PromotionWindow::eventFilter(QObject *watched, QEvent *event)
{
    const char *placeholder = placeholderOf(watched);
    if (!placeholder)
        return QWidget::eventFilter(watched, event);
    auto *field = static_cast<QWidget *>(watched);

    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Switching to another program or opening a context menu is no move between fields.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        const QString trimmed = Referral::trim(fieldText(field));
        if (event->type() == QEvent::FocusIn && trimmed == QLatin1StringView(placeholder))
            setFieldText(field, QString());
        else if (event->type() == QEvent::FocusOut && trimmed.isEmpty())
            setFieldText(field, QString::fromLatin1(placeholder));
        break;
    }
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool emailField = field == m_emailEdit || field == m_friendEmailEdit;
        if (emailField && !key->text().isEmpty()
            && Referral::refusesKey(key->text().front().unicode())) {
            Controls::showRefusal(m_platform, Referral::SpaceInEmailMessage, this);
            field->setFocus();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

const char *PromotionWindow::placeholderOf(const QObject *field) const
{
    using namespace Referral;
    if (field == m_nameEdit)
        return NamePlaceholder;
    if (field == m_emailEdit)
        return EmailPlaceholder;
    if (field == m_messageEdit)
        return MessagePlaceholder;
    if (field == m_friendNameEdit)
        return FriendNamePlaceholder;
    if (field == m_friendEmailEdit)
        return FriendEmailPlaceholder;
    return nullptr;
}

QString PromotionWindow::fieldText(QWidget *field) const
{
    if (field == m_messageEdit) {
        // Line breaks in the message are carriage return and line feed.
        return m_messageEdit->toPlainText().replace(u'\n', QLatin1StringView("\r\n"));
    }
    return static_cast<QLineEdit *>(field)->text();
}

void PromotionWindow::setFieldText(QWidget *field, const QString &text)
{
    if (field == m_messageEdit)
        m_messageEdit->setPlainText(text);
    else
        static_cast<QLineEdit *>(field)->setText(text);
}

void PromotionWindow::submitReferral()
{
    const Referral::Fields fields{fieldText(m_nameEdit), fieldText(m_emailEdit),
                                  fieldText(m_messageEdit), fieldText(m_friendNameEdit),
                                  fieldText(m_friendEmailEdit)};
    const Referral::Outcome outcome = Referral::submit(fields, m_referral);
    if (outcome.message) {
        Controls::showRefusal(m_platform, outcome.message, this);
        return;
    }
    Referral::openReferral(m_platform, outcome.address);
}

} // namespace rori
