/*
 * Builds the promotion window in code, at fixed positions and sizes, and connects its buttons and
 * link to the vendor pages and its Exit button and closing to the endProgram signal. The
 * constructor creates every widget and the referral form, chains the tab order, and only then
 * calls Form_Load, which fills the caption, the icon and a randomly chosen message into widgets
 * that must already exist. The five referral fields share one event filter that shows or hides
 * their placeholder text and refuses a space in the two email fields. Submitting passes the field
 * texts to modTellAFriend, which keeps them in m_referral.
 */
#include "frmPromotion.h"

#include "PromotionChoice.h"
#include "platform/AppIdentity.h"
#include "platform/Appearance.h"
#include "platform/LinkLabel.h"
#include "platform/Platform.h"
#include "web/modHelp.h"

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

namespace {

constexpr QColor Navy{0, 0, 128};
constexpr QColor Yellow{255, 255, 0};

// Makes a captioned group box with a white caption on navy. Its bold caption font passes down to
// any child that sets no font of its own, which is why each child sets one.
QGroupBox *navyFrame(QWidget *parent, const char *name, const char *caption, const QRect &geometry)
{
    auto *frame = new QGroupBox(QString::fromLatin1(caption), parent);
    frame->setObjectName(QLatin1StringView(name));
    frame->setGeometry(geometry);
    frame->setFont(verdana(9.75, true));
    setBackground(frame, Navy);
    setTextColour(frame, Qt::white);
    return frame;
}

} // namespace

// With CustomizeWindowHint, Qt uses only the hints listed here, so the frame has a title, a system
// menu and a close button but no minimise or maximise button.
frmPromotion::frmPromotion(Platform &platform, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::WindowStaysOnTopHint)
    , m_platform(platform)
{
    setObjectName(QStringLiteral("frmPromotion"));
    // A fixed size: the children are placed at absolute positions and nothing reflows if the
    // window is resized.
    setFixedSize(px(11115), px(4725));
    setBackground(this, Qt::white);

    picPromotionIcon = new QLabel(this);
    picPromotionIcon->setObjectName(QStringLiteral("picPromotionIcon"));
    picPromotionIcon->setGeometry(twips(360, 120, 540, 540));
    picPromotionIcon->setAlignment(Qt::AlignCenter);

    lblPromotionCaption = new QLabel(this);
    lblPromotionCaption->setObjectName(QStringLiteral("lblPromotionCaption"));
    lblPromotionCaption->move(px(1080), px(240));
    lblPromotionCaption->setFont(Appearance::font("MS Sans Serif", 18));

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(twips(120, 840, 6975, 1095));
    Label2->setFont(verdana(9.75, true));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Check1 = new QPushButton(QStringLiteral("Click Here To Visit VevadedeZaviv Now"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(twips(30, 2040, 7185, 555));
    Check1->setFont(verdana(14.25));
    Check1->setCursor(Qt::PointingHandCursor);
    QPalette check1Palette = Check1->palette();
    check1Palette.setColor(QPalette::ButtonText, DarkBlue);
    Check1->setPalette(check1Palette);
    // Check1 is an ordinary push button, so each click opens the page once.
    connect(Check1, &QPushButton::clicked, this, &frmPromotion::Check1_Click);

    cmdClose = new QPushButton(QStringLiteral("E&xit"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(twips(6000, 2760, 1245, 375));
    // The click is connected straight to the endProgram signal, so Exit ends the program without
    // closing the window itself.
    connect(cmdClose, &QPushButton::clicked, this, &frmPromotion::endProgram);

    Frame2 = navyFrame(this, "Frame2", "Refer A Friend", twips(120, 3240, 7065, 1455));
    Frame6 = navyFrame(this, "Frame6", "Download Dezezuve Softwares", twips(7320, 120, 3735, 4575));

    // The two paragraphs are joined by a run of 61 spaces rather than a line break, and word
    // wrapping lays that run out as it does any other text.
    Label3 = new QLabel(QStringLiteral("If you have enjoyed this software you will surely be "
                                       "interested in our other Dezezuve Softwares. From a single "
                                       "software, we have now grown to become the world\u2019s "
                                       "largest resource of dezezuve softwares. Be it astrology, "
                                       "psychic, tarot, numerology or occult, we have programs in "
                                       "all fields thus giving our users a wide choice depending "
                                       "on their interests.")
                            + QString(61, u' ')
                            + QStringLiteral("All the programs in the Dezezuve Softwares suite "
                                             "are simple and easy to use. They are not only fun "
                                             "to use but also very informative. Try them out "
                                             "today and share your experience with your friends "
                                             "and family. "),
                        Frame6);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(twips(120, 360, 3495, 3855));
    Label3->setFont(verdana(9));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(Label3, Qt::white);

    lblGoToHome = new LinkLabel(QStringLiteral("Click Here To Visit Dezezuve Softwares"), Frame6);
    lblGoToHome->setObjectName(QStringLiteral("lblGoToHome"));
    lblGoToHome->move(px(75), px(4250));
    lblGoToHome->setFont(verdana(9, true, true));
    setTextColour(lblGoToHome, Yellow);
    // Called after the text and font are set, so the label's size fits the final text.
    lblGoToHome->adjustSize();
    connect(lblGoToHome, &LinkLabel::clicked, this, &frmPromotion::lblGoToHome_Click);

    createReferralForm();

    // Each widget is chained to the next one in the list: Tab goes from cmdClose to Check1, then
    // to txtName, and so on until lblGoToHome.
    QWidget *const order[]{cmdClose,       Check1,        txtName,    cmdSubmit,  txtEmail,
                           txtFriendEmail, txtFriendName, txtMessage, lblGoToHome};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Runs after every widget has been created, because Form_Load writes into the caption, icon
    // and message labels.
    Form_Load();
    centreOnScreen(this);
    // Exit has the focus at first, so Enter or Space on an untouched window ends the program
    // rather than opening a page.
    cmdClose->setFocus();
}

void frmPromotion::createReferralForm()
{
    using namespace modTellAFriend;
    // Each field starts out holding its placeholder as real text. The accessible name gives the
    // field a name even after that text is cleared. The event filter hands focus and key events
    // for the field to eventFilter.
    auto field = [this](const char *name, const char *placeholder, const QRect &geometry) {
        auto *box = new QLineEdit(QString::fromLatin1(placeholder), Frame2);
        box->setObjectName(QLatin1StringView(name));
        box->setGeometry(geometry);
        box->setFont(verdana(8.25)); // not the frame's caption font
        box->setAccessibleName(QString::fromLatin1(placeholder));
        box->installEventFilter(this);
        return box;
    };
    txtName = field("txtName", NamePlaceholder, twips(85, 360, 3375, 285));
    txtEmail = field("txtEmail", EmailPlaceholder, twips(3600, 360, 3375, 285));
    txtFriendName = field("txtFriendName", FriendNamePlaceholder, twips(85, 720, 3375, 285));
    txtFriendEmail = field("txtFriendEmail", FriendEmailPlaceholder, twips(3600, 720, 3375, 285));

    // Deliberately below the frame's visible area: unseen, but reachable with Tab.
    txtMessage = new QPlainTextEdit(Frame2);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setGeometry(twips(4800, 3600, 1815, 495));
    txtMessage->setFont(verdana(8.25));
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMessage->setTabChangesFocus(true);
    txtMessage->setAccessibleName(QString::fromLatin1(MessagePlaceholder));
    txtMessage->installEventFilter(this);
    setFieldText(txtMessage, QString::fromLatin1(MessagePlaceholder) + QLatin1StringView("\r\n"));

    cmdSubmit = new QPushButton(QStringLiteral("Refer A Friend &Now"), Frame2);
    cmdSubmit->setObjectName(QStringLiteral("cmdSubmit"));
    cmdSubmit->setGeometry(twips(1920, 1080, 3375, 285));
    cmdSubmit->setFont(verdana(8.25, true));
    connect(cmdSubmit, &QPushButton::clicked, this, &frmPromotion::cmdSubmit_Click);
}

void frmPromotion::Form_Load()
{
    const QString title = QString::fromLatin1(WindowTitle);
    setWindowTitle(title);
    lblPromotionCaption->setText(title);
    lblPromotionCaption->adjustSize();

    setWindowIcon(applicationIcon());
    picPromotionIcon->setPixmap(applicationIcon().pixmap(32, 32));

    // The generator is seeded before the value is drawn, so the message chosen can change from one
    // run to the next.
    m_platform.seedRandom();
    Label2->setText(PromotionChoice::PromotionMessages[PromotionChoice::promotionMessageIndex(
        m_platform.nextRandom())]);
    // Topmost comes from the window flags, which must be in place before the window is shown.
}

void frmPromotion::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit endProgram();
}

// Objects that are not among the five referral fields, including objects that are not widgets, go
// straight to the base class.
bool frmPromotion::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QWidget *>(watched);
    const char *placeholder = field ? placeholderOf(field) : nullptr;
    if (!placeholder)
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Switching to another program or opening a context menu is no move between fields.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        const QString trimmed = modTellAFriend::Trim(fieldText(field));
        // When a field that shows only its placeholder gets focus, it is emptied for typing. When
        // focus leaves a field that holds nothing but spaces, the placeholder comes back. For
        // example, leaving txtName with "   " in it restores its placeholder.
        if (event->type() == QEvent::FocusIn && trimmed == QLatin1StringView(placeholder))
            setFieldText(field, QString());
        else if (event->type() == QEvent::FocusOut && trimmed.isEmpty())
            setFieldText(field, QString::fromLatin1(placeholder));
        break;
    }
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only the first character of the key's text is tested, and only a space is refused.
        const bool emailField = field == txtEmail || field == txtFriendEmail;
        if (emailField && !key->text().isEmpty()
            && modTellAFriend::refusesKey(key->text().front().unicode())) {
            m_platform.messageBox(QString::fromLatin1(modTellAFriend::SpaceInEmailMessage),
                                  QString::fromLatin1(ApplicationTitle), MessageIcon::Critical,
                                  MessageButtons::Ok, this);
            // Focus goes back to the field after the message box, and returning true drops the
            // key, so the space never reaches the field.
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

const char *frmPromotion::placeholderOf(QWidget *field) const
{
    using namespace modTellAFriend;
    if (field == txtName)
        return NamePlaceholder;
    if (field == txtEmail)
        return EmailPlaceholder;
    if (field == txtMessage)
        return MessagePlaceholder;
    if (field == txtFriendName)
        return FriendNamePlaceholder;
    if (field == txtFriendEmail)
        return FriendEmailPlaceholder;
    return nullptr;
}

// The field must be txtMessage or one of the four line edits, because anything else is cast to
// QLineEdit.
QString frmPromotion::fieldText(QWidget *field) const
{
    if (field == txtMessage) {
        // Line breaks in the message are carriage return and line feed.
        return txtMessage->toPlainText().replace(u'\n', QLatin1StringView("\r\n"));
    }
    return static_cast<QLineEdit *>(field)->text();
}

void frmPromotion::setFieldText(QWidget *field, const QString &text)
{
    if (field == txtMessage)
        txtMessage->setPlainText(text);
    else
        static_cast<QLineEdit *>(field)->setText(text);
}

void frmPromotion::cmdSubmit_Click()
{
    const modTellAFriend::Fields fields{fieldText(txtName), fieldText(txtEmail),
                                        fieldText(txtMessage), fieldText(txtFriendName),
                                        fieldText(txtFriendEmail)};
    // Submit trims the texts and stores them in m_referral even when it refuses them. A message
    // means the user is told and nothing is opened.
    const modTellAFriend::Outcome outcome = modTellAFriend::Submit(fields, m_referral);
    if (outcome.message) {
        m_platform.messageBox(QString::fromLatin1(outcome.message),
                              QString::fromLatin1(ApplicationTitle), MessageIcon::Critical,
                              MessageButtons::Ok, this);
        return;
    }
    modTellAFriend::OpenReferralAddress(m_platform, outcome.address);
}

void frmPromotion::Check1_Click()
{
    // A plain push button: it never stays ticked, so each click opens the page exactly once.
    modHelp::OpenVendorPage(m_platform, modHelp::PageKey::HomePage);
}

void frmPromotion::lblGoToHome_Click()
{
    // This link opens a different vendor page from the one Check1 opens.
    modHelp::OpenVendorPage(m_platform, modHelp::PageKey::Daderividuvavarez);
}

} // namespace rori
