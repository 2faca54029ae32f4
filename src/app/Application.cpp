/*
 * Runs the program's life. StartApplication refuses a second copy, then shows the main window.
 * Closing that window opens the promotion window, whose endProgram signal leads to EndProgram,
 * which closes both windows and calls the quit function. The m_ending flag makes the unload
 * handler and EndProgram do nothing once ending has begun.
 */
#include "Application.h"

#include "app/frmMain.h"
#include "platform/AppIdentity.h"
#include "platform/Platform.h"
#include "promo/frmPromotion.h"
#include "web/UpdateReminder.h"

#include <QCoreApplication>

namespace rori {

Application::Application(Platform &platform, std::function<void()> quit)
    : m_platform(platform)
    , m_quit(quit ? std::move(quit) : [] { QCoreApplication::exit(0); })
{ }

Application::~Application()
{
    // QPointer turns null once a window is deleted, so a window that is already gone makes these
    // deletes no-ops.
    delete m_main;
    delete m_promotion;
}

frmMain *Application::mainWindow() const
{
    return m_main;
}

frmPromotion *Application::promotionWindow() const
{
    return m_promotion;
}

bool Application::StartApplication()
{
    if (m_platform.anotherInstanceRunning()) {
        m_platform.messageBox(QStringLiteral("Application is already running"),
                              QString::fromLatin1(ApplicationTitle), MessageIcon::Information,
                              MessageButtons::Ok);
        EndProgram();
        return false;
    }
    // Seeded before CoBrand_Randomize draws from the generator.
    m_platform.seedRandom();
    modHelp::ShowUpdateReminder(m_platform);

    m_main = new frmMain(m_platform);
    m_main->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_main, &frmMain::unloading, this, &Application::frmMain_Form_Unload);
    m_main->show();
    // Runs after show, so the random choice replaces the default promotion on a window that is
    // already visible.
    m_main->CoBrand_Randomize();
    return true;
}

void Application::frmMain_Form_Unload()
{
    // EndProgram's closing of the main window lands here; no promotion window is offered then.
    if (m_ending)
        return;
    if (!m_promotion) {
        m_promotion = new frmPromotion(m_platform);
        m_promotion->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_promotion, &frmPromotion::endProgram, this, &Application::EndProgram);
    }
    m_promotion->show();
}

void Application::EndProgram()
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
