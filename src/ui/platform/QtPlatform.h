/*
 * Implements Platform with Qt: message boxes, opening addresses, settings, the instance lock and
 * random numbers, the settings and the lock keyed by the application name.
 */
#pragma once

#include "InstanceLock.h"
#include "Platform.h"

#include <QRandomGenerator>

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
    // Released when the platform is destroyed, since its destructor gives the lock back.
    InstanceLock m_instanceLock;
    // Draws from its default seed until seedRandom replaces it with a securely seeded generator.
    QRandomGenerator m_random;
};

} // namespace rori
