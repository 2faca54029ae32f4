#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace rori {

inline constexpr char AlreadyRunningMessage[]
    = QT_TRANSLATE_NOOP("rori", "Application is already running");

class MainWindow;
class Platform;
class PromotionWindow;

// One run of the program: start-up, the exit sequence when the main window closes, and the
// end of the program.
class ProgramRun : public QObject
{
    Q_OBJECT

public:
    // quit ends the event loop; tests replace it.
    explicit ProgramRun(Platform &platform, std::function<void()> quit = {});
    ~ProgramRun() override;

    // False when the program has already ended (another copy is running).
    bool start();

    // Unloads every window, then ends the event loop. Safe to enter again from an unload
    // handler: the nested call returns at once and the outer one finishes.
    void endProgram();

    MainWindow *mainWindow() const;
    PromotionWindow *promotionWindow() const;

private:
    void showPromotion();

    Platform &m_platform;
    std::function<void()> m_quit;
    QPointer<MainWindow> m_main;
    QPointer<PromotionWindow> m_promotion;
    bool m_ending = false;
};

} // namespace rori
