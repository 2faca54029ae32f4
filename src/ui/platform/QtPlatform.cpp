#include "QtPlatform.h"

#include "SettingsStore.h"
#include "widgets/Appearance.h"
#include "widgets/ControlStyle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGridLayout>
#include <QMessageBox>

namespace rori {

namespace {

QString applicationKey()
{
    return QCoreApplication::applicationName();
}

} // namespace

QtPlatform::QtPlatform() = default;

QtPlatform::~QtPlatform() = default;

MessageAnswer QtPlatform::messageBox(const QString &text, const QString &caption, MessageIcon icon,
                                     MessageButtons buttons, QObject *owner)
{
    auto *parent = qobject_cast<QWidget *>(owner);
    // A lone carriage return breaks the line on the desktop the texts were written for.
    QString shown = text;
    shown.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n")).replace(u'\r', u'\n');

    QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical
                                                  : QMessageBox::Information,
                    caption, shown, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    // Room for the whole caption in the title bar: Qt allows for it in the title font of a
    // desktop's own decorations, but its own decorations (Wayland without server-side ones)
    // centre a bold title between buttons, and cut a longer one at both ends.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        QFont title = QApplication::font();
        title.setBold(true);
        const QFontMetrics metrics(title);
        const int buttons = 2 * 4 * metrics.height(); // three buttons and a margin, each side
        grid->addItem(new QSpacerItem(metrics.horizontalAdvance(caption) + buttons, 0,
                                      QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    ControlStyle::applyToControls(&box);
    if (!parent) {
        // Qt would put a box without an owner on the monitor under the mouse; it belongs where
        // the program's first window opens.
        box.adjustSize();
        Appearance::centreOnScreen(&box);
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
}

void QtPlatform::openAddress(const QUrl &address)
{
    if (address.toEncoded().size() > LongestAddress)
        return;
    QDesktopServices::openUrl(address);
}

std::optional<QString> QtPlatform::readSetting(const QString &section, const QString &name)
{
    return SettingsStore::read(applicationKey(), section, name);
}

bool QtPlatform::writeSetting(const QString &section, const QString &name, const QString &value)
{
    return SettingsStore::write(applicationKey(), section, name, value);
}

bool QtPlatform::acquireInstanceLock()
{
    return m_instanceLock.acquire(applicationKey());
}

void QtPlatform::seedRandom()
{
    // Each start draws other messages, whatever the clock says.
    m_random = QRandomGenerator::securelySeeded();
}

double QtPlatform::nextRandom()
{
    return m_random.generateDouble();
}

QDate QtPlatform::today()
{
    return QDate::currentDate();
}

} // namespace rori
