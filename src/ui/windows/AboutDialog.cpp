#include "AboutDialog.h"

#include "ProgramIdentity.h"
#include "ui_AboutDialog.h"
#include "website/VendorPages.h"
#include "widgets/Appearance.h"
#include "widgets/ControlStyle.h"
#include "widgets/Controls.h"

namespace rori {

using VendorPages::PageKey;

AboutDialog::AboutDialog(Platform &platform, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_ui(std::make_unique<Ui::AboutDialog>())
{
    m_ui->setupUi(this);
    // The form's name tells this window apart from the others of the same title.
    setWindowRole(objectName());
    setWindowTitle(QString::fromLatin1(WindowTitle));
    setWindowIcon(Appearance::applicationIcon());
    // The form gives the icon a white picture box, the window colour of the desktop the window
    // was laid out for, whatever the palette: it is not drawn straight onto the blue.
    m_ui->iconLabel->setPixmap(windowIcon().pixmap(32, 32));
    m_ui->titleLabel->setText(windowTitle());
    m_ui->homePageLink->setText(
        tr("Click here to visit http://%1").arg(QLatin1StringView(VendorHost)));
    m_fitting.fit(this);
    ControlStyle::applyToControls(this);

    Controls::openPagesFrom(platform, {
                                          {m_ui->homePageLink, PageKey::HomePage},
                                          {m_ui->fullBrandingLink, PageKey::FullyBranded},
                                      });
    connect(m_ui->okButton, &QPushButton::clicked, this, &AboutDialog::accept);

    m_ui->okButton->setFocus();
    Appearance::placeOnScreen(this, parentWidget());
}

AboutDialog::~AboutDialog() = default;

} // namespace rori
