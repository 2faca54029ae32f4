/*
 * Builds the about dialog by hand at a fixed size: icon and title, two wrapped paragraphs, two
 * links that open vendor pages through modHelp, a red rule and an OK button. The helpers label and
 * link make named, styled labels. OK accepts the dialog, while the links leave it open.
 */
#include "frmAbout.h"

#include "modHelp.h"
#include "platform/AppIdentity.h"
#include "platform/Appearance.h"
#include "platform/LinkLabel.h"

#include <QLabel>
#include <QPushButton>

namespace rori {

using namespace Appearance;

namespace {

// Returns a label with its text, name, font and colour set but no position; the caller places and
// sizes it.
QLabel *label(QWidget *parent, const char *name, const char *text, const QFont &font,
              const QColor &colour)
{
    auto *l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(QLatin1StringView(name));
    l->setFont(font);
    setTextColour(l, colour);
    return l;
}

// Unlike label, this helper places the link itself and sizes it to its text, in the font and
// colour both links share.
LinkLabel *link(QWidget *parent, const char *name, const QString &text, int left, int top)
{
    auto *l = new LinkLabel(text, parent);
    l->setObjectName(QLatin1StringView(name));
    l->setFont(verdana(8.25, false, true));
    setTextColour(l, LightCyan);
    l->move(px(left), px(top));
    l->adjustSize();
    return l;
}

} // namespace

frmAbout::frmAbout(Platform &platform, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_platform(platform)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QString::fromLatin1(WindowTitle));
    setWindowIcon(applicationIcon());
    setFixedSize(px(7035), px(3375));
    setFont(verdana(8.25));
    setBackground(this, DarkBlue);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(twips(120, 150, 480, 480));
    picIcon->setPixmap(applicationIcon().pixmap(32, 32));

    Label2 = label(this, "Label2", WindowTitle, verdana(12, true), LightCyan);
    Label2->move(px(720), px(360));
    Label2->adjustSize();

    Label1 = label(this, "Label1",
                   "DU Vazavazuder Aror Erovidudad is an easy to use health software that "
                   "calculates your cholesterol levels and your risk of having a heart attack in "
                   "the next ten years based on certain values. This software can be used as a "
                   "diagnostic tool to take precautions in advance.",
                   verdana(8.25), LightMagenta);
    // Wrapping to the box's width and aligning top-left make the paragraph start at the box's
    // corner.
    Label1->setGeometry(twips(120, 750, 6885, 975));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblHomePage = link(this, "lblHomePage",
                       QLatin1StringView("Click here to visit http://%1").arg(modHelp::VendorHost),
                       2955, 1725);
    connect(lblHomePage, &LinkLabel::clicked, this, &frmAbout::lblHomePage_Click);

    Label3 = label(this, "Label3",
                   "Home Business Opportunity. Start your own Internet business and make money "
                   "online. Get this software fully branded for your website.",
                   verdana(8.25, true), LightMagenta);
    Label3->setGeometry(twips(120, 2040, 6885, 435));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblCoBrand
        = link(this, "lblCoBrand", QStringLiteral("Click here for more details."), 4650, 2475);
    connect(lblCoBrand, &LinkLabel::clicked, this, &frmAbout::lblCoBrand_Click);

    Line2 = new QFrame(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    // width() is read after setFixedSize, so the rule spans the whole dialog. Being two pixels
    // tall from one pixel above px(2880), it straddles that mark.
    Line2->setGeometry(0, px(2880) - 1, width(), 2);
    setBackground(Line2, QColor(255, 0, 0));

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twips(5745, 3000, 1260, 345));
    // As the default button, OK is what Enter presses in the dialog when no other control takes
    // the key.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    // Tab runs from OK to the co-brand link and then to the home-page link, moving up the dialog.
    setTabOrder(cmdOK, lblCoBrand);
    setTabOrder(lblCoBrand, lblHomePage);
    // Focus starts on OK, so Enter or Space closes the dialog at once.
    cmdOK->setFocus();
    centreOnScreen(this);
}

void frmAbout::cmdOK_Click()
{
    accept();
}

void frmAbout::lblHomePage_Click()
{
    modHelp::OpenVendorPage(m_platform, modHelp::PageKey::HomePage);
}

// The co-brand link opens the fully branded page, the same key AboutDialog uses for its branding
// link.
void frmAbout::lblCoBrand_Click()
{
    modHelp::OpenVendorPage(m_platform, modHelp::PageKey::FullyBranded);
}

} // namespace rori
