#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace rori {

class Platform;
class frmMain;
class frmPromotion;

// One run of the program: start-up, the exit sequence when the main window closes, and the
// end of the program.
class Application : public QObject
{
    Q_OBJECT

public:
    // quit ends the event loop; tests replace it.
    explicit Application(Platform &platform, std::function<void()> quit = {});
    ~Application() override;

    // False when the program has already ended (another copy is running).
    bool StartApplication();

    // Unloads every window, then ends the event loop. Safe to enter again from an unload
    // handler: the nested call returns at once and the outer one finishes.
    void EndProgram();

    frmMain *mainWindow() const;
    frmPromotion *promotionWindow() const;

private:
    void frmMain_Form_Unload();

    Platform &m_platform;
    std::function<void()> m_quit;
    QPointer<frmMain> m_main;
    QPointer<frmPromotion> m_promotion;
    bool m_ending = false;
};

} // namespace rori
