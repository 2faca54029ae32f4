#include "FakePlatform.h"

namespace rori::test {

MessageAnswer FakePlatform::messageBox(const QString &text, const QString &caption,
                                       MessageIcon icon, MessageButtons buttons, QWidget *parent)
{
    messages.append({text, caption, icon, buttons, parent});
    if (onMessage)
        onMessage(messages.back());
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : answer;
}

std::optional<QString> FakePlatform::readSetting(const QString &section, const QString &name)
{
    if (!settingsReadable)
        return std::nullopt;
    return settings.value(section + u'/' + name);
}

bool FakePlatform::writeSetting(const QString &section, const QString &name, const QString &value)
{
    if (!settingsWritable)
        return false;
    ++settingWrites;
    settings.insert(section + u'/' + name, value);
    return true;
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
