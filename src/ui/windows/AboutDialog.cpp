#include "AboutDialog.h"

#include "ProgramIdentity.h"
#include "website/VendorPages.h"
#include "widgets/Appearance.h"
#include "widgets/Controls.h"
#include "widgets/LinkLabel.h"

#include <QLabel>
#include <QPushButton>

namespace rori {

using namespace Appearance;
using VendorPages::PageKey;

AboutDialog::AboutDialog(Platform &platform, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    Controls::nameWindow(this, "frmAbout");
    setWindowTitle(QString::fromLatin1(WindowTitle));
    setWindowIcon(applicationIcon());
    setFixedSize(px(7035), px(3375));
    setFont(verdana(8.25));
    setBackground(this, DarkBlue);

    QLabel *icon = Controls::label(this, "picIcon", QString(), twips(120, 150, 480, 480), font());
    icon->setPixmap(applicationIcon().pixmap(32, 32));
    // A picture box in the window colour of the desktop the window was laid out for, whatever
    // the palette: the icon is not drawn straight onto the blue.
    setBackground(icon, Qt::white);

    Controls::label(this, "Label2", QString::fromLatin1(WindowTitle), twips(720, 360, 0, 0),
                    verdana(12, Bold), LightCyan);
    Controls::label(this, "Label1",
                    QStringLiteral("DU Vazavazuder Aror Erovidudad is an easy to use health "
                                   "software that calculates your cholesterol levels and your "
                                   "risk of having a heart attack in the next ten years based on "
                                   "certain values. This software can be used as a diagnostic "
                                   "tool to take precautions in advance."),
                    twips(120, 750, 6885, 975), verdana(8.25), LightMagenta);

    const QFont linkFont = verdana(8.25, Underlined);
    LinkLabel *homePage = Controls::link(
        this, "lblHomePage",
        QLatin1StringView("Click here to visit http://%1").arg(QLatin1StringView(VendorHost)),
        twips(2955, 1725, 0, 0), linkFont, LightCyan);

    Controls::label(this, "Label3",
                    QStringLiteral("Home Business Opportunity. Start your own Internet business "
                                   "and make money online. Get this software fully branded for "
                                   "your website."),
                    twips(120, 2040, 6885, 435), verdana(8.25, Bold), LightMagenta);
    LinkLabel *fullBrand
        = Controls::link(this, "lblCoBrand", QStringLiteral("Click here for more details."),
                         twips(4650, 2475, 0, 0), linkFont, LightCyan);
    Controls::openPagesFrom(platform, {
                                          {homePage, PageKey::HomePage},
                                          {fullBrand, PageKey::FullyBranded},
                                      });

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line2"));
    line->setGeometry(0, px(2880) - 1, width(), 2);
    setBackground(line, Red);

    QPushButton *ok = Controls::button(this, "cmdOK", QStringLiteral("OK"),
                                       twips(5745, 3000, 1260, 345), font());
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &AboutDialog::accept);

    Controls::chainTabOrder({ok, fullBrand, homePage});
    ok->setFocus();
    centreOnScreen(this, parentWidget());
}

} // namespace rori
