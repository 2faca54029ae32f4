/*
 * Each call appends one line to the log, in call order, and stores its details in the matching
 * record field. Answers come from the script fields. Settings sit in one map keyed by section,
 * slash and name, and random draws consume the queued values front first.
 */
#include "FakePlatform.h"

namespace rori::test {

MessageAnswer FakePlatform::messageBox(const QString &text, const QString &caption,
                                       MessageIcon icon, MessageButtons buttons, QObject *owner)
{
    messages.append({text, caption, icon, buttons, owner});
    log.append(QStringLiteral("message ") + text);
    // The message is recorded before the callback runs, so onMessage sees it both as
    // messages.back() and in the log.
    if (onMessage)
        onMessage(messages.back());
    // A box that offers only Ok answers Ok whatever answer is scripted; any other button set gets
    // the scripted answer.
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : answer;
}

std::optional<QString> FakePlatform::readSetting(const QString &section, const QString &name)
{
    log.append(QStringLiteral("read ") + section + u'/' + name);
    // An unreadable store logs the attempt and returns nullopt. A readable store with no such key
    // returns an engaged empty QString from QMap::value.
    if (!settingsReadable)
        return std::nullopt;
    return settings.value(section + u'/' + name);
}

bool FakePlatform::writeSetting(const QString &section, const QString &name, const QString &value)
{
    log.append(QStringLiteral("write ") + section + u'/' + name + u'=' + value);
    // A refused write is logged but neither counted nor stored.
    if (!settingsWritable)
        return false;
    ++settingWrites;
    settings.insert(section + u'/' + name, value);
    return true;
}

void FakePlatform::openAddress(const QUrl &address)
{
    addresses.append(address.toString(QUrl::FullyEncoded));
    log.append(QStringLiteral("open ") + addresses.back());
}

void FakePlatform::seedRandom()
{
    ++seedings;
    log.append(QStringLiteral("seed"));
}

double FakePlatform::nextRandom()
{
    ++draws;
    if (randomValues.empty())
        return 0;
    const double r = randomValues.front();
    randomValues.pop_front();
    return r;
}

} // namespace rori::test
