#pragma once

#include "Platform.h"

#include <QList>
#include <QMap>

#include <deque>
#include <functional>

namespace rori::test {

// Records every request and answers from a script, so tests never block and never launch
// anything.
class FakePlatform final : public Platform
{
public:
    struct Message
    {
        QString text;
        QString caption;
        MessageIcon icon;
        MessageButtons buttons;
        QObject *owner;
    };

    MessageAnswer messageBox(const QString &text, const QString &caption, MessageIcon icon,
                             MessageButtons buttons, QObject *owner) override;
    void openAddress(const QUrl &address) override;
    std::optional<QString> readSetting(const QString &section, const QString &name) override;
    bool writeSetting(const QString &section, const QString &name, const QString &value) override;
    bool acquireInstanceLock() override { return !anotherInstance; }
    void seedRandom() override;
    double nextRandom() override;
    QDate today() override { return todayDate; }

    // Script.
    MessageAnswer answer = MessageAnswer::Yes; // to Yes/No boxes
    std::function<void(const Message &)> onMessage;
    bool anotherInstance = false;
    bool settingsReadable = true;
    bool settingsWritable = true;
    std::deque<double> randomValues; // drawn in order; 0 when used up
    QDate todayDate{2026, 12, 12};

    // Record. The log keeps the order of calls: "message <text>", "open <address>",
    // "read <key>", "write <key>=<value>", "seed".
    QStringList log;
    QList<Message> messages;
    QStringList addresses;
    QMap<QString, QString> settings; // "Section/Name" -> value
    int settingWrites = 0;
    int seedings = 0;
    int draws = 0;
};

} // namespace rori::test
