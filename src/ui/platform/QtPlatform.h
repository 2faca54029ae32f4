#pragma once

#include "Platform.h"

#include <QLockFile>
#include <QRandomGenerator>

#include <memory>

namespace rori {

// The desktop as Qt offers it.
class QtPlatform final : public Platform
{
public:
    QtPlatform();
    ~QtPlatform() override;

    MessageAnswer messageBox(const QString &text, const QString &caption, MessageIcon icon,
                             MessageButtons buttons, QObject *owner) override;
    void openAddress(const QUrl &address) override;
    std::optional<QString> readSetting(const QString &section, const QString &name) override;
    bool writeSetting(const QString &section, const QString &name, const QString &value) override;
    bool acquireInstanceLock() override;
    void seedRandom() override;
    double nextRandom() override;
    QDate today() override;

private:
    // False only when a live copy holds the lock.
    bool takeInstanceLock();

    std::unique_ptr<QLockFile> m_instanceLock;
    bool m_holdsInstanceLock = false;
#ifdef Q_OS_WIN
    // The named mutex a running copy holds (a HANDLE).
    void *m_runningMutex = nullptr;
#endif
    QRandomGenerator m_random;
};

} // namespace rori
