#include "ProgramRun.h"

#include "Platform.h"
#include "ProgramIdentity.h"
#include "Translation.h"
#include "website/UpdateReminder.h"
#include "widgets/Appearance.h"
#include "windows/MainWindow.h"
#include "windows/PromotionWindow.h"

#include <QCoreApplication>

namespace rori {

ProgramRun::ProgramRun(Platform &platform, std::function<void()> quit)
    : m_platform(platform)
    , m_quit(quit ? std::move(quit) : [] { QCoreApplication::exit(0); })
{ }

ProgramRun::~ProgramRun()
{
    delete m_main;
    delete m_promotion;
}

MainWindow *ProgramRun::mainWindow() const
{
    return m_main;
}

PromotionWindow *ProgramRun::promotionWindow() const
{
    return m_promotion;
}

bool ProgramRun::start()
{
    if (!m_platform.acquireInstanceLock()) {
        m_platform.messageBox(translated(AlreadyRunningMessage),
                              QString::fromLatin1(ApplicationTitle), MessageIcon::Information,
                              MessageButtons::Ok);
        endProgram();
        return false;
    }
    m_platform.seedRandom();
    showUpdateReminder(m_platform);

    m_main = new MainWindow(m_platform);
    m_main->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_main, &MainWindow::unloading, this, &ProgramRun::showPromotion);
    m_main->show();
    m_main->chooseCoBrandLabel();
    return true;
}

void ProgramRun::showPromotion()
{
    if (m_ending)
        return;
    if (!m_promotion) {
        m_promotion = new PromotionWindow(m_platform);
        m_promotion->setAttribute(Qt::WA_DeleteOnClose);
        // On the monitor where the user left the main window.
        Appearance::placeOnScreen(m_promotion, m_main);
        connect(m_promotion, &PromotionWindow::endProgram, this, &ProgramRun::endProgram);
    }
    m_promotion->show();
}

void ProgramRun::endProgram()
{
    if (m_ending)
        return;
    m_ending = true;
    // Closing runs each window's unload handler; those come back here and return at once.
    // Deletion waits for the event loop, as the caller may be a handler of the window itself.
    for (QWidget *window : {static_cast<QWidget *>(m_main), static_cast<QWidget *>(m_promotion)}) {
        if (window) {
            window->close();
            window->deleteLater();
        }
    }
    m_quit();
}

} // namespace rori
